#include "file/picture_names.h"

#include <algorithm>
#include <cctype>
#include <array>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/cp437.h"
#include "platform/failure.h"
#include "platform/file_services.h"

namespace {

// The letters of code page 437 beyond ASCII that come in both capitals and
// small letters: (capital, small).
constexpr std::array<std::pair<std::uint8_t, std::uint8_t>, 10> capitalPairs{{
    {0x80, 0x87},  // Ç ç
    {0x9A, 0x81},  // Ü ü
    {0x90, 0x82},  // É é
    {0x8E, 0x84},  // Ä ä
    {0x8F, 0x86},  // Å å
    {0x92, 0x91},  // Æ æ
    {0x99, 0x94},  // Ö ö
    {0xA5, 0xA4},  // Ñ ñ
    {0xE4, 0xE5},  // Σ σ
    {0xE8, 0xED},  // Φ φ
}};

std::string withoutCapitals(std::string codes) {
    for (char& ch : codes) {
        const auto code = static_cast<std::uint8_t>(ch);
        if (code >= 'A' && code <= 'Z') {
            ch = static_cast<char>(code + ('a' - 'A'));
            continue;
        }
        for (const auto& [capital, small] : capitalPairs)
            if (code == capital) ch = static_cast<char>(small);
    }
    return codes;
}

// The codes a name on disk is typed with; nothing when it cannot be typed.
std::optional<std::string> typedForm(const std::string& name) {
    try {
        return cp437::fromUtf8(name);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

}  // namespace

std::string nameStem(std::string_view typed, std::size_t length) {
    return std::string(typed.substr(0, std::min(typed.find('.'), length)));
}

std::string pictureFileName(FileServices& files, std::string_view typed) {
    const std::string asTyped = cp437::toUtf8(typed);
    std::vector<std::string> names;
    try {
        names = files.listPictureFiles();
    } catch (const ServiceFailure&) {
        return asTyped;  // no pictures, or none that can be seen: the name as typed
    }
    if (std::find(names.begin(), names.end(), asTyped) != names.end()) return asTyped;
    const std::string wanted = withoutCapitals(std::string(typed));
    const std::string* found = nullptr;
    for (const std::string& name : names) {
        const auto codes = typedForm(name);
        if (!codes || withoutCapitals(*codes) != wanted) continue;
        if (found) return asTyped;  // several spellings: none is meant more than another
        found = &name;
    }
    return found ? *found : asTyped;
}

std::string shownFileName(std::string_view name) { return cp437::fromUtf8OrQuestionMarks(name); }

bool isTextPicture(std::string_view name) {
    constexpr std::string_view extension = ".txt";
    if (name.size() < extension.size()) return false;
    const std::string_view tail = name.substr(name.size() - extension.size());
    return std::equal(tail.begin(), tail.end(), extension.begin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}
