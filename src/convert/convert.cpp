#include "convert/convert.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>

#include "convert/convert_error.h"
#include "convert/picture_vector.h"
#include "core/picture_text.h"
#include "convert/printout_render.h"
#include "platform/disk_files.h"
#include "platform/failure.h"

namespace {

// Takes bytes a piece at a time.
using Take = std::function<void(std::string_view)>;

// A fault reading or writing a file, whose message names the file itself.
struct FileError : ConvertError {
    using ConvertError::ConvertError;
};

// Hands the bytes of the input `name` to `take` in pieces as they are read.
void readPieces(const std::string& name, const Take& take) {
    char piece[1 << 16];
    if (name == "-") {
        while (std::cin.read(piece, sizeof piece) || std::cin.gcount() > 0)
            take(std::string_view(piece, static_cast<std::size_t>(std::cin.gcount())));
        if (std::cin.bad()) throw FileError("cannot read standard input");
        return;
    }
    struct stat st {};
    if (::stat(name.c_str(), &st) != 0) throw FileError("cannot read " + name + ": " + std::strerror(errno));
    if (S_ISDIR(st.st_mode)) throw FileError("cannot read " + name + ": it is a directory");
    std::ifstream in(name, std::ios::binary);
    if (!in) throw FileError("cannot read " + name + ": " + std::strerror(errno));
    while (in.read(piece, sizeof piece) || in.gcount() > 0)
        take(std::string_view(piece, static_cast<std::size_t>(in.gcount())));
    if (in.bad()) throw FileError("cannot read " + name);
}

std::string readInput(const std::string& name) {
    std::string bytes;
    readPieces(name, [&](std::string_view piece) { bytes.append(piece); });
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
    auto writer = files.openForWriting(name);
    for (int n = 1; n <= Document::lineCount; ++n) writer->writeRecord(n, page.line(n));
    writer->commit();
}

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
            file_ = DiskFiles().openWholeFile(name);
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
            while (!bytes.empty()) {
                const ssize_t put = ::write(device_, bytes.data(), bytes.size());
                if (put < 0 && errno == EINTR) continue;
                if (put <= 0) throw FileError("cannot write " + name_ + ": " + std::strerror(errno));
                bytes.remove_prefix(static_cast<std::size_t>(put));
            }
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
    if (r.from == Form::prn) {
        std::string bytes;
        convertPrintout(r, [&](const Take& take) { take(input); }, [&](std::string_view b) { bytes.append(b); });
        return bytes;
    }
    if (r.from == Form::txt) {
        try {
            return pictureBytes(textToPicture(input, {r.replacement, r.crop}));
        } catch (const PictureTextError& e) {
            throw ConvertError(e.what());
        }
    }
    const Document page = pictureFromBytes(input);
    const PictureLook look{r.full, r.light};
    if (r.to == Form::txt) return pictureToText(page, r.full);
    if (r.to == Form::png) return picturePng(page, look, r.font, r.scale);
    if (r.to == Form::svg) return pictureSvg(page, look);
    return picturePdf(page, look, r.paper);
}

void convert(const ConvertRequest& r) {
    if (r.from == Form::prn) {
        Output output(r.output);
        try {
            convertPrintout(r, [&](const Take& take) { readPieces(r.input, take); },
                            [&](std::string_view bytes) { output.write(bytes); });
        } catch (const FileError&) {
            throw;
        } catch (const ConvertError& e) {
            throw inputError(r, e);
        }
        output.commit();
        return;
    }
    const std::string input = readInput(r.input);
    std::string bytes;
    try {
        bytes = convertBytes(r, input);
    } catch (const ConvertError& e) {
        throw inputError(r, e);
    }
    if (r.to == Form::img && r.output != "-" && !isDevice(r.output)) {
        try {
            writePicture(r.output, pictureFromBytes(bytes));
        } catch (const ServiceFailure& failure) {
            throw FileError("cannot write " + r.output + " (" + failure.what() + ")");
        }
        return;
    }
    Output output(r.output);
    output.write(bytes);
    output.commit();
}
