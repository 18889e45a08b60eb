/*
 * Runs the program, or a function given in its place, and turns whatever escapes it into a RunEnd
 * after keeping the page as an emergency copy. A run that returns gives status 0 and no messages.
 * A closed keyboard is caught first; ControlFlow, std::exception and anything else end with 1 and
 * a line naming what escaped.
 */
#include "app/guarded_run.h"

#include <exception>

#include "app/startup.h"
#include "core/editor.h"
#include "recovery/emergency_save.h"

namespace {

// The emergency copy, and the line saying where it went or why it could not.
RunEnd keepThePage(Editor& ed, const std::string& homeDirectory, int status) {
    RunEnd end{status, {}};
    // An empty report adds no line.
    if (std::string report = emergencyCopyReport(saveEmergencyCopy(ed, homeDirectory)); !report.empty())
        end.messages.push_back(std::move(report));
    return end;
}

RunEnd keepThePage(Editor& ed, const std::string& homeDirectory, const std::string& escaped) {
    RunEnd end = keepThePage(ed, homeDirectory, 1);
    end.messages.push_back("vellora: " + escaped);
    return end;
}

}  // namespace

RunEnd runKeepingThePage(Editor& ed, const std::string& homeDirectory) {
    return runKeepingThePage(ed, homeDirectory, [&ed] { runProgram(ed); });
}

RunEnd runKeepingThePage(Editor& ed, const std::string& homeDirectory, const std::function<void()>& run) {
    try {
        run();
        return {};
    } catch (const KeyboardClosed& closed) {
        // A keyboard closed by signal 15 ends with 143; with signal 0 it ends with 1.
        return keepThePage(ed, homeDirectory, closed.signal != 0 ? 128 + closed.signal : 1);
    } catch (const ControlFlow& escaped) {
        return keepThePage(ed, homeDirectory, escaped.what());
    } catch (const std::exception& error) {
        return keepThePage(ed, homeDirectory, error.what());
    } catch (...) {
        return keepThePage(ed, homeDirectory, "an unknown exception");
    }
}
