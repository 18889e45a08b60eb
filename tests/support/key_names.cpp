/*
 * Turns key scripts written with tmux key names into the KeyCode sequences that tests feed to the
 * console. keyTokens splits a script into tokens. parseKeys maps each one: quoted text gives a
 * typed key per byte, "ext:N" and "chr:N" give a code by number, and any other token is looked up
 * in a table of names built on first use.
 */
#include "support/key_names.h"

#include <map>
#include <stdexcept>
#include <string>

namespace {

const std::map<std::string, KeyCode>& namedKeys() {
    // A function-local static, built once on the first call with thread-safe initialisation.
    static const std::map<std::string, KeyCode> keys = [] {
        std::map<std::string, KeyCode> k{
            {"Enter", KeyCode::typed(13)},       {"Escape", KeyCode::typed(27)},
            {"BSpace", KeyCode::typed(8)},       {"Tab", KeyCode::typed(9)},
            {"Space", KeyCode::typed(32)},       {"Home", KeyCode::extended(Scan::Home)},
            {"End", KeyCode::extended(Scan::End)}, {"PPage", KeyCode::extended(Scan::PgUp)},
            {"NPage", KeyCode::extended(Scan::PgDn)}, {"Up", KeyCode::extended(Scan::Up)},
            {"Down", KeyCode::extended(Scan::Down)}, {"Left", KeyCode::extended(Scan::Left)},
            {"Right", KeyCode::extended(Scan::Right)}, {"IC", KeyCode::extended(Scan::Ins)},
            {"DC", KeyCode::extended(Scan::Del)},  {"C-Home", KeyCode::extended(Scan::CtrlHome)},
            {"C-End", KeyCode::extended(Scan::CtrlEnd)}, {"C-p", KeyCode::extended(Scan::CtrlPrtSc)},
            {"C-IC", KeyCode::extended(Scan::CtrlIns)},
        };
        // F1 to F10 in each shift state are taken as consecutive scan codes starting at the F1
        // code of that state.
        for (int i = 1; i <= 10; ++i) {
            const std::string n = std::to_string(i);
            k["F" + n] = KeyCode::extended(static_cast<std::uint8_t>(Scan::F1 + i - 1));
            k["S-F" + n] = KeyCode::extended(static_cast<std::uint8_t>(Scan::ShiftF1 + i - 1));
            k["C-F" + n] = KeyCode::extended(static_cast<std::uint8_t>(Scan::CtrlF1 + i - 1));
            k["M-F" + n] = KeyCode::extended(static_cast<std::uint8_t>(Scan::AltF1 + i - 1));
        }
        for (int d = 0; d <= 9; ++d)
            k["M-" + std::to_string(d)] = KeyCode::extended(static_cast<std::uint8_t>(d == 0 ? Scan::Alt0 : Scan::Alt1 + d - 1));
        // C-a to C-z are the control bytes 1 to 26. "C-p" is skipped because operator[] would
        // replace its extended CtrlPrtSc entry with byte 16.
        for (char c = 'a'; c <= 'z'; ++c)
            if (c != 'p') k[std::string("C-") + c] = KeyCode::typed(static_cast<std::uint8_t>(c - 'a' + 1));
        return k;
    }();
    return keys;
}

}  // namespace

std::vector<std::string> keyTokens(std::string_view script) {
    std::vector<std::string> tokens;
    std::size_t i = 0;
    const auto blank = [](char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; };
    while (i < script.size()) {
        if (blank(script[i])) {
            ++i;
        } else if (script[i] == '#') {
            while (i < script.size() && script[i] != '\n') ++i;
        } else if (script[i] == '"') {
            // Quoted text may hold blanks and '#', but there is no escape for a '"' inside it.
            const std::size_t end = script.find('"', i + 1);
            if (end == std::string_view::npos) throw std::invalid_argument("unterminated text in keys");
            tokens.emplace_back(script.substr(i, end - i + 1));
            i = end + 1;
        } else {
            std::size_t end = i;
            while (end < script.size() && !blank(script[end])) ++end;
            tokens.emplace_back(script.substr(i, end - i));
            i = end;
        }
    }
    return tokens;
}

std::vector<KeyCode> parseKeys(std::string_view script) {
    std::vector<KeyCode> keys;
    for (const std::string& token : keyTokens(script)) {
        // Every token has at least one character, so front() is defined. An empty quote "" gives
        // no keys at all.
        if (token.front() == '"') {
            for (char ch : token.substr(1, token.size() - 2)) keys.push_back(KeyCode::typed(static_cast<std::uint8_t>(ch)));
        } else if (token.rfind("ext:", 0) == 0) {
            // std::stoi throws on text that is not a number. The cast keeps the value modulo 256.
            keys.push_back(KeyCode::extended(static_cast<std::uint8_t>(std::stoi(token.substr(4)))));
        } else if (token.rfind("chr:", 0) == 0) {
            keys.push_back(KeyCode::typed(static_cast<std::uint8_t>(std::stoi(token.substr(4)))));
        } else if (auto it = namedKeys().find(token); it != namedKeys().end()) {
            keys.push_back(it->second);
        } else {
            throw std::invalid_argument("unknown key name: " + token);
        }
    }
    return keys;
}
