#pragma once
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
// - a file or a printer device (/dev/usb/lp0): each printout is appended to
//   it, and a missing file is created (a missing device is not);
// - "|command": the printout is collected and, at close, handed to the
//   command run by /bin/sh on its standard input; a non-zero exit status
//   is a failure of the close, and trying again runs the command again with
//   the whole printout. The command's own output is thrown away, since the
//   screen belongs to the editor.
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

private:
    bool isCommand() const { return !destination_.empty() && destination_.front() == '|'; }
    void runCommand();

    std::string destination_;
    bool open_ = false;
    int fd_ = -1;             // a file or device destination
    std::string collected_;   // a command destination
};
