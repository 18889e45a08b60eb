/*
 * Keeps, in fixed static storage, everything a crash handler needs to save the open page with no
 * allocation. arm() clears `armed`, fills in the pointers, size, mode and up to two places (each
 * path with its escaped form for messages), then sets `armed` again. keep() writes the page to the
 * first place that takes it when it differs from its unchanged form, noting which place and
 * number; report() then prints that name.
 */
#include "platform/crash_copy.h"

#include <unistd.h>

#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>

#include "platform/emergency_file.h"
#include "platform/message_text.h"

namespace crash_copy {
namespace {

constexpr std::string_view reportStart = "vellora: the open page was saved to ";
// A shown name may be four times its path: every byte escaped.
constexpr std::size_t shownCapacity = 4 * PATH_MAX + 1;

struct Place {
    char path[PATH_MAX] = {};
    char shown[shownCapacity] = {};
};

// The fences in arm() keep these stores from moving past either change of this flag, so a handler
// never sees half-set fields as armed.
volatile std::sig_atomic_t armed = 0;
const std::uint8_t* pagePointer = nullptr;
const std::uint8_t* unchangedPointer = nullptr;
std::size_t pageSize = 0;
const bool* openFlag = nullptr;
mode_t copyMode = 0600;
Place places[2];
int placeCount = 0;
int keptPlace = -1;
int keptNumber = 0;

// A path that does not fit, either raw or escaped, is refused, and arm() then leaves that place
// out.
bool setPlace(Place& place, const std::string& path) {
    const std::string shown = escapedForMessage(path);
    if (path.size() >= sizeof place.path || shown.size() >= sizeof place.shown) return false;
    std::memcpy(place.path, path.c_str(), path.size() + 1);
    std::memcpy(place.shown, shown.c_str(), shown.size() + 1);
    return true;
}

void writeText(int fd, const char* text, std::size_t length) {
    while (length > 0) {
        const ssize_t put = ::write(fd, text, length);
        // An error or a write of nothing gives up without a word: there is nowhere else to report
        // it from inside a handler.
        if (put <= 0) return;
        text += put;
        length -= static_cast<std::size_t>(put);
    }
}

}  // namespace

void arm(const std::uint8_t* page, const std::uint8_t* unchanged, std::size_t size, const bool* open,
         const std::string& beside, const std::string& inHome, mode_t mode) {
    armed = 0;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    pagePointer = page;
    unchangedPointer = unchanged;
    pageSize = size;
    openFlag = open;
    copyMode = mode;
    placeCount = 0;
    if (setPlace(places[placeCount], beside)) ++placeCount;
    // When `beside` does not fit, `inHome` takes slot 0 and becomes the only place.
    if (!inHome.empty() && setPlace(places[placeCount], inHome)) ++placeCount;
    // Cleared so that report() after a new arm() never names a copy made under the earlier one.
    keptPlace = -1;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    armed = 1;
}

void disarm() { armed = 0; }

void keep() {
    if (!armed || !*openFlag) return;
    // An unchanged page has nothing to lose (and a copy of it would only
    // hide an older copy that holds work).
    bool changed = false;
    for (std::size_t i = 0; i < pageSize && !changed; ++i) changed = pagePointer[i] != unchangedPointer[i];
    if (!changed) return;
    for (int i = 0; i < placeCount; ++i) {
        // Tries the places in order; the first one that gives a number of 0 or more ends the
        // search.
        const int number = emergency_file::write(places[i].path, pagePointer, pageSize, copyMode);
        if (number >= 0) {
            keptPlace = i;
            keptNumber = number;
            return;
        }
    }
}

void report(int fd) {
    if (keptPlace < 0) return;
    char shown[shownCapacity + 8];
    // When the full name does not fit in the buffer, nothing at all is printed.
    if (!emergency_file::composeName(places[keptPlace].shown, keptNumber, shown, sizeof shown)) return;
    writeText(fd, reportStart.data(), reportStart.size());
    writeText(fd, shown, std::strlen(shown));
    writeText(fd, "\n", 1);
}

}  // namespace crash_copy
