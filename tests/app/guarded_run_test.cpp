/*
 * These tests check that runKeepingThePage saves the open page when an editor run is ended by an
 * escape, and that it reports why. EscapingConsole lets the scripted keys run first. At the next
 * wait for input it throws the chosen escape from inside the editor. For each kind of escape, the
 * test checks the exit status and that a copy named after the output file with ".save" added holds
 * the page. It also checks that the first message says where the page was saved, and that some
 * escapes add a second message giving the cause. At the title screen no page is open, so nothing
 * is written.
 */
#include "app/guarded_run.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "core/editor.h"
#include "platform/failure.h"
#include "platform/scripted_console.h"
#include "support/key_names.h"
#include "support/memory_files.h"
#include "support/recording_printer.h"

namespace {

// A console whose keys end in `escape` instead of a closed keyboard, as if
// an operation threw it at its next wait. (A start over thrown there is
// caught by program start, as it should be; it cannot escape from a wait.)
class EscapingConsole : public ScriptedConsole {
public:
    // Set by each case before the run; called only once the queue is empty.
    std::function<void()> escape;
    InputEvent waitInput() override {
        // pending() is zero only after the last scripted key is taken, so the escape fires at the
        // wait that follows the last key.
        if (pending() == 0) escape();
        return ScriptedConsole::waitInput();
    }
};

// One row of the table: what is thrown, the status runKeepingThePage must return, and the cause it
// must report.
struct Escape {
    const char* name;
    std::function<void()> escape;
    int status;
    const char* lastMessage;  // empty when the copy's report is the only one
};

TEST(GuardedRun, WhateverEscapesTheOpenPageIsKeptAndSaidWhy) {
    const Escape escapes[] = {
        {"give-up", [] { throw AbandonOperation{FailurePlace::outputWrite}; }, 1,
         "vellora: a step given up reached no place to go on from"},
        {"fault", [] { throw std::runtime_error("no memory left"); }, 1, "vellora: no memory left"},
        {"non-standard", [] { throw 7; }, 1, "vellora: an unknown exception"},
        {"hang-up", [] { throw KeyboardClosed{1}; }, 129, ""},
        {"end of keys", [] { throw KeyboardClosed{}; }, 1, ""},
    };
    for (const Escape& e : escapes) {
        EscapingConsole console;
        console.escape = e.escape;
        MemoryFiles files;
        RecordingPrinter printer;
        Editor ed(console, files, printer);
        for (const KeyCode& key : parseKeys(R"(Enter "OUT" Enter Enter "kept")")) console.push(key);

        const RunEnd end = runKeepingThePage(ed, "/home/someone");
        EXPECT_EQ(end.status, e.status) << e.name;
        ASSERT_TRUE(files.files.contains("OUT.IMG.save")) << e.name;
        EXPECT_EQ(files.files["OUT.IMG.save"].substr(0, 5), "kept ") << e.name;
        ASSERT_FALSE(end.messages.empty()) << e.name;
        EXPECT_NE(end.messages.front().find("saved to"), std::string::npos) << e.name << ": " << end.messages.front();
        // The first message is the save report; a second one appears only for escapes with a cause
        // to state.
        EXPECT_EQ(end.messages.size(), std::string(e.lastMessage).empty() ? 1u : 2u) << e.name;
        if (end.messages.size() == 2) {
            EXPECT_EQ(end.messages.back(), e.lastMessage) << e.name;
        }
    }
}

// The escape fires at the first wait, before any name is typed, so no picture is open.
TEST(GuardedRun, AtTheTitleScreenThereIsNoPageToKeep) {
    EscapingConsole console;
    console.escape = [] { throw AbandonOperation{FailurePlace::inputOpen}; };
    MemoryFiles files;
    RecordingPrinter printer;
    Editor ed(console, files, printer);
    const RunEnd end = runKeepingThePage(ed, "/home/someone");
    EXPECT_EQ(end.status, 1);
    EXPECT_TRUE(files.files.empty());
    // With no page there is no save report, and the cause is the only message.
    EXPECT_EQ(end.messages, std::vector<std::string>{"vellora: a step given up reached no place to go on from"});
}

}  // namespace
