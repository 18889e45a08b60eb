#include "print/printing.h"

#include <string_view>

#include "core/editor.h"
#include "core/line_reader.h"
#include "core/view.h"
#include "print/citoh_line.h"
#include "print/printer_kind.h"
#include "print/print_effects.h"
#include "recovery/recovery.h"  // a failed printer step is asked about, repeated or given up

namespace {

constexpr std::string_view kindPrompt =
    "Set the Printer and Hit 'C' for C.ITOH or 'E' for Epson and IBM Compatibles ..";

// Asks for the printer kind on row 25; E or e is an Epson, any other key a C.ITOH.
PrinterKind askPrinterKind(Editor& ed) {
    const KeyCode key = readLine(ed, LineReading::key(kindPrompt)).endKey;
    restoreStatusRow(ed);
    const bool epson = key == KeyCode::typed('E') || key == KeyCode::typed('e');
    return epson ? PrinterKind::Epson : PrinterKind::Citoh;
}

// Page line n and its line end, from its first column.
void sendLine(Editor& ed, PrinterKind kind, int n) {
    const Line& line = ed.document.line(n);
    if (kind == PrinterKind::Epson) {
        ed.printer.printerWrite(std::string_view(reinterpret_cast<const char*>(line.data()), line.size()), true);
        return;
    }
    sendCitohLine(ed.printer, ed.effects, line);
    ed.printer.printerWrite("", true);
}

constexpr std::string_view quitQuestion = "Quit printing (Y/N)";

// A key pressed while lines go out offers to stop; true to stop.
bool quitRequested(Editor& ed) {
    if (!ed.console.pollKey()) return false;
    return askYesNo(ed, quitQuestion);
}

// While the printer takes nothing, a key offers to stop as it does between
// lines; stopping there gives the printout up at once, since nothing more,
// not even the closing codes, would go out.
void waitForPrinter(Editor& ed, int fd, short events) {
    if (ed.console.waitKeyOr(fd, events) && askYesNo(ed, quitQuestion))
        throw AbandonOperation{FailurePlace::printerOutput};
}

// The printer waits on the keyboard too while the printout lasts; a printout
// left by any way but its normal end delivers nothing more.
class PrintoutScope {
public:
    explicit PrintoutScope(Editor& ed) : printer_(ed.printer) {
        printer_.setDestinationWait([&ed](int fd, short events) { waitForPrinter(ed, fd, events); });
    }
    ~PrintoutScope() {
        if (printer_.isOpen()) printer_.abandon();
        printer_.setDestinationWait({});
    }
    PrintoutScope(const PrintoutScope&) = delete;
    PrintoutScope& operator=(const PrintoutScope&) = delete;

private:
    Printer& printer_;
};

}  // namespace

void printPage(Editor& ed) {
    const PrinterKind kind = askPrinterKind(ed);
    const PrinterCodes codes = printerCodes(kind);
    Printer& printer = ed.printer;
    PrintoutScope scope(ed);
    // Every step below is repeated while it fails and the user wants to go
    // on; giving up ends the printout at once and editing goes on.
    try {
        attempt(ed, FailurePlace::printerOutput, [&] {
            if (!printer.isOpen()) printer.open();
            printer.printerWrite(codes.opening);
        });
        for (int n = 1; n <= Document::lineCount; ++n) {
            if (quitRequested(ed)) break;
            attempt(ed, FailurePlace::printerOutput, [&] { sendLine(ed, kind, n); });
        }
        attempt(ed, FailurePlace::printerOutput, [&] { printer.printerWrite(codes.closing); });
        attempt(ed, FailurePlace::printerOutput, [&] { printer.close(); });
    } catch (const AbandonOperation&) {
    }
}
