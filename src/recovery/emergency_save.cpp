#include "recovery/emergency_save.h"

#include <exception>
#include <filesystem>

#include "core/editor.h"
#include "core/page_writer.h"

namespace {

// Writes the whole page to `name`; the failure's reason, or nothing.
std::string writeCopy(Editor& ed, const std::string& name) {
    try {
        writePage(*ed.files.openForWriting(name), ed.document);
        return {};
    } catch (const std::exception& failure) {
        return name + ": " + failure.what();
    }
}

}  // namespace

EmergencyCopy saveEmergencyCopy(Editor& ed, const std::string& homeDirectory) {
    EmergencyCopy copy;
    if (!ed.editing || ed.state.outputFileName.empty()) return copy;
    copy.pageWasOpen = true;
    const std::string beside = ed.state.outputFileName + ".save";
    std::string reason = writeCopy(ed, beside);
    if (reason.empty()) {
        copy.savedTo = beside;
        return copy;
    }
    copy.reasons = reason;
    if (homeDirectory.empty()) return copy;
    const std::string inHome = (std::filesystem::path(homeDirectory) / std::filesystem::path(beside).filename()).string();
    reason = writeCopy(ed, inHome);
    if (reason.empty())
        copy.savedTo = inHome;
    else
        copy.reasons += "; " + reason;
    return copy;
}

std::string emergencyCopyReport(const EmergencyCopy& copy) {
    if (!copy.pageWasOpen) return {};
    if (!copy.savedTo.empty()) {
        std::error_code unknown;
        const std::filesystem::path where = std::filesystem::absolute(copy.savedTo, unknown);
        return "vellora: the open page was saved to " + (unknown ? copy.savedTo : where.string());
    }
    return "vellora: the open page could not be saved (" + copy.reasons + ")";
}
