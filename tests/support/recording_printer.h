#pragma once
#include <set>
#include <string>

#include "platform/printer.h"

// A printer in memory: it keeps every byte delivered, over all printouts,
// and fails on the calls a test chooses.
class RecordingPrinter : public Printer {
public:
    // Everything sent, printout after printout, line ends included.
    std::string bytes;

    // Faults: the writes with these numbers fail (counted from 1 over the
    // printer's life, failed writes included) and send nothing.
    std::set<int> failWrites;
    // Each counter makes that many next calls fail.
    int failOpen = 0;
    int failClose = 0;

    // Calls seen.
    int writes = 0;
    int opens = 0;
    int closes = 0;     // printouts closed successfully
    int abandons = 0;   // printouts abandoned while open

    void open() override;
    bool isOpen() const override { return open_; }
    void printerWrite(std::string_view text, bool newline = false) override;
    void close() override;
    void abandon() override;

private:
    bool open_ = false;
};
