#pragma once
#include <string>
#include <string_view>

struct Editor;

// plain: the prompt only; question: the prompt, "?" and a blank.
enum class InputKind { plain, question };

// Line input at the cursor: the prompt, echoed typing with Backspace, the
// line returned at Enter; the cursor then goes to the start of the next row.
std::string inputLine(Editor& ed, std::string_view prompt, InputKind kind);
