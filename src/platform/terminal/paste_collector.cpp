#include "platform/terminal/paste_collector.h"

#include <utility>

namespace {

constexpr std::string_view endMarker = "\x1b[201~";

bool isBlank(char byte) { return byte == ' ' || byte == '\t'; }

}  // namespace

void PasteCollector::start() {
    paste_ = PasteEvent{};
    linesSeen_ = 0;
    lineOpen_ = false;
    afterCr_ = false;
    matched_ = 0;
    finished_ = false;
}

std::size_t PasteCollector::take(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char byte = bytes[i];
        if (byte == endMarker[matched_]) {
            if (++matched_ == endMarker.size()) {
                finished_ = true;
                return i + 1;
            }
            continue;
        }
        if (matched_ > 0) {
            // Not the end after all: what looked like its start is text.
            for (std::size_t k = 0; k < matched_; ++k) add(endMarker[k]);
            matched_ = 0;
            if (byte == endMarker[0]) {
                matched_ = 1;
                continue;
            }
        }
        add(byte);
    }
    return bytes.size();
}

PasteEvent PasteCollector::finish() {
    PasteEvent done = std::move(paste_);
    start();
    return done;
}

void PasteCollector::openLine() {
    ++linesSeen_;
    if (linesSeen_ <= PasteEvent::keptLines) paste_.lines.emplace_back();
    lineOpen_ = true;
}

void PasteCollector::add(char byte) {
    if (byte == '\n' && afterCr_) {
        afterCr_ = false;  // CR LF ends one line
        return;
    }
    afterCr_ = byte == '\r';
    if (byte == '\r' || byte == '\n') {
        if (!lineOpen_) openLine();  // an empty line is a line of the paste
        lineOpen_ = false;
        return;
    }
    if (!lineOpen_) openLine();
    // Blanks past what is kept are no loss; anything else is.
    if (linesSeen_ > PasteEvent::keptLines) {
        paste_.cut = paste_.cut || !isBlank(byte);
        return;
    }
    std::string& line = paste_.lines.back();
    if (line.size() >= PasteEvent::keptLineBytes) {
        paste_.cut = paste_.cut || !isBlank(byte);
        return;
    }
    line.push_back(byte);
}
