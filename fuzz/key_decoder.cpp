// Fuzz target: the key decoder alone. The same bytes are fed once as they
// come and once a byte per read; both must give the same keys and mouse
// reports, since a terminal's bytes may be split across reads anywhere. A NUL
// byte stands for a pause as long as the escape delay, as in the editor target.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/terminal/key_decoder.h"

namespace {

struct Decoded {
    std::vector<InputEvent> keys;
    bool deviceAttributes = false;
    bool kitty = false;
};

// Decodes `data`, each silence-free stretch fed in reads of `readSize` bytes
// (0: the whole stretch in one read).
Decoded decode(const std::uint8_t* data, std::size_t size, std::size_t readSize) {
    KeyDecoder decoder;
    Decoded out;
    auto take = [&] {
        while (auto input = decoder.nextInput()) out.keys.push_back(*input);
    };
    std::size_t start = 0;
    for (std::size_t i = 0; i <= size; ++i) {
        if (i < size && data[i] != 0) continue;
        const std::string_view stretch(reinterpret_cast<const char*>(data + start), i - start);
        const std::size_t step = readSize == 0 ? stretch.size() : readSize;
        for (std::size_t at = 0; at < stretch.size(); at += step) {
            decoder.feed(stretch.substr(at, step));
            take();
        }
        decoder.expire();
        take();
        start = i + 1;
    }
    out.deviceAttributes = decoder.deviceAttributesAnswered();
    out.kitty = decoder.kittyKeyboardAnswered();
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Decoded whole = decode(data, size, 0);
    const Decoded bytewise = decode(data, size, 1);
    if (whole.keys != bytewise.keys || whole.deviceAttributes != bytewise.deviceAttributes ||
        whole.kitty != bytewise.kitty) {
        std::fprintf(stderr, "one read gave %zu keys, a byte per read %zu (or the answers differ)\n",
                     whole.keys.size(), bytewise.keys.size());
        std::abort();
    }
    // Every key or report is made from at least one byte or one silence.
    if (whole.keys.size() > size + 1) {
        std::fprintf(stderr, "%zu keys from %zu bytes\n", whole.keys.size(), size);
        std::abort();
    }
    for (const InputEvent& input : whole.keys) {
        if (input == InputEvent{KeyCode{}}) {
            std::fprintf(stderr, "a key with neither a character nor a scan code\n");
            std::abort();
        }
    }
    return 0;
}
