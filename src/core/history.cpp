/*
 * Keeps an undo history of page edits as steps, each holding the changed page lines, in a deque
 * capped at stepLimit. record compares the page before and after a key, then either adds the
 * changes to the step at done_ - 1 or builds a new step; addStep drops any undone steps before
 * appending it. undo and redo swap a step's lines with the document and move done_. runKind_,
 * runStart_ and runHasStep_ carry the open run from one record call to the next, and undo, redo
 * and clear all close it.
 */
#include "core/history.h"

#include <algorithm>
#include <utility>

void History::record(StepKind kind, const PageLines& before, const PageLines& after, PagePlace from, PagePlace to) {
    const bool continuing = runKind_ && continuesRun(*runKind_, kind);
    if (!continuing) {
        runKind_ = isRunKind(kind) ? std::optional(kind) : std::nullopt;
        runStart_ = from;
        runHasStep_ = false;
    }
    const bool joinsStep = continuing && runHasStep_;
    Step fresh;
    // A step is joined only when runHasStep_ is set, and only addStep sets it, right after making
    // that step the last done one; undo, redo and clear reset it.
    Step& step = joinsStep ? steps_[done_ - 1] : fresh;
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (before[i] == after[i]) continue;
        const auto number = static_cast<std::uint8_t>(i + 1);
        // A line the run changed already keeps its text from before the run.
        const bool saved = std::any_of(step.lines.begin(), step.lines.end(),
                                       [number](const SavedLine& line) { return line.number == number; });
        if (!saved) step.lines.push_back(SavedLine{number, before[i]});
    }
    if (joinsStep) {
        step.lines.shrink_to_fit();
        step.to = to;
        return;
    }
    // A run key that changed nothing makes no step and leaves runHasStep_ false, so the run's next
    // changing key starts the step, still dated from runStart_.
    if (step.lines.empty()) return;
    step.from = runKind_ ? runStart_ : from;
    step.to = to;
    addStep(std::move(step));
    runHasStep_ = runKind_.has_value();
}

void History::addStep(Step step) {
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(done_), steps_.end());
    step.lines.shrink_to_fit();
    steps_.push_back(std::move(step));
    // Popping the oldest step keeps done_ equal to the new size, since every step is done after an
    // append.
    if (steps_.size() > stepLimit) steps_.pop_front();
    done_ = steps_.size();
}

std::vector<int> History::swapWithPage(Step& step, Document& document) {
    std::vector<int> lines;
    for (SavedLine& saved : step.lines) {
        const Line page = document.line(saved.number);
        document.setLine(saved.number, saved.text);
        saved.text = page;
        lines.push_back(saved.number);
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

std::optional<History::Applied> History::undo(Document& document) {
    runKind_.reset();
    runHasStep_ = false;
    if (done_ == 0) return std::nullopt;
    Step& step = steps_[--done_];
    return Applied{swapWithPage(step, document), step.from};
}

std::optional<History::Applied> History::redo(Document& document) {
    runKind_.reset();
    runHasStep_ = false;
    if (done_ == steps_.size()) return std::nullopt;
    Step& step = steps_[done_++];
    return Applied{swapWithPage(step, document), step.to};
}

void History::clear() {
    steps_.clear();
    done_ = 0;
    runKind_.reset();
    runHasStep_ = false;
}

std::size_t History::heldBytes() const {
    std::size_t bytes = sizeof(*this);
    for (const Step& step : steps_) bytes += sizeof(Step) + step.lines.capacity() * sizeof(SavedLine);
    return bytes;
}
