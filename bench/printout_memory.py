#!/usr/bin/env python3
"""The converter's peak memory on large printouts, measured with /usr/bin/time -v.

Run from the repository after building:

    python3 bench/printout_memory.py                  # build/vellora-convert
    python3 bench/printout_memory.py --binary PATH --limit-mb 64

It writes each input into a fresh temporary directory, converts it, and
reports the peak resident memory (time's "Maximum resident set size"), the
wall time, the exit status and the first line of standard error. It exits
1 when any run's peak reaches the limit. A benchmark, not a test: the
100 MB inputs take seconds.

Inputs:
  - form feeds: ESC "0" and 1 MB of form feeds, to PDF; the same with a
    character after them (a printout of a million sheets, refused);
  - 100 MB of printouts (each a full sheet of 88 lines, as Ctrl-P sends
    them) to a PNG of page 1, and to a PDF (refused past 1,000 sheets);
  - 100 MB of one line printed over itself, to a PNG of page 1;
  - 100 MB of an Epson bit image (graphics data the converter passes over);
  - 1,000 full sheets to PDF, the largest printout it draws whole;
  - one sheet of 99,000 different characters, near the most a sheet holds.
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile

ESC = b"\x1b"
MB = 1 << 20


def sheet_printout(lines=88):
    line = (b"Vellora \x90\x8f\x8e \xda\xc4\xc4\xbf box and text " * 4)[:80]
    return ESC + b"0" + (line + b"\r\n") * lines + ESC + b"1"


def repeated_to(size, unit):
    return unit * (size // len(unit) + 1)


def inputs():
    one = sheet_printout()
    # Lines 1/216 inch apart: the most different characters a sheet may hold.
    dense = ESC + b"0" + ESC + b"3\x01" + (b"Vellora \x90\xda\xc4\xbf" * 6 + b"x" * 8 + b"\r\n") * 1237
    return [
        ("ESC 0 + 1 MB form feeds", ESC + b"0" + b"\x0c" * MB, "pdf", []),
        ("ESC 0 + 1 MB form feeds + x", ESC + b"0" + b"\x0c" * MB + b"x", "pdf", []),
        ("100 MB of printouts", repeated_to(100 * MB, one), "png", ["--page", "1"]),
        ("100 MB of printouts", repeated_to(100 * MB, one), "pdf", []),
        ("100 MB overprinting one line", ESC + b"0" + repeated_to(100 * MB, b"overprint\r"), "png", []),
        ("100 MB Epson bit images", ESC + b"0" + repeated_to(100 * MB, ESC + b"K\xff\xff" + b"\x55" * 65535), "png", []),
        ("1,000 full sheets", one * 1000, "pdf", []),
        ("a sheet of 99,000 characters", dense, "pdf", []),
        ("a sheet of 99,000 characters", dense, "png", []),
    ]


def measure(binary, directory, name, data, form, options):
    source = os.path.join(directory, "in.prn")
    target = os.path.join(directory, "out." + form)
    with open(source, "wb") as f:
        f.write(data)
    if os.path.exists(target):
        os.remove(target)
    run = subprocess.run(["/usr/bin/time", "-v", binary, *options, source, target],
                         stderr=subprocess.PIPE, stdout=subprocess.DEVNULL, text=True)
    report = run.stderr
    peak = int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", report).group(1)) / 1024
    wall = re.search(r"Elapsed \(wall clock\) time \(h:mm:ss or m:ss\): (\S+)", report).group(1)
    status = re.search(r"Exit status: (\d+)", report).group(1)
    message = next((l for l in report.splitlines() if l.startswith("vellora-convert:")), "")
    size = os.path.getsize(target) if os.path.exists(target) else 0
    print(f"{name:32} -> {form}  input {len(data) / MB:7.1f} MB  peak {peak:6.1f} MB  "
          f"time {wall:>8}  exit {status}  output {size / MB:6.2f} MB  {message}")
    return peak


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", default="build/vellora-convert")
    parser.add_argument("--limit-mb", type=float, default=64)
    args = parser.parse_args()
    binary = os.path.abspath(args.binary)
    worst = 0.0
    with tempfile.TemporaryDirectory(prefix="vellora-printout-bench-") as directory:
        for name, data, form, options in inputs():
            worst = max(worst, measure(binary, directory, name, data, form, options))
    print(f"largest peak {worst:.1f} MB (limit {args.limit_mb:.0f} MB)")
    return 1 if worst >= args.limit_mb else 0


if __name__ == "__main__":
    sys.exit(main())
