#include "recovery/emergency_save.h"

#include "core/editor.h"

bool saveEmergencyCopy(Editor& ed) {
    if (!ed.editing || ed.state.outputFileName.empty()) return false;
    try {
        auto writer = ed.files.openForWriting(ed.state.outputFileName + ".save");
        for (int n = 1; n <= Document::lineCount; ++n) writer->writeRecord(n, ed.document.line(n));
        writer->commit();
        return true;
    } catch (...) {
        return false;
    }
}
