#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "core/document.h"
#include "core/place.h"
#include "platform/file_services.h"

// Line mode (Ctrl-T): off, or the arrows draw single or double lines.
enum class LineMode : std::uint8_t { off, single, doubled };

// The editor's state for the whole run of the program.
struct EditorState {
    int topLine = 1;  // page line shown on screen row 1, 1 to 65
    // The cursor's cell on the page, always on a line the view shows
    // (topLine to topLine + 23); the screen's cursor is set from it.
    PagePlace cursor;
    bool graphicMode = false;
    LineMode lineMode = LineMode::off;
    bool blockMode = false;
    std::optional<std::uint8_t> lastTyped;
    std::string searchText;
    Line lineBuffer = Document::blankLine();
    int markerColumn = 1;
    // File names on disk (UTF-8) of the current picture.
    std::string inputFileName;
    std::string outputFileName;
    // Loading inputFileName was given up: the page holds less than the file.
    bool inputPartlyLoaded = false;
    // The page as its picture file holds it: as loaded when editing began,
    // then as last saved. A page equal to it has no work to lose.
    Document savedPage;
    // The output file as this editor last loaded or saved it (none: it was
    // not there), so that a save notices another program's save in between.
    std::optional<FileStamp> outputStamp;
};

// The left mouse button as the editor last saw it: held since a press on
// the view, and the screen cell where it went down.
struct PointerState {
    bool held = false;
    int pressRow = 0;
    int pressColumn = 0;
};

// The highest topLine: the last 24 lines of the page are on screen.
constexpr int lastTopLine = 65;
// Screen rows that show page lines.
constexpr int viewRows = 24;
// The screen row below the view: the ruler, the marker, prompts and questions.
constexpr int statusRow = 25;
