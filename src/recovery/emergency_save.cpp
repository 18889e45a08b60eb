/*
 * Keeps the open page when editing ends with no one to ask. saveEmergencyCopy compares the page
 * with its saved state and, if they differ, writes a copy beside the output file, trying the home
 * directory only when that fails. emergencyCopyReport turns the outcome into one line for standard
 * error. prepareCrashCopy hands crash_copy the page, the saved page, the editing flag and both
 * names as absolute paths, so a crash signal can write the same copy. existingEmergencyCopy looks
 * in the same two places. All of them take their names from placesFor, so the places agree.
 */
#include "recovery/emergency_save.h"

#include <cstdlib>
#include <filesystem>

#include "core/editor.h"
#include "platform/crash_copy.h"
#include "platform/emergency_file.h"
#include "platform/failure.h"

namespace {

namespace fs = std::filesystem;

// The names an emergency copy of the picture `picture` starts from: beside
// it, then in the home directory ("" when there is none).
struct CopyPlaces {
    std::string beside;
    std::string inHome;
};

CopyPlaces placesFor(const std::string& picture, const std::string& homeDirectory) {
    // Example: output "dir/PIC.IMG" with home "/home/u" gives "dir/PIC.IMG.save" and
    // "/home/u/PIC.IMG.save"; only the file name is carried over to the home directory.
    CopyPlaces places{picture + ".save", {}};
    if (!homeDirectory.empty())
        places.inHome = (fs::path(homeDirectory) / fs::path(places.beside).filename()).string();
    return places;
}

std::string absolute(const std::string& name) {
    std::error_code unknown;
    const fs::path where = fs::absolute(name, unknown);
    // When no absolute path can be formed, the name is used as given rather than failing.
    return unknown ? name : where.string();
}

// Writes the page as a new copy of `base`; the failure's reason, or nothing.
std::string writeCopy(Editor& ed, const std::string& base, std::string& savedTo) {
    try {
        const std::string_view page(reinterpret_cast<const char*>(ed.document.bytes()), Document::byteCount);
        savedTo = ed.files.writeEmergencyCopy(base, ed.state.outputFileName, page);
        return {};
    } catch (const ServiceFailure& failure) {
        return failure.what();
    }
}

}  // namespace

EmergencyCopy saveEmergencyCopy(Editor& ed, const std::string& homeDirectory) {
    EmergencyCopy copy;
    // With no page open or no output name, the copy stays all-false and its report is empty.
    if (!ed.editing || ed.state.outputFileName.empty()) return copy;
    copy.pageWasOpen = true;
    if (ed.document == ed.state.savedPage) {
        copy.pageUnchanged = true;
        return copy;
    }
    const CopyPlaces places = placesFor(ed.state.outputFileName, homeDirectory);
    copy.reasons = writeCopy(ed, places.beside, copy.savedTo);
    // If the first place succeeded, or there is no home directory, the result stands. If the home
    // copy then succeeds, the earlier reason is dropped. Otherwise both reasons are joined with ";
    // ".
    if (copy.reasons.empty() || places.inHome.empty()) return copy;
    const std::string reason = writeCopy(ed, places.inHome, copy.savedTo);
    if (reason.empty())
        copy.reasons.clear();
    else
        copy.reasons += "; " + reason;
    return copy;
}

std::string emergencyCopyReport(const EmergencyCopy& copy) {
    if (!copy.pageWasOpen) return {};
    if (copy.pageUnchanged) return "vellora: the open page had no unsaved changes; no copy was made";
    if (!copy.savedTo.empty()) return "vellora: the open page was saved to " + absolute(copy.savedTo);
    return "vellora: the open page could not be saved (" + copy.reasons + ")";
}

std::string emergencyHomeDirectory() {
    const char* home = std::getenv("HOME");
    return home ? home : "";
}

void prepareCrashCopy(Editor& ed, const std::string& homeDirectory) {
    if (ed.state.outputFileName.empty()) {
        crash_copy::disarm();
        return;
    }
    const CopyPlaces places = placesFor(ed.state.outputFileName, homeDirectory);
    crash_copy::arm(ed.document.bytes(), ed.state.savedPage.bytes(), Document::byteCount, &ed.editing,
                    absolute(places.beside), places.inHome.empty() ? std::string() : absolute(places.inHome),
                    emergency_file::modeFor(ed.state.outputFileName));
}

std::string existingEmergencyCopy(Editor& ed, const std::string& homeDirectory) {
    if (ed.state.outputFileName.empty()) return {};
    const CopyPlaces places = placesFor(ed.state.outputFileName, homeDirectory);
    // A copy beside the picture wins; the home directory is searched only when none is found
    // there.
    if (std::string found = ed.files.findEmergencyCopy(places.beside); !found.empty()) return found;
    if (places.inHome.empty()) return {};
    std::string found = ed.files.findEmergencyCopy(places.inHome);
    if (found.empty()) return {};
    // In the home directory: named from there, so that it is told apart.
    return "~/" + fs::path(found).filename().string();
}
