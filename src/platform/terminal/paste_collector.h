#pragma once
#include <cstddef>
#include <string_view>

#include "platform/input_event.h"

// Gathers the bytes of a bracketed paste, from after CSI 200~ up to the
// CSI 201~ that ends it, into one PasteEvent. Nothing in between is a key: an
// ESC there is a byte of the text. The lines are split as they arrive and
// what a page cannot take is passed over at once, so a paste of any length
// holds no more memory than the kept lines.
class PasteCollector {
public:
    // Starts a new paste.
    void start();
    // Takes the paste's bytes up to and including its end marker; returns
    // how many it took (all of them while the end has not come).
    std::size_t take(std::string_view bytes);
    bool finished() const { return finished_; }
    // The paste gathered; the collector is empty again.
    PasteEvent finish();

private:
    void add(char byte);
    void openLine();

    PasteEvent paste_;
    std::size_t linesSeen_ = 0;
    bool lineOpen_ = false;  // a line has started and no line end came since
    bool afterCr_ = false;   // the last byte was CR: an LF now ends no line
    std::size_t matched_ = 0;  // bytes of the end marker seen so far
    bool finished_ = false;
};
