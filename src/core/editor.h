#pragma once
#include <memory>

#include "core/document.h"
#include "core/editor_state.h"
#include "core/history.h"
#include "core/view_covers.h"
#include "platform/console.h"
#include "platform/file_services.h"
#include "platform/printer.h"

// The states the features keep for the whole run. Each type lives in its
// feature's folder (graphics/, chart/, print/); the holder that puts them
// together is defined in app/feature_states.h, so the editor carries them
// without core/ knowing them, and changing one recompiles only the code that
// uses it.
struct BlockState;
struct ChartParameters;
struct PrintEffects;
struct LineStroke;
struct FeatureStates;
// Puts the block, the chart parameters and the print effects back at their
// launch values (defined with the holder in app/feature_states.cpp).
void resetFeatureStatesToLaunch(FeatureStates& features);

// Where the key loop goes after the key just handled.
enum class EditorExit { none, titleScreen };

// The one context every operation works on: the page, the state records
// of the run and the services.
struct Editor {
    // Made and destroyed in app/feature_states.cpp, where the feature
    // states are whole types.
    Editor(Console& console, FileServices& files, Printer& printer);
    ~Editor();
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

    Console& console;
    FileServices& files;
    Printer& printer;

    Document document;
    EditorState state;
    // The feature states, owned here; the references below name its parts.
    std::unique_ptr<FeatureStates> features;
    // The two corners of the block being marked (graphics/block_state.h).
    BlockState& block;
    // The last bar chart's parameters (chart/chart_parameters.h).
    ChartParameters& chart;
    // The printer's current print effects (print/print_effects.h).
    PrintEffects& effects;
    // The cells of the line being drawn (graphics/line_stroke.h).
    LineStroke& stroke;
    // The undo history of the picture being edited.
    History history;
    PointerState pointer;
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
