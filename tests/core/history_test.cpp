/*
 * Checks how History turns page snapshots into undo and redo steps on a Document. Each test makes
 * edits through key. Typing keys in a row merge into one step until a key of another kind or an
 * undo ends the run. A single step that changes nothing is not stored, though it still ends a run.
 * Undo and redo report the place and lines they restore, and report nothing once no step is left.
 */
#include <gtest/gtest.h>

#include "core/history.h"

namespace {

// Line n lands at index n - 1, since document lines count from 1 and PageLines from 0.
PageLines pageOf(const Document& document) {
    PageLines page;
    for (int n = 1; n <= Document::lineCount; ++n) page[static_cast<std::size_t>(n - 1)] = document.line(n);
    return page;
}

// Runs one key on the document: `change` edits it, the history records it.
template <class Change>
void key(History& history, Document& document, StepKind kind, PagePlace from, PagePlace to, Change change) {
    // The snapshot has to be taken before change runs; taken after, before and after would match
    // and the key would look like no change.
    const PageLines before = pageOf(document);
    change(document);
    history.record(kind, before, pageOf(document), from, to);
}

TEST(History, KeepsTheLastThousandStepsAndDropsOlderOnes) {
    History history;
    Document document;
    // One step more than the limit, so exactly the oldest step must fall off.
    const int steps = static_cast<int>(History::stepLimit) + 1;
    for (int i = 1; i <= steps; ++i)
        key(history, document, StepKind::single, {1, 1}, {1, 1}, [i](Document& d) {
            d.write(1 + i % Document::lineCount, 1, std::to_string(i));
        });
    EXPECT_EQ(history.undoCount(), History::stepLimit);

    Document afterFirstStep;
    afterFirstStep.write(2, 1, "1");
    // Undoes every kept step; because step 1 was dropped, the page ends as it stood after step 1,
    // not blank.
    while (history.undo(document)) {
    }
    for (int n = 1; n <= Document::lineCount; ++n) ASSERT_EQ(document.text(n), afterFirstStep.text(n)) << "line " << n;
    EXPECT_EQ(history.redoCount(), History::stepLimit);
}

TEST(History, RunOfOneKindIsOneStepFromItsFirstKeyToItsLast) {
    History history;
    Document document;
    // A typing key that changes nothing still opens the run (Enter).
    key(history, document, StepKind::typing, {3, 5}, {4, 1}, [](Document&) {});
    key(history, document, StepKind::typing, {4, 1}, {4, 2}, [](Document& d) { d.write(4, 1, "a"); });
    key(history, document, StepKind::typing, {4, 2}, {4, 3}, [](Document& d) { d.write(4, 2, "b"); });
    key(history, document, StepKind::typing, {4, 3}, {5, 1}, [](Document& d) { d.write(5, 1, "c"); });
    EXPECT_EQ(history.undoCount(), 1u);

    // The undone run reports the place before its first key, 3,5, and only the lines it changed, 4
    // and 5, since the opening Enter changed none.
    const auto undone = history.undo(document);
    ASSERT_TRUE(undone);
    EXPECT_EQ(undone->place, (PagePlace{3, 5}));
    EXPECT_EQ(undone->lines, (std::vector<int>{4, 5}));
    EXPECT_EQ(document.text(4), Document().text(4));
    EXPECT_EQ(document.text(5), Document().text(5));

    // Redo reports the place after the run's last key.
    const auto redone = history.redo(document);
    ASSERT_TRUE(redone);
    EXPECT_EQ(redone->place, (PagePlace{5, 1}));
    EXPECT_EQ(document.text(4, 1, 2), "ab");
    EXPECT_EQ(document.text(5, 1, 1), "c");
}

TEST(History, AnyOtherKeyEndsTheRun) {
    struct Case {
        const char* what;
        StepKind between;
        bool changes;
    };
    const Case cases[] = {
        {"a key that changes nothing", StepKind::single, false},
        {"a single step", StepKind::single, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        History history;
        Document document;
        key(history, document, StepKind::typing, {1, 1}, {1, 2}, [](Document& d) { d.write(1, 1, "a"); });
        key(history, document, c.between, {1, 2}, {1, 2}, [&](Document& d) {
            if (c.changes) d.write(9, 1, "x");
        });
        key(history, document, StepKind::typing, {1, 2}, {1, 3}, [](Document& d) { d.write(1, 2, "b"); });
        // A changing single step is a step of its own, giving three; one that changes nothing is
        // not stored, giving two, yet both split the typing.
        EXPECT_EQ(history.undoCount(), c.changes ? 3u : 2u);
        history.undo(document);
        // Only "b" is taken back, so the typing after the middle key began a new step.
        EXPECT_EQ(document.text(1, 1, 2), "a ");
    }
}

TEST(History, UndoEndsTheRunAndANewStepDropsTheRedo) {
    History history;
    Document document;
    key(history, document, StepKind::typing, {1, 1}, {1, 2}, [](Document& d) { d.write(1, 1, "a"); });
    key(history, document, StepKind::typing, {1, 2}, {1, 3}, [](Document& d) { d.write(1, 2, "b"); });
    ASSERT_TRUE(history.undo(document));
    ASSERT_TRUE(history.redo(document));
    // The run ended with the undo: this typing makes a step of its own.
    key(history, document, StepKind::typing, {1, 3}, {1, 4}, [](Document& d) { d.write(1, 3, "c"); });
    EXPECT_EQ(history.undoCount(), 2u);
    ASSERT_TRUE(history.undo(document));
    EXPECT_EQ(document.text(1, 1, 3), "ab ");

    // A new step after an undo clears the redo, so the undone "c" cannot come back.
    key(history, document, StepKind::single, {1, 1}, {1, 1}, [](Document& d) { d.write(2, 1, "z"); });
    EXPECT_EQ(history.redoCount(), 0u);
    EXPECT_FALSE(history.redo(document));
    EXPECT_EQ(document.text(1, 1, 3), "ab ");
}

TEST(History, UndoAndRedoWithNothingLeftChangeNothing) {
    History history;
    Document document;
    EXPECT_FALSE(history.undo(document));
    EXPECT_FALSE(history.redo(document));
    key(history, document, StepKind::single, {1, 1}, {1, 1}, [](Document&) {});
    EXPECT_EQ(history.undoCount(), 0u);
}

}  // namespace
