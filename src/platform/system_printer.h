#pragma once
#include <sys/types.h>

#include <string>

#include "platform/printer.h"

// The environment variable that names where printouts go.
constexpr const char* printerVariable = "VELLORA_PRINTER";
// Where printouts go when the variable is not set.
constexpr const char* defaultPrinterFile = "PRINTER.PRN";

// The destination named by `variable` (the variable's value, or null when
// it is not set): the value itself, or PRINTER.PRN when it is unset or empty.
std::string printerDestination(const char* variable);

// The printer of the running system. The destination is one of
// - a file, a named pipe or a printer device (/dev/usb/lp0): each printout
//   is appended to it, and a missing file is created (a missing device is
//   not); a named pipe that no one reads is a failure of the open;
// - "|command": the printout is collected and, at close, handed to the
//   command run by /bin/sh on its standard input, in a process group of its
//   own; a non-zero exit status is a failure of the close, and trying again
//   runs the command again with the whole printout. The command's own output
//   is thrown away, since the screen belongs to the editor. A printout given
//   up ends a command still running (SIGTERM to its group).
// Nothing blocks: a destination that takes nothing for now (a printer
// offline, a full pipe, a command that has not ended) is waited for through
// the destination wait.
class SystemPrinter : public Printer {
public:
    explicit SystemPrinter(std::string destination);
    ~SystemPrinter() override;
    SystemPrinter(const SystemPrinter&) = delete;
    SystemPrinter& operator=(const SystemPrinter&) = delete;

    void open() override;
    bool isOpen() const override { return open_; }
    void printerWrite(std::string_view bytes, bool newline = false) override;
    void close() override;
    void abandon() override;

protected:
    // The close of a file or device destination, as ::close makes it: 0, or
    // -1 with errno. Tests put a refusing one in.
    virtual int closeDestination(int fd);

private:
    bool isCommand() const { return !destination_.empty() && destination_.front() == '|'; }
    int openDestination(bool create);
    void waitFor(int fd, short events);
    void send(int fd, std::string_view bytes, const std::string& what);
    void runCommand();
    void startCommand(const std::string& command);
    int awaitCommand(const std::string& command);
    void endCommand();
    void forgetCommand();

    std::string destination_;
    bool open_ = false;
    int fd_ = -1;             // a file or device destination
    std::string collected_;   // a command destination
    pid_t child_ = -1;        // the command running, until it is reaped
    int childEnd_ = -1;       // readable once child_ has ended (a pidfd), or -1
    int toChild_ = -1;        // the command's standard input while it is fed
};
