#pragma once
#include "core/block_state.h"
#include "core/chart_parameters.h"
#include "core/document.h"
#include "core/editor_state.h"
#include "core/history.h"
#include "core/line_stroke.h"
#include "core/print_effects.h"
#include "core/view_covers.h"
#include "platform/console.h"
#include "platform/file_services.h"
#include "platform/printer.h"

// Where the key loop goes after the key just handled.
enum class EditorExit { none, titleScreen };

// The one context every operation works on: the page, the state records
// of the run and the services.
struct Editor {
    Editor(Console& console, FileServices& files, Printer& printer)
        : console(console), files(files), printer(printer) {}

    Console& console;
    FileServices& files;
    Printer& printer;

    Document document;
    EditorState state;
    BlockState block;
    ChartParameters chart;
    PrintEffects effects;
    // The undo history of the picture being edited.
    History history;
    PointerState pointer;
    LineStroke stroke;
    ViewCovers covers;

    // Set by an operation that leaves the editor.
    EditorExit exit = EditorExit::none;
    // True while a picture is being edited (its page is worth keeping).
    bool editing = false;

    ScreenBuffer& screen() { return console.screen(); }
    KeyCode waitKey() { return console.waitKey(); }
    InputEvent waitInput() { return console.waitInput(); }
    // Puts every state of the run back at its launch value.
    void resetToLaunch();
};
