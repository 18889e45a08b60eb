#include "convert/convert.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <sys/stat.h>
#include <utility>

#include "convert/convert_error.h"
#include "convert/picture_pdf.h"
#include "core/page_writer.h"
#include "core/picture_text.h"
#include "core/text_characters.h"
#include "convert/printout_render.h"
#include "platform/disk_files.h"
#include "platform/failure.h"

namespace {

// The size of a picture file: 88 records of 80 bytes.
constexpr std::size_t pictureFileSize = std::size_t{Document::lineCount} * Document::lineLength;
// How much of a text is read at a time: a long text is never held whole.
constexpr std::size_t textPieceSize = 64 * 1024;

// IN opened for reading, a file or standard input ("-"), read in pieces.
class Input {
public:
    explicit Input(const std::string& name) : name_(name) {
        if (name == "-") return;
        struct stat st {};
        if (::stat(name.c_str(), &st) != 0) throw ConvertError("cannot read " + name + ": " + std::strerror(errno));
        if (S_ISDIR(st.st_mode)) throw ConvertError("cannot read " + name + ": it is a directory");
        file_.open(name, std::ios::binary);
        if (!file_) throw ConvertError("cannot read " + name + ": " + std::strerror(errno));
    }
    // The next `size` bytes, fewer only at the end.
    std::string_view read(std::size_t size) {
        std::istream& in = stream();
        piece_.resize(size);
        in.read(piece_.data(), static_cast<std::streamsize>(size));
        if (in.bad()) throw ConvertError(name_ == "-" ? "cannot read standard input" : "cannot read " + name_);
        return std::string_view(piece_).substr(0, static_cast<std::size_t>(in.gcount()));
    }
    std::string readAll() {
        std::ostringstream all;
        all << stream().rdbuf();
        if (stream().bad()) throw ConvertError(name_ == "-" ? "cannot read standard input" : "cannot read " + name_);
        return all.str();
    }

private:
    std::istream& stream() { return name_ == "-" ? std::cin : file_; }
    std::string name_;
    std::ifstream file_;
    std::string piece_;
};

// The bytes of a picture file: never more than a picture holds, however long
// the input (a device that never ends included). A longer or shorter file is
// said on standard error.
std::string readPictureFile(const ConvertRequest& r, Input& in) {
    const std::string bytes(in.read(pictureFileSize + 1));
    const std::string name = r.input == "-" ? "standard input" : r.input;
    if (bytes.size() > pictureFileSize) {
        std::cerr << "vellora-convert: " << name << ": longer than a picture (" << pictureFileSize
                  << " bytes); the rest is ignored\n";
        return bytes.substr(0, pictureFileSize);
    }
    if (bytes.size() < pictureFileSize)
        std::cerr << "vellora-convert: " << name << ": " << bytes.size() << " bytes, shorter than a picture ("
                  << pictureFileSize << " bytes): padded with blanks\n";
    return bytes;
}

std::string pictureBytes(const Document& page) {
    std::string bytes;
    for (int n = 1; n <= Document::lineCount; ++n) bytes += page.text(n);
    return bytes;
}

void writePicture(const std::string& name, const Document& page) {
    // The editor's own save: a new copy beside the old file, put in place whole.
    DiskFiles files;
    writePage(*files.openForWriting(name), page);
}

TextImport textImport(const ConvertRequest& r) {
    TextImport how;
    how.replacement = r.replacement;
    how.crop = r.crop;
    how.lookalikes = !r.strict;
    how.encoding = r.encoding;
    return how;
}

// One line on standard error for the characters a text was read with as
// their look-alikes: how many, and the first few.
void noteLookalikes(const ConvertRequest& r, const TextImportReport& report) {
    if (report.lookalikes == 0) return;
    std::string line = "vellora-convert: " + (r.input == "-" ? std::string("standard input") : r.input) + ": read " +
                       std::to_string(report.lookalikes) +
                       (report.lookalikes == 1 ? " character as its look-alike: " : " characters as look-alikes: ");
    for (std::size_t k = 0; k < report.firstLookalikes.size(); ++k)
        line += (k == 0 ? "" : ", ") + textchars::describe(report.firstLookalikes[k]);
    if (static_cast<std::size_t>(report.lookalikes) > report.firstLookalikes.size()) line += ", ...";
    std::cerr << line << " (--strict refuses them)\n";
}

// The page a text shows, read piece by piece as `nextPiece` gives them (an
// empty piece at the end): reading stops at the first fault, or below line 88
// when cropping.
template <class NextPiece>
Document readTextPicture(const ConvertRequest& r, NextPiece nextPiece) {
    TextImportReport report;
    TextPictureReader reader(textImport(r), &report);
    try {
        for (std::string_view piece = nextPiece(); !piece.empty(); piece = nextPiece())
            if (!reader.add(piece)) break;
        Document page = reader.finish();
        noteLookalikes(r, report);
        return page;
    } catch (const PictureTextError& e) {
        throw ConvertError(e.what());
    }
}

}  // namespace

std::string convertBytes(const ConvertRequest& r, const std::string& input) {
    if (r.from == Form::txt) {
        bool given = false;
        return pictureBytes(readTextPicture(r, [&] { return std::exchange(given, true) ? std::string_view() : input; }));
    }
    if (r.from == Form::prn) {
        const std::vector<PrintedPage> pages = readPrintout(input);
        if (r.to == Form::pdf) return printoutPdf(pages);
        if (r.page > static_cast<int>(pages.size()))
            throw ConvertError("the printout has " + std::to_string(pages.size()) + (pages.size() == 1 ? " page" : " pages") +
                               "; there is no page " + std::to_string(r.page));
        return printoutPng(pages[static_cast<std::size_t>(r.page - 1)], r.scale);
    }
    const Document page = pictureFromBytes(input);
    const PictureLook look{r.full, r.light};
    if (r.to == Form::txt) return pictureToText(page, r.full);
    if (r.to == Form::png) return picturePng(page, look, r.font, r.scale);
    return picturePdf(page, look);
}

void convert(const ConvertRequest& r) {
    Input input(r.input);
    std::string output;
    try {
        if (r.from == Form::txt)
            output = pictureBytes(readTextPicture(r, [&] { return input.read(textPieceSize); }));
        else if (r.from == Form::img) output = convertBytes(r, readPictureFile(r, input));
        else output = convertBytes(r, input.readAll());
    } catch (const ConvertError& e) {
        throw ConvertError((r.input == "-" ? std::string("standard input") : r.input) + ": " + e.what());
    }
    if (r.output == "-") {
        std::cout.write(output.data(), static_cast<std::streamsize>(output.size()));
        std::cout.flush();
        if (!std::cout) throw ConvertError("cannot write standard output");
        return;
    }
    try {
        if (r.to == Form::img) writePicture(r.output, pictureFromBytes(output));
        else DiskFiles().replaceWholeFile(r.output, output);
    } catch (const ServiceFailure& failure) {
        throw ConvertError("cannot write " + r.output + " (" + failure.what() + ")");
    }
}
