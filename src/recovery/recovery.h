#pragma once
#include <string_view>

#include "platform/failure.h"

struct Editor;

// How a yes/no question shows: in the colours in force over the ruler, or
// as a warning on a blanked row in bright white, with a beep.
enum class QuestionLook { plain, warning };

// Asks a yes/no question on row 25; only exactly "Y" or "y" is yes. The
// ruler, the normal colours of a warning and the cursor are put back
// afterwards.
bool askYesNo(Editor& ed, std::string_view prompt, QuestionLook look = QuestionLook::plain);

// The one place that decides what follows a failure. It returns only when
// the failed step is to be repeated (the user answered no) or, for a missing
// picture list, after its message; otherwise it throws AbandonOperation or
// StartOver.
void recoverFromFailure(Editor& ed, FailurePlace place, FailureKind kind);

// Runs `step`, repeating it for as long as it fails and the user says so.
template <class Step>
auto attempt(Editor& ed, FailurePlace place, Step step) -> decltype(step()) {
    for (;;) {
        try {
            return step();
        } catch (const ServiceFailure& failure) {
            recoverFromFailure(ed, place, failure.kind);
        }
    }
}
