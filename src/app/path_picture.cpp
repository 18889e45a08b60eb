#include "app/path_picture.h"

#include "app/editor_loop.h"
#include "app/startup.h"
#include "core/editor.h"
#include "core/picture_text.h"
#include "file/picture_file.h"
#include "file/picture_names.h"
#include "platform/failure.h"
#include "platform/named_file.h"

namespace {

// Far more than any page's text (88 lines of 80 characters of at most 3
// bytes); a larger file is no picture, and is not read into memory whole.
constexpr std::size_t textLimit = 1 << 20;

// The importer's message without the converter's options it suggests
// ("(--crop cuts it)"), which the editor does not have.
std::string withoutConverterHint(std::string message) {
    if (const auto hint = message.rfind(" (--"); hint != std::string::npos && message.back() == ')')
        message.erase(hint);
    return message;
}

}  // namespace

PathPicture openPathPicture(const std::string& path) {
    PathPicture picture{path, false, std::nullopt};
    const bool text = isTextPicture(path);
    std::optional<std::string> bytes;
    try {
        // A binary picture is only looked at here; its records are loaded
        // by the editor's own load.
        bytes = readNamedFile(path, text ? textLimit + 1 : 0);
    } catch (const ServiceFailure& failure) {
        throw PathRefused(failure.what());
    }
    picture.exists = bytes.has_value();
    if (!text || !bytes) return picture;
    if (bytes->size() > textLimit)
        throw PathRefused(path + ": larger than " + std::to_string(textLimit) + " bytes, too large for a picture's text");
    try {
        picture.textPage = textToPicture(*bytes, TextImport{});
    } catch (const PictureTextError& error) {
        throw PathRefused(path + ": " + withoutConverterHint(error.what()));
    }
    return picture;
}

void runPicture(Editor& ed, const PathPicture& picture) {
    runWithStartOvers(ed, [&] {
        programStart(ed);
        ed.state.inputFileName = picture.path;
        ed.state.outputFileName = picture.path;
        ed.state.inputPartlyLoaded = false;
        if (picture.textPage) {
            ed.document = *picture.textPage;
        } else if (picture.exists) {
            try {
                loadDocument(ed, picture.path);
            } catch (const AbandonOperation&) {
                ed.state.inputPartlyLoaded = true;
            }
        }
        // The file as loaded: a save tells from it whether another program
        // saved the picture in between.
        ed.state.outputStamp = ed.files.stampOf(picture.path);
        runEditor(ed);
    });
}
