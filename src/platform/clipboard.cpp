#include "platform/clipboard.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

#include "platform/shell_command.h"
#include "platform/write_all.h"

std::string clipboardSequence(std::string_view text) {
    static constexpr char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out = "\x1b]52;c;";
    out.reserve(out.size() + (text.size() + 2) / 3 * 4 + 2);
    for (std::size_t i = 0; i < text.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, text.size() - i);
        unsigned group = 0;
        for (std::size_t k = 0; k < 3; ++k)
            group = group << 8 | (k < n ? static_cast<unsigned char>(text[i + k]) : 0u);
        for (std::size_t k = 0; k < 4; ++k) out += k <= n ? digits[(group >> (18 - 6 * k)) & 63] : '=';
    }
    out += "\x1b\\";
    return out;
}

std::optional<std::string> copyThroughCommand(const std::string& command, std::string_view text,
                                              std::chrono::milliseconds patience) {
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) return std::string("no pipe for the clipboard command: ") + std::strerror(errno);
    pid_t child = 0;
    const int spawnError = spawnShellCommand(command, pipeFds[0], child);
    ::close(pipeFds[0]);
    if (spawnError != 0) {
        ::close(pipeFds[1]);
        return "cannot run the clipboard command: " + std::string(std::strerror(spawnError));
    }
    // A command that stops reading early makes the write fail with EPIPE
    // rather than end the editor; its exit status tells whether it took the text.
    const PipeSignalIgnored ignored;
    // Neither a command that does not read nor one that does not end holds
    // the editor longer than `patience`.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    const auto left = [&] {
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        return static_cast<int>(std::max<long long>(0, ms.count()));
    };
    ::fcntl(pipeFds[1], F_SETFL, O_NONBLOCK);
    std::string_view rest = text;
    while (writeAll(pipeFds[1], rest) == EAGAIN) {
        pollfd writable{pipeFds[1], POLLOUT, 0};
        if (::poll(&writable, 1, left()) == 0) break;
    }
    ::close(pipeFds[1]);

    // Tools such as xclip stay behind to serve the selection: they fork, and
    // the command itself ends.
    int status = 0;
    for (;;) {
        const pid_t done = ::waitpid(child, &status, WNOHANG);
        if (done == child) break;
        if (done < 0 && errno != EINTR) return "lost the clipboard command: " + std::string(std::strerror(errno));
        if (std::chrono::steady_clock::now() >= deadline) {
            ::kill(-child, SIGKILL);  // the command and all it started
            while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
            }
            return "the clipboard command did not finish: " + command;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return std::nullopt;
    if (WIFEXITED(status))
        return "the clipboard command failed (exit status " + std::to_string(WEXITSTATUS(status)) + "): " + command;
    return "the clipboard command was ended by signal " + std::to_string(WTERMSIG(status)) + ": " + command;
}
