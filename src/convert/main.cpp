// vellora-convert: pictures to UTF-8 text, PNG and PDF, text back into
// pictures, and printouts as the pages a printer would make.
#include <unistd.h>

#include <csignal>
#include <iostream>

#include "convert/command_line.h"
#include "convert/convert.h"
#include "convert/convert_each.h"
#include "convert/convert_error.h"
#include "platform/message_text.h"

int main(int argc, char** argv) {
    // A file-size limit makes the write fail (EFBIG) and the conversion end
    // with its message, OUT left as it was, instead of killing the program
    // with its new copy half written.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    try {
        const CommandLine line = parseCommandLine(arguments);
        if (line.action == CommandLine::Action::help) {
            std::cout << usageText;
            return 0;
        }
        if (line.action == CommandLine::Action::version) {
            std::cout << "vellora-convert " VELLORA_VERSION "\n";
            return 0;
        }
        if (!line.inputs.empty()) return convertEach(line, std::cerr, isatty(STDERR_FILENO) == 1);
        convert(line.request);
        return 0;
    } catch (const UsageError& e) {
        std::cerr << escapedForMessage(std::string("vellora-convert: ") + e.what()) << "\n";
        return 2;
    } catch (const ConvertError& e) {
        std::cerr << escapedForMessage(std::string("vellora-convert: ") + e.what()) << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << escapedForMessage(std::string("vellora-convert: ") + e.what()) << "\n";
        return 1;
    }
}
