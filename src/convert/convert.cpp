#include "convert/convert.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <memory>
#include <sys/stat.h>
#include <utility>

#include "convert/convert_error.h"
#include "convert/picture_vector.h"
#include "core/page_writer.h"
#include "core/picture_text.h"
#include "core/text_characters.h"
#include "convert/printout_render.h"
#include "platform/disk_files.h"
#include "platform/message_text.h"
#include "platform/failure.h"
#include "platform/write_all.h"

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

private:
    std::istream& stream() { return name_ == "-" ? std::cin : file_; }
    std::string name_;
    std::ifstream file_;
    std::string piece_;
};

// A line on standard error about an input that was still converted. On a
// terminal it first clears the line, where a run of several inputs shows its
// progress.
void note(const std::string& text) {
    if (::isatty(STDERR_FILENO) == 1) std::cerr << "\r\x1b[K";
    std::cerr << "vellora-convert: " << escapedForMessage(text) << "\n";
}

// The bytes of a picture file: never more than a picture holds, however long
// the input (a device that never ends included). A longer or shorter file is
// said on standard error.
std::string readPictureFile(const ConvertRequest& r, Input& in) {
    const std::string bytes(in.read(pictureFileSize + 1));
    const std::string name = r.input == "-" ? "standard input" : r.input;
    if (bytes.size() > pictureFileSize) {
        note(name + ": longer than a picture (" + std::to_string(pictureFileSize) + " bytes); the rest is ignored");
        return bytes.substr(0, pictureFileSize);
    }
    if (bytes.size() < pictureFileSize)
        note(name + ": " + std::to_string(bytes.size()) + " bytes, shorter than a picture (" +
             std::to_string(pictureFileSize) + " bytes): padded with blanks");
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
    std::string line = (r.input == "-" ? std::string("standard input") : r.input) + ": read " +
                       std::to_string(report.lookalikes) +
                       (report.lookalikes == 1 ? " character as its look-alike: " : " characters as look-alikes: ");
    for (std::size_t k = 0; k < report.firstLookalikes.size(); ++k)
        line += (k == 0 ? "" : ", ") + textchars::describe(report.firstLookalikes[k]);
    if (static_cast<std::size_t>(report.lookalikes) > report.firstLookalikes.size()) line += ", ...";
    note(line + " (--strict refuses them)");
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

// Takes bytes a piece at a time.
using Take = std::function<void(std::string_view)>;

// A fault reading or writing a file, whose message names the file itself.
struct FileError : ConvertError {
    using ConvertError::ConvertError;
};

// Whether `name` is written as it is rather than replaced: a character
// device (a printer, /dev/null) or a pipe.
bool isDevice(const std::string& name) {
    struct stat st {};
    return ::stat(name.c_str(), &st) == 0 && (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode));
}

// Where a conversion's bytes go, as they are made: standard output; a
// character device or a pipe (a printer, /dev/stdout), written directly; or
// a file, replaced whole at commit as a save replaces a picture, and left as
// it was when the conversion fails before.
class Output {
public:
    explicit Output(const std::string& name) : name_(name) {
        if (name == "-") return;
        if (isDevice(name)) {
            device_ = ::open(name.c_str(), O_WRONLY | O_CLOEXEC);
            if (device_ < 0) throw FileError("cannot write " + name + ": " + std::strerror(errno));
            return;
        }
        try {
            file_ = disk_.openWholeFile(name);
        } catch (const ServiceFailure& failure) {
            throw FileError("cannot write " + name + " (" + failure.what() + ")");
        }
    }
    ~Output() {
        if (device_ >= 0) ::close(device_);
    }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    void write(std::string_view bytes) {
        if (name_ == "-") {
            std::cout.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            if (!std::cout) throw FileError("cannot write standard output");
        } else if (device_ >= 0) {
            if (const int error = writeAll(device_, bytes))
                throw FileError("cannot write " + name_ + ": " + std::strerror(error));
        } else {
            try {
                file_->writeAt(bytes, written_);
            } catch (const ServiceFailure& failure) {
                throw FileError("cannot write " + name_ + " (" + failure.what() + ")");
            }
            written_ += static_cast<off_t>(bytes.size());
        }
    }

    void commit() {
        if (name_ == "-") {
            std::cout.flush();
            if (!std::cout) throw FileError("cannot write standard output");
        } else if (file_) {
            try {
                file_->commit();
            } catch (const ServiceFailure& failure) {
                throw FileError("cannot write " + name_ + " (" + failure.what() + ")");
            }
        }
    }

private:
    std::string name_;
    int device_ = -1;
    DiskFiles disk_;  // outlives the writer it opens
    std::unique_ptr<ByteWriter> file_;
    off_t written_ = 0;
};

// A printout read as a stream from `read`: the PDF gets each sheet as the
// paper leaves it, the PNG only the sheet asked for, after which the rest
// is passed over. The output's bytes go to `write` as they are made.
void convertPrintout(const ConvertRequest& r, const std::function<void(const Take&)>& read, const Take& write) {
    std::unique_ptr<PrintoutPdf> pdf;
    if (r.to == Form::pdf) pdf = std::make_unique<PrintoutPdf>(write);
    std::string png;
    PrintoutReader reader([&](int number, const PrintedPage& sheet) {
        if (pdf) {
            pdf->addSheet(sheet);
            return true;
        }
        if (number < r.page) return true;
        png = printoutPng(sheet, r.scale);
        return false;
    });
    read([&](std::string_view piece) { reader.feed(piece); });
    reader.finish();
    if (pdf) {
        pdf->finish();
        return;
    }
    const int pages = reader.sheets();
    if (pages < r.page)
        throw ConvertError("the printout has " + std::to_string(pages) + (pages == 1 ? " page" : " pages") +
                           "; there is no page " + std::to_string(r.page));
    write(png);
}

// A fault of the input, named after it.
ConvertError inputError(const ConvertRequest& r, const ConvertError& e) {
    return ConvertError((r.input == "-" ? std::string("standard input") : r.input) + ": " + e.what());
}

}  // namespace

std::string convertBytes(const ConvertRequest& r, const std::string& input) {
    if (r.from == Form::txt) {
        bool given = false;
        return pictureBytes(readTextPicture(r, [&] { return std::exchange(given, true) ? std::string_view() : input; }));
    }
    if (r.from == Form::prn) {
        std::string bytes;
        convertPrintout(r, [&](const Take& take) { take(input); }, [&](std::string_view b) { bytes.append(b); });
        return bytes;
    }
    const Document page = pictureFromBytes(input);
    const PictureLook look{r.full, r.light};
    if (r.to == Form::txt) return pictureToText(page, r.full);
    if (r.to == Form::png) return picturePng(page, look, r.font, r.scale);
    if (r.to == Form::svg) return pictureSvg(page, look);
    return picturePdf(page, look, r.paper);
}

void convert(const ConvertRequest& r) {
    Input input(r.input);
    if (r.from == Form::prn) {
        Output output(r.output);
        try {
            convertPrintout(
                r,
                [&](const Take& take) {
                    for (std::string_view piece = input.read(textPieceSize); !piece.empty();
                         piece = input.read(textPieceSize))
                        take(piece);
                },
                [&](std::string_view bytes) { output.write(bytes); });
        } catch (const FileError&) {
            throw;
        } catch (const ConvertError& e) {
            throw inputError(r, e);
        }
        output.commit();
        return;
    }
    std::string bytes;
    try {
        if (r.from == Form::txt)
            bytes = pictureBytes(readTextPicture(r, [&] { return input.read(textPieceSize); }));
        else bytes = convertBytes(r, readPictureFile(r, input));
    } catch (const ConvertError& e) {
        throw inputError(r, e);
    }
    if (r.to == Form::img && r.output != "-" && !isDevice(r.output)) {
        try {
            writePicture(r.output, pictureFromBytes(bytes));
        } catch (const ServiceFailure& failure) {
            throw ConvertError("cannot write " + r.output + " (" + failure.what() + ")");
        }
        return;
    }
    Output output(r.output);
    output.write(bytes);
    output.commit();
}
