/*
 * Records printouts in memory: each call is counted, and throws a ServiceFailure when a fault
 * counter or failWrites picks it; abandon ends a printout without closing it.
 */
#include "support/recording_printer.h"

#include <stdexcept>

#include "platform/failure.h"

void RecordingPrinter::open() {
    ++opens;
    if (failOpen > 0) {
        --failOpen;
        throw ServiceFailure(FailureKind::other, "printer open fault");
    }
    open_ = true;
}

void RecordingPrinter::printerWrite(std::string_view text, bool newline) {
    // A write outside a printout is a fault of the program, not the printer.
    if (!open_) throw std::logic_error("printer write outside a printout");
    ++writes;
    // The number is checked after counting, so failWrites {2} fails the second write, and none of
    // that write's text reaches bytes.
    if (failWrites.count(writes) != 0) throw ServiceFailure(FailureKind::other, "printer write fault");
    bytes += text;
    if (newline) bytes += printerLineEnd;
}

void RecordingPrinter::close() {
    if (!open_) return;
    if (failClose > 0) {
        --failClose;
        throw ServiceFailure(FailureKind::other, "printer close fault");
    }
    open_ = false;
    ++closes;
}

void RecordingPrinter::abandon() {
    if (open_) ++abandons;
    open_ = false;
}
