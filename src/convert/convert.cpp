#include "convert/convert.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <sys/stat.h>

#include "convert/convert_error.h"
#include "convert/picture_vector.h"
#include "core/picture_text.h"
#include "convert/printout_render.h"
#include "platform/disk_files.h"
#include "platform/failure.h"

namespace {

std::string readInput(const std::string& name) {
    if (name == "-") {
        std::ostringstream all;
        all << std::cin.rdbuf();
        if (std::cin.bad()) throw ConvertError("cannot read standard input");
        return all.str();
    }
    struct stat st {};
    if (::stat(name.c_str(), &st) != 0) throw ConvertError("cannot read " + name + ": " + std::strerror(errno));
    if (S_ISDIR(st.st_mode)) throw ConvertError("cannot read " + name + ": it is a directory");
    std::ifstream in(name, std::ios::binary);
    if (!in) throw ConvertError("cannot read " + name + ": " + std::strerror(errno));
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) throw ConvertError("cannot read " + name);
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

}  // namespace

std::string convertBytes(const ConvertRequest& r, const std::string& input) {
    if (r.from == Form::txt) {
        try {
            return pictureBytes(textToPicture(input, {r.replacement, r.crop}));
        } catch (const PictureTextError& e) {
            throw ConvertError(e.what());
        }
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
    if (r.to == Form::svg) return pictureSvg(page, look);
    return picturePdf(page, look, r.paper);
}

void convert(const ConvertRequest& r) {
    const std::string input = readInput(r.input);
    std::string output;
    try {
        output = convertBytes(r, input);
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
