// Fuzz target: terminal bytes through the real key decoder into the editor's
// key loop (keys and mouse reports), on a scripted console, in-memory files
// and an in-memory printer, starting from a loaded picture. After every key
// the loop handles, the page, the cursor, topLine and the view are checked;
// a broken rule aborts with a description.
//
// The input is what a terminal sends. A NUL byte stands for a pause as long
// as the decoder's escape delay, so that an input can hold a lone Esc (Esc
// then "y" answers the quit question) as well as Alt chords.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <variant>

#include "app/editor_loop.h"
#include "core/editor.h"
#include "core/editor_state.h"
#include "core/view.h"
#include "file/picture_file.h"
#include "platform/failure.h"
#include "platform/scripted_console.h"
#include "platform/terminal/key_decoder.h"
#include "support/memory_files.h"
#include "support/recording_printer.h"

namespace {

const std::string pictureName = "FUZZ.IMG";

// The picture every run starts from: every code 0-255 somewhere, control
// codes included, so that a view drawing them as cursor moves shows, and
// each line different from its neighbours, so that a shifted line shows.
std::string startPicture() {
    std::string bytes(static_cast<std::size_t>(Document::lineCount * Document::lineLength), ' ');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 7 + i / 80) % 256);
    return bytes;
}

// Queues the keys and mouse reports a terminal sending `data` gives, read
// as one stream with a silence at every NUL and at the end.
void queueInput(ScriptedConsole& console, const std::uint8_t* data, std::size_t size) {
    KeyDecoder decoder;
    auto take = [&] {
        while (auto input = decoder.nextInput()) std::visit([&](const auto& event) { console.push(event); }, *input);
    };
    std::size_t start = 0;
    for (std::size_t i = 0; i <= size; ++i) {
        if (i < size && data[i] != 0) continue;
        decoder.feed(std::string_view(reinterpret_cast<const char*>(data + start), i - start));
        decoder.expire();
        take();
        start = i + 1;
    }
}

[[noreturn]] void broken(const Editor& ed, const std::string& rule) {
    const ScreenBuffer& screen = ed.console.screen();
    std::fprintf(stderr, "broken after a key: %s\n  topLine %d, cursor row %d column %d\n", rule.c_str(),
                 ed.state.topLine, screen.cursorRow(), screen.cursorColumn());
    std::abort();
}

// What must hold whenever the loop is about to wait for the next key, with
// no prompt or form open.
void checkEditor(const Editor& ed) {
    // A page of 88 lines of 80 bytes is what the Document's type holds.
    static_assert(Document::lineCount == 88 && Document::lineLength == 80);
    static_assert(sizeof(Line) == 80);

    const ScreenBuffer& screen = ed.console.screen();
    const PagePlace place = ed.state.cursor;
    if (place.line < ed.state.topLine || place.line >= ed.state.topLine + viewRows)
        broken(ed, "the cursor's place is not in the view");
    if (screen.cursorRow() != place.line - ed.state.topLine + 1 || screen.cursorColumn() != place.column)
        broken(ed, "the screen's cursor is not at the cursor's place");
    if (screen.cursorRow() < 1 || screen.cursorRow() > viewRows)
        broken(ed, "the cursor is outside rows 1-24");
    if (screen.cursorColumn() < 1 || screen.cursorColumn() > 80)
        broken(ed, "the cursor is outside columns 1-80");
    if (ed.state.topLine < 1 || ed.state.topLine > Document::lineCount - viewRows + 1)
        broken(ed, "topLine is outside 1-65");
    for (int row = 1; row <= viewRows; ++row) {
        const int last = row == viewRows ? 79 : 80;  // row 24, column 80 is never drawn from the page
        const int line = ed.state.topLine + row - 1;
        for (int column = 1; column <= last; ++column)
            if (screen.cell(row, column).code != ed.document.at(line, column))
                broken(ed, "screen row " + std::to_string(row) + " differs from page line " + std::to_string(line) +
                               " at column " + std::to_string(column));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ScriptedConsole console;
    queueInput(console, data, size);
    MemoryFiles files;
    files.files[pictureName] = startPicture();
    RecordingPrinter printer;
    Editor ed(console, files, printer);
    ed.state.inputFileName = pictureName;
    ed.state.outputFileName = pictureName;
    try {
        loadDocument(ed, pictureName);
        enterEditor(ed);
        ed.editing = true;
        for (;;) {
            ed.exit = EditorExit::none;
            loopStep(ed);
            if (ed.exit == EditorExit::none) {
                // The frame the loop draws before it waits for the next key.
                drawFrame(ed);
                checkEditor(ed);
                continue;
            }
            // Left for the title screen: come back to the picture as saved
            // (or as it was before a quit), as the same name typed again would.
            loadDocument(ed, ed.state.outputFileName);
            ed.history.clear();
            enterEditor(ed);
        }
    } catch (const KeyboardClosed&) {
        // The keys ran out, in the loop or in a prompt: the input has ended.
    } catch (const StartOver&) {
        // The recovery started the program over: the page is gone, as intended.
    }
    return 0;
}
