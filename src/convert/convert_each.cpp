/*
 * Runs one conversion per input in turn, catching each failure so later inputs still run, and
 * shares the error stream between a progress line and failure messages.
 */
#include "convert/convert_each.h"

#include <exception>
#include <string>

#include "convert/convert.h"
#include "platform/message_text.h"

namespace {

// Back to the start of the progress line, blanking it.
constexpr const char* clearLine = "\r\x1b[K";

}  // namespace

int convertEach(const CommandLine& line, std::ostream& errors, bool progress) {
    const std::size_t count = line.inputs.size();
    int failed = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& input = line.inputs[i];
        if (progress) errors << clearLine << i + 1 << "/" << count << " " << escapedForMessage(input) << std::flush;
        std::string failure;
        try {
            convert(requestFor(line, input));
        } catch (const UsageError& e) {
            // A usage error does not name the input, so the input is put before it; other errors
            // print as their own text.
            failure = input + ": " + e.what();
        } catch (const std::exception& e) {
            failure = e.what();
        }
        if (failure.empty()) continue;
        ++failed;
        // Blanks the progress line so the message starts at the left.
        if (progress) errors << clearLine;
        errors << "vellora-convert: " << escapedForMessage(failure) << "\n" << std::flush;
    }
    if (progress) errors << clearLine << std::flush;
    return failed > 0 ? 1 : 0;
}
