/*
 * Drives a private tmux server from the shell. Each Pane call builds a tmux argument string, and
 * tmux() puts the pane's own socket in front of it. run() then executes it and captures what it
 * prints. Arguments that carry free text go through quote(), so the shell hands them over
 * unchanged. The reading calls (screen, row, format, pasteBuffer) return tmux's printed output,
 * and waitUntil polls such reads until a condition holds. openPicture chains these waits through
 * the program's start-up prompts into the editor.
 */
#include "e2e/tmux_pane.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace e2e {

// Single quotes stop every shell expansion, but a quote can't appear inside them. So each quote in
// the text closes the quoting, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
std::string quote(const std::string& text) {
    std::string out = "'";
    for (char ch : text) out += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
    return out + "'";
}

// When popen fails the result is an empty string, as for a command that printed nothing. Standard
// error is not captured, so callers redirect it themselves.
std::string run(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        while (std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, got);
        // pclose waits for the command to end; its exit status is discarded, so only the printed
        // text tells what happened.
        pclose(pipe);
    }
    return out;
}

// `command -v` prints a path only when the shell can find tmux, so any output at all means tmux is
// there.
bool haveTmux() { return !run("command -v tmux 2>/dev/null").empty(); }

fs::path freshDirectory(const std::string& name, const std::string& part) {
    // The process id keeps simultaneous runs apart, and `part` keeps the directories of one run
    // apart.
    const fs::path dir = fs::temp_directory_path() / ("vellora-" + name + "-" + std::to_string(::getpid()) + "-" + part);
    // Removing first leaves the directory empty even when an earlier run with the same process id
    // left files in it.
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

void removeDirectory(const fs::path& dir) {
    std::error_code error;
    // At most 100 tries, 20 ms apart, so about two seconds at worst. An empty path skips the loop
    // altogether.
    for (int attempt = 0; attempt < 100 && !dir.empty(); ++attempt) {
        fs::remove_all(dir, error);
        // Failure is reported only through `error`, so the function never throws; after the last
        // try it simply gives up.
        if (!error) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

Pane::Pane(const fs::path& dir, const std::string& command) {
    // Shared by every Pane in the process, so two panes alive at once never get the same socket.
    static int count = 0;
    // A socket of its own, removed afterwards: tmux leaves it behind.
    socket_ = fs::temp_directory_path() / ("vellora-tmux-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
    // `-f /dev/null` keeps any user configuration out, so the pane starts with tmux defaults at 80
    // x 25. The shell turns `\\;` into a `;` that tmux reads as a command separator, so all three
    // commands run in one call. escape-time 10 shortens tmux's wait for an escape sequence after a
    // lone Escape byte. remain-on-exit keeps the pane after the command ends.
    tmux("-f /dev/null new-session -d -x 80 -y 25 -c " + quote(dir.string()) + " " + quote(command) +
         " \\; set -s escape-time 10 \\; set -g remain-on-exit on");
}

Pane::~Pane() {
    // Ending the server ends the pane's program with it. The socket file may stay behind, so it is
    // removed next, and any error, such as the file being gone already, is ignored.
    tmux("kill-server");
    std::error_code ignored;
    fs::remove(socket_, ignored);
}

// `-l` makes tmux send the characters as they are instead of reading words like Enter as key
// names.
void Pane::type(const std::string& text) { tmux("send-keys -l " + quote(text)); }

void Pane::send(const std::string& bytes) {
    std::string hex;
    // Using unsigned char keeps bytes above 127 positive, so each one prints as exactly two hex
    // digits: "\x1b[" becomes " 1b 5b", and `code` has room for the blank, two digits and the
    // terminator.
    for (unsigned char byte : bytes) {
        char code[4];
        std::snprintf(code, sizeof code, " %02x", byte);
        hex += code;
    }
    // `-H` makes send-keys take each argument as one byte in hex, so escape sequences reach the
    // program untouched.
    tmux("send-keys -H" + hex);
}

// The keys are not quoted, so the shell splits them and tmux receives each name as its own
// argument.
void Pane::press(const std::string& keys) { tmux("send-keys " + keys); }

std::string Pane::screen() { return tmux("capture-pane -p"); }

std::string Pane::row(int n) { return lineOf(screen(), n); }

std::string Pane::rowWithColours(int n) { return lineOf(tmux("capture-pane -p -e"), n); }

// Rows count from 1. A row past the last printed line comes back empty, the same as a blank row.
std::string Pane::lineOf(const std::string& screen, int n) {
    std::istringstream lines(screen);
    std::string line;
    for (int i = 1; std::getline(lines, line); ++i)
        if (i == n) return line;
    return {};
}

void Pane::resize(int columns, int rows) {
    tmux("resize-window -x " + std::to_string(columns) + " -y " + std::to_string(rows));
}

std::string Pane::format(const std::string& variable) {
    // display-message -p expands `#{variable}` and prints it with a line end, which the loop below
    // strips.
    std::string value = tmux("display-message -p " + quote("#{" + variable + "}"));
    while (!value.empty() && value.back() == '\n') value.pop_back();
    return value;
}

void Pane::allowClipboard() { tmux("set -s set-clipboard on"); }

std::string Pane::pasteBuffer() { return tmux("show-buffer"); }

void Pane::paste(const std::string& text) {
    // The `--` stops text that starts with '-' from being read as an option.
    tmux("set-buffer -- " + quote(text));
    // `-p` brackets the paste only if the program has turned bracketed pastes on.
    tmux("paste-buffer -p");
}

bool Pane::waitUntil(const std::function<bool()>& ready) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (std::chrono::steady_clock::now() < deadline) {
        if (ready()) return true;
        std::this_thread::sleep_for(20ms);
    }
    // One last check after the deadline, so a condition that came true during the final sleep
    // still counts.
    return ready();
}

bool Pane::waitForText(const std::string& text) {
    return waitUntil([&] { return screen().find(text) != std::string::npos; });
}

std::string Pane::tmux(const std::string& arguments) {
    // `-u` and the UTF-8 locale make tmux treat the pane's text as UTF-8. Errors go to /dev/null,
    // so a failed tmux command looks like empty output.
    return run("LC_ALL=C.UTF-8 tmux -u -S " + quote(socket_.string()) + " " + arguments + " 2>/dev/null");
}
// Each step gives up as soon as its prompt does not appear within waitUntil's ten seconds. The
// last wait lasts until the bottom row, row 25, shows "vorn".
bool openPicture(Pane& pane, const std::string& name) {
    if (!pane.waitForText("Input Vellora File")) return false;
    pane.type(name);
    pane.press("Enter");
    if (!pane.waitForText("Output Vellora File")) return false;
    pane.press("Enter");
    if (!pane.waitForText("Hit return to Continue")) return false;
    pane.press("Enter");
    return pane.waitUntil([&] { return pane.row(25).find("vorn") != std::string::npos; });
}

}  // namespace e2e
