#include "recovery/emergency_save.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "core/editor.h"
#include "platform/crash_copy.h"
#include "platform/emergency_file.h"

namespace {

namespace fs = std::filesystem;

// The names an emergency copy of the picture `picture` starts from: beside
// it, then in the home directory ("" when there is none).
struct CopyPlaces {
    std::string beside;
    std::string inHome;
};

CopyPlaces placesFor(const std::string& picture, const std::string& homeDirectory) {
    CopyPlaces places{picture + ".save", {}};
    if (!homeDirectory.empty())
        places.inHome = (fs::path(homeDirectory) / fs::path(places.beside).filename()).string();
    return places;
}

std::string absolute(const std::string& name) {
    std::error_code unknown;
    const fs::path where = fs::absolute(name, unknown);
    return unknown ? name : where.string();
}

// Writes the page as a new copy of `base`; the failure's reason, or nothing.
std::string writeCopy(const Editor& ed, const std::string& base, mode_t mode, std::string& savedTo) {
    const int number = emergency_file::write(base.c_str(), ed.document.bytes(), Document::byteCount, mode);
    if (number < 0) return base + ": " + std::strerror(errno);
    savedTo = emergency_file::nameOf(base, number);
    return {};
}

}  // namespace

EmergencyCopy saveEmergencyCopy(Editor& ed, const std::string& homeDirectory) {
    EmergencyCopy copy;
    if (!ed.editing || ed.state.outputFileName.empty()) return copy;
    copy.pageWasOpen = true;
    if (ed.document == ed.state.savedPage) {
        copy.pageUnchanged = true;
        return copy;
    }
    const CopyPlaces places = placesFor(ed.state.outputFileName, homeDirectory);
    const mode_t mode = emergency_file::modeFor(ed.state.outputFileName);
    copy.reasons = writeCopy(ed, places.beside, mode, copy.savedTo);
    if (copy.reasons.empty() || places.inHome.empty()) return copy;
    const std::string reason = writeCopy(ed, places.inHome, mode, copy.savedTo);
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

std::string existingEmergencyCopy(const Editor& ed, const std::string& homeDirectory) {
    if (ed.state.outputFileName.empty()) return {};
    const CopyPlaces places = placesFor(ed.state.outputFileName, homeDirectory);
    if (std::string found = emergency_file::findExisting(places.beside); !found.empty()) return found;
    if (places.inHome.empty()) return {};
    std::string found = emergency_file::findExisting(places.inHome);
    if (found.empty()) return {};
    // In the home directory: named from there, so that it is told apart.
    return "~/" + fs::path(found).filename().string();
}
