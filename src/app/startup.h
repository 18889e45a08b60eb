#pragma once
#include <functional>
#include <string>
#include <string_view>

struct Editor;

// Typed at the input-name prompt, this ends the program after the package
// information screen. It is an exit command, not a secret.
constexpr std::string_view accessCode = "ZUV8061";

// A typed file name cut as the title screen cuts it: up to the first ".",
// at most 6 characters.
std::string cutName(std::string_view typed);

// What the title screen leads to.
enum class TitleOutcome { editorLeft, freshLaunch, endProgram };

// Program start: the page and the line buffer blank.
void programStart(Editor& ed);
// The title screen, the names, the load, the hint line and the editor.
TitleOutcome selectFiles(Editor& ed);
// Runs `run` from program start, and again after every start over that a
// failure leads to, until it returns.
void runWithStartOvers(Editor& ed, const std::function<void()>& run);
// The whole run: program start, title screens and editing, with the
// recovery's restarts, until the access code ends it.
void runProgram(Editor& ed);
