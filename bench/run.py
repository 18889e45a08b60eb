#!/usr/bin/env python3
"""What vellora costs a terminal, measured on the real binary in a pty.

Run from the repository after building:

    cmake -S . -B build -G Ninja && ninja -C build vellora
    python3 bench/run.py                 # build/vellora, 10 idle seconds
    python3 bench/run.py --binary PATH --idle 10 --json result.json

It starts the program in an 80 x 25 pseudo-terminal (TERM=xterm-256color,
answering the device-attributes query as xterm does) in a fresh directory
holding BOX.IMG, a picture full of box-drawing characters, and reports:

  - start-up: ms from the start to the first byte and to the last byte of
    the first screen, and that screen's bytes;
  - typed character: bytes written for each character typed in the editor
    (first, mean and largest of 40);
  - PgDn: bytes written for PgDn over a page of box-drawing characters;
  - paste: bytes written and CPU ms for a bracketed paste of a full 80 x 88
    text of box-drawing characters placed from the start of the page (to
    compare with the bytes of a whole editor page), and for a 10 MB paste the
    CPU ms, the wall time until it has been taken in, the peak memory before
    and after it, and the ms a key typed after it takes to show;
  - idle: CPU seconds, bytes written and context switches over the idle
    seconds (none of each means no periodic wake-ups);
  - memory: the program's own peak (VmHWM) and ru_maxrss from wait4 (which
    on Linux also counts the forked Python process before exec).

Standard library only; Linux only (it reads /proc).
"""
import argparse
import fcntl
import json
import os
import pty
import select
import signal
import struct
import sys
import tempfile
import termios
import time

ROWS, COLUMNS = 25, 80
DEVICE_ATTRIBUTES_QUERY = b"\x1b[c"
DEVICE_ATTRIBUTES_ANSWER = b"\x1b[?64;1;2;6;9;15;18;21;22c"  # what xterm answers


def box_picture():
    """88 lines of 80 box-drawing characters (code page 437 0xB3-0xDA), each
    line shifted, so that every page differs from the next in every cell."""
    box = bytes(range(0xB3, 0xDB))
    return b"".join(bytes(box[(line * 7 + column) % len(box)] for column in range(COLUMNS)) for line in range(88))


class Program:
    def __init__(self, binary, cwd):
        self.started = time.monotonic()
        pid, fd = pty.fork()
        if pid == 0:
            fcntl.ioctl(1, termios.TIOCSWINSZ, struct.pack("HHHH", ROWS, COLUMNS, 0, 0))
            os.chdir(cwd)
            env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "TERM": "xterm-256color", "LANG": "C.UTF-8"}
            os.execve(binary, [binary], env)
        self.pid, self.fd = pid, fd
        self.answered = False
        self.pending = b""

    def read(self, timeout):
        """One chunk of output, or b"" after `timeout` seconds of silence."""
        ready, _, _ = select.select([self.fd], [], [], timeout)
        if not ready:
            return b""
        try:
            data = os.read(self.fd, 65536)
        except OSError:
            return b""
        self.pending = (self.pending + data)[-16:]
        if not self.answered and DEVICE_ATTRIBUTES_QUERY in self.pending:
            os.write(self.fd, DEVICE_ATTRIBUTES_ANSWER)
            self.answered = True
        return data

    def settle(self, quiet=0.1, first_timeout=5.0):
        """All output until it has been quiet for `quiet` seconds; with the
        times of the first and the last chunk."""
        out, first, last = b"", None, None
        chunk = self.read(first_timeout)
        while chunk:
            now = time.monotonic()
            first = first or now
            last = now
            out += chunk
            chunk = self.read(quiet)
        return out, first, last

    def send(self, data, quiet=0.1):
        os.write(self.fd, data)
        out, _, _ = self.settle(quiet)
        return out

    def send_large(self, data, quiet=0.2):
        """Writes `data` while reading what the program writes meanwhile (the
        terminal's input buffer is small); returns the output."""
        out, view = b"", memoryview(data)
        while view:
            readable, writable, _ = select.select([self.fd], [self.fd], [], 5.0)
            if readable:
                out += self.read(0)
            if writable:
                view = view[os.write(self.fd, view[:4096]):]
        rest, _, _ = self.settle(quiet)
        return out + rest

    def cpu_ns(self):
        """Processor time so far, in nanoseconds (finer than clock ticks)."""
        with open(f"/proc/{self.pid}/schedstat") as f:
            return int(f.read().split()[0])

    def cpu_seconds(self):
        with open(f"/proc/{self.pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def status(self, key):
        with open(f"/proc/{self.pid}/status") as f:
            for line in f:
                if line.startswith(key + ":"):
                    return int(line.split()[1])
        return 0

    def finish(self):
        os.kill(self.pid, signal.SIGTERM)
        while self.read(0.2):
            pass
        _, _, usage = os.wait4(self.pid, 0)
        os.close(self.fd)
        return usage


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--binary", default=os.path.join(here, "..", "build", "vellora"))
    parser.add_argument("--idle", type=float, default=10.0, help="idle seconds (default 10)")
    parser.add_argument("--json", help="also write the numbers to this file")
    args = parser.parse_args()
    binary = os.path.abspath(args.binary)
    if not os.access(binary, os.X_OK):
        sys.exit(f"no program at {binary}: build it first")

    result = {}
    with tempfile.TemporaryDirectory(prefix="vellora-bench-") as cwd:
        with open(os.path.join(cwd, "BOX.IMG"), "wb") as f:
            f.write(box_picture())
        program = Program(binary, cwd)

        screen, first, last = program.settle(quiet=0.2)
        if b"Input Vellora File" not in screen:
            sys.exit("the title screen did not appear")
        result["startup_first_byte_ms"] = round((first - program.started) * 1000, 1)
        result["startup_drawn_ms"] = round((last - program.started) * 1000, 1)
        result["first_screen_bytes"] = len(screen)

        program.send(b"BOX\r")
        program.send(b"\r")
        page = program.send(b"\r", quiet=0.2)
        if b"vorn" not in page:
            sys.exit("the editor did not open")
        result["editor_page_bytes"] = len(page)

        typed = [len(program.send(bytes([ord("a") + i % 26]), quiet=0.05)) for i in range(40)]
        result["typed_char_bytes_first"] = typed[0]
        result["typed_char_bytes_mean"] = round(sum(typed) / len(typed), 1)
        result["typed_char_bytes_max"] = max(typed)

        result["pgdn_box_page_bytes"] = len(program.send(b"\x1b[6~", quiet=0.2))

        # A full page of text pasted at the start of the page: every cell of
        # the view changes, and the view should be drawn once.
        program.send(b"\x07", quiet=0.2)  # Ctrl-G: the start of the page
        glyphs = "".join(chr(c) for c in range(0x2550, 0x256D))
        full = "\n".join("".join(glyphs[(line * 3 + column) % len(glyphs)] for column in range(COLUMNS))
                         for line in range(88))
        cpu = program.cpu_ns()
        pasted = program.send(b"\x1b[200~" + full.encode() + b"\x1b[201~", quiet=0.3)
        result["paste_full_page_bytes"] = len(pasted)
        result["paste_full_page_cpu_ms"] = round((program.cpu_ns() - cpu) / 1e6, 2)

        # 10 MB in one paste: kept to what a page takes as it arrives.
        program.send(b"\x07", quiet=0.2)
        result["peak_rss_kb_before_10mb_paste"] = program.status("VmHWM")
        line = ("x" * 99 + "\n").encode()
        big = b"\x1b[200~" + line * (10 * 1024 * 1024 // len(line)) + b"\x1b[201~"
        cpu, wall = program.cpu_ns(), time.monotonic()
        program.send_large(big, quiet=0.3)
        result["paste_10mb_wall_ms"] = round((time.monotonic() - wall - 0.3) * 1000)
        result["paste_10mb_cpu_ms"] = round((program.cpu_ns() - cpu) / 1e6, 1)
        result["peak_rss_kb_after_10mb_paste"] = program.status("VmHWM")
        typed_at = time.monotonic()
        os.write(program.fd, b"!")
        program.read(5.0)
        result["key_after_10mb_paste_ms"] = round((time.monotonic() - typed_at) * 1000, 1)

        before_cpu = program.cpu_seconds()
        before_switches = program.status("voluntary_ctxt_switches") + program.status("nonvoluntary_ctxt_switches")
        idle_bytes, idle_end = 0, time.monotonic() + args.idle
        while time.monotonic() < idle_end:
            idle_bytes += len(program.read(max(0.0, idle_end - time.monotonic())))
        result["idle_seconds"] = args.idle
        result["idle_cpu_seconds"] = round(program.cpu_seconds() - before_cpu, 3)
        result["idle_bytes"] = idle_bytes
        result["idle_context_switches"] = (
            program.status("voluntary_ctxt_switches") + program.status("nonvoluntary_ctxt_switches") - before_switches
        )
        result["peak_rss_kb"] = program.status("VmHWM")
        result["maxrss_kb_wait4"] = program.finish().ru_maxrss

    width = max(len(key) for key in result)
    for key, value in result.items():
        print(f"{key:<{width}}  {value}")
    if args.json:
        with open(args.json, "w") as f:
            json.dump(result, f, indent=2)


if __name__ == "__main__":
    main()
