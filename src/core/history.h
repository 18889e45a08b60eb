#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "core/document.h"
#include "core/place.h"

// All 88 lines of a page, as the history compares them before and after a key.
using PageLines = std::array<Line, Document::lineCount>;

// How a key joins the steps of the history. A key of a run kind that follows
// a key of the same kind adds its changes to that key's step; every other key
// makes a step of its own and ends the run. Every kind but `single` makes
// runs, so a new one (say, the strokes of a drawing mode) needs only its value
// here and the key loop's classification of keys choosing it.
enum class StepKind {
    single,  // one key, one step
    typing,  // typed and graphic characters, RPT CHR, Enter on rows 1-23
    stroke,  // the arrows in line mode, and a mouse drag drawing there
};

constexpr bool isRunKind(StepKind kind) { return kind != StepKind::single; }

// Whether a key of kind `next` continues the open run of kind `open`.
constexpr bool continuesRun(StepKind open, StepKind next) { return isRunKind(next) && next == open; }

// The undo history of the picture being edited: the page lines each step
// changed, kept as one copy per line that undo and redo swap with the page.
// While a step is done the copy holds the lines as they were before it;
// undoing swaps them in and keeps the lines as they were after it.
class History {
public:
    // At least this many steps are kept; older ones are dropped.
    static constexpr std::size_t stepLimit = 1000;

    // One page line as the other side of its step holds it.
    struct SavedLine {
        std::uint8_t number;  // page line 1-88
        Line text;
    };

    // What undo or redo did: the lines it put back and where the cursor goes.
    struct Applied {
        std::vector<int> lines;
        PagePlace place;
    };

    // Records one key: its kind, the page before and after it, and the
    // cursor's page place before and after it. A key that changed nothing
    // makes no step (but still ends or continues a run); a key after an
    // undo that changes the page drops what could be redone.
    void record(StepKind kind, const PageLines& before, const PageLines& after, PagePlace from, PagePlace to);

    // Puts the page back as it was before the last done step; the place is
    // where that step began. Nothing when there is nothing to undo.
    std::optional<Applied> undo(Document& document);
    // Makes the last undone step again; the place is where it ended.
    std::optional<Applied> redo(Document& document);

    // Forgets every step: a picture opened anew starts with no history.
    void clear();

    std::size_t undoCount() const { return done_; }
    std::size_t redoCount() const { return steps_.size() - done_; }
    // Bytes the steps hold (their lines and bookkeeping), for measuring.
    std::size_t heldBytes() const;

private:
    struct Step {
        PagePlace from;
        PagePlace to;
        std::vector<SavedLine> lines;
    };

    // Swaps the step's saved lines with the page's and names the lines.
    static std::vector<int> swapWithPage(Step& step, Document& document);
    void addStep(Step step);

    std::deque<Step> steps_;
    std::size_t done_ = 0;  // steps_[0, done_) are done, the rest undone

    // The run the last recorded key belongs to, if it was of a run kind.
    std::optional<StepKind> runKind_;
    PagePlace runStart_;
    // True when the last done step is the open run's own step.
    bool runHasStep_ = false;
};
