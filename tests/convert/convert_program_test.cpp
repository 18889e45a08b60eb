// Runs the real vellora-convert program on files in a directory of its own.
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "convert/convert_each.h"
#include "support/read_file.h"
#include "support/scratch_directory.h"

namespace fs = std::filesystem;

namespace {

const std::string ESC = "\x1b";

// A decoded PNG whose pixels can be asked whether they carry ink.
class Image {
public:
    explicit Image(const fs::path& png) : surface_(cairo_image_surface_create_from_png(png.c_str()), cairo_surface_destroy) {}
    bool ok() const { return cairo_surface_status(surface_.get()) == CAIRO_STATUS_SUCCESS; }
    int width() const { return cairo_image_surface_get_width(surface_.get()); }
    int height() const { return cairo_image_surface_get_height(surface_.get()); }
    // Brightness 0-255 of the pixel at (x, y).
    int level(int x, int y) const {
        const auto* row = cairo_image_surface_get_data(surface_.get()) + y * cairo_image_surface_get_stride(surface_.get());
        const std::uint32_t pixel = reinterpret_cast<const std::uint32_t*>(row)[x];
        return static_cast<int>(((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF)) / 3;
    }
    // Whether every pixel from x0 to x1 on row y is brighter (or darker) than half.
    bool rowLit(int y, int x0, int x1, bool dark = false) const {
        for (int x = x0; x <= x1; ++x)
            if ((level(x, y) > 60) == dark) return false;
        return true;
    }
    bool anyRowLit(int y0, int y1, int x0, int x1, bool dark = false) const {
        for (int y = y0; y <= y1; ++y)
            if (rowLit(y, x0, x1, dark)) return true;
        return false;
    }
    bool areaLit(int x0, int y0, int x1, int y1, bool dark = false) const {
        for (int y = y0; y <= y1; ++y)
            if (!rowLit(y, x0, x1, dark)) return false;
        return true;
    }
    // Dark pixels in a rectangle, and the columns from the first to the last of them.
    int ink(int x0, int y0, int x1, int y1) const {
        int count = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) count += level(x, y) < 128;
        return count;
    }
    struct Box {
        int left = -1, top = -1, right = -1, bottom = -1;
    };
    // The smallest rectangle holding every dark pixel.
    Box inkBox() const {
        Box box;
        for (int y = 0; y < height(); ++y)
            for (int x = 0; x < width(); ++x)
                if (level(x, y) < 128) {
                    if (box.left < 0 || x < box.left) box.left = x;
                    if (box.top < 0) box.top = y;
                    box.right = std::max(box.right, x);
                    box.bottom = y;
                }
        return box;
    }
    int inkWidth(int x0, int y0, int x1, int y1) const {
        int first = -1, last = -1;
        for (int x = x0; x <= x1; ++x)
            for (int y = y0; y <= y1; ++y)
                if (level(x, y) < 128) {
                    if (first < 0) first = x;
                    last = x;
                }
        return first < 0 ? 0 : last - first + 1;
    }

private:
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
};

class ConvertProgram : public testing::Test {
protected:
    static void writeFile(const std::string& name, const std::string& bytes) {
        std::ofstream(name, std::ios::binary) << bytes;
    }
    // Runs the program with `arguments` (shell words); its standard error is kept in `errors`.
    int run(const std::string& arguments) {
        const int status = std::system((std::string(VELLORA_CONVERT_BINARY) + " " + arguments + " 2>errors.log").c_str());
        errors = readFile("errors.log");
        fs::remove("errors.log");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    static std::size_t entries() {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator("."), fs::directory_iterator()));
    }
    // A picture file made by the program itself from UTF-8 lines.
    void writePicture(const std::string& name, const std::vector<std::string>& lines) {
        std::string text;
        for (const auto& l : lines) text += l + "\n";
        writeFile("picture.txt", text);
        ASSERT_EQ(run("picture.txt " + name), 0) << errors;
        fs::remove("picture.txt");
    }
    // pdftoppm's rendering of page `page` of a PDF at 144 pixels an inch (a point is two pixels).
    static Image renderPdf(const std::string& pdf, int page = 1) {
        const std::string command = "pdftoppm -r 144 -png -singlefile -f " + std::to_string(page) + " -l " +
                                    std::to_string(page) + " " + pdf + " rendered";
        EXPECT_EQ(std::system(command.c_str()), 0);
        return Image("rendered.png");
    }
    // rsvg-convert's rendering of an SVG at 144 pixels an inch, as renderPdf.
    static Image renderSvg(const std::string& svg) {
        EXPECT_EQ(std::system(("rsvg-convert -d 144 -p 144 " + svg + " -o rendered.png").c_str()), 0);
        return Image("rendered.png");
    }
    static std::string shell(const std::string& command) {
        std::string out;
        if (FILE* pipe = popen(command.c_str(), "r")) {
            char buffer[4096];
            while (std::size_t got = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, got);
            pclose(pipe);
        }
        return out;
    }

    ScratchDirectory scratch_{"vellora-convert-"};
    std::string errors;
};

TEST_F(ConvertProgram, EveryFaultIsOneLineAndLeavesNoOutput) {
    writeFile("bad.txt", "ok\nno ╭ here\n漢\n");
    writeFile("good.txt", "fine\n");
    writeFile("note.prn", "not a printout");
    writeFile("one.prn", ESC + "Bx\r\n" + ESC + "A");
    writeFile("long.prn", ESC + "0" + std::string(1000, '\x0c') + "x");
    struct Case {
        std::string arguments, output;
        int status;
        std::string message;
    } cases[] = {
        {"missing.txt out.IMG", "out.IMG", 1, "cannot read missing.txt: No such file or directory"},
        {"--strict bad.txt out.IMG", "out.IMG", 1, "bad.txt: line 2, column 4: \"╭\" (U+256D) has no code-page-437 glyph"},
        {"bad.txt out.IMG", "out.IMG", 1, "bad.txt: line 3, column 1: \"漢\" (U+6F22) has no code-page-437 glyph"},
        {"good.txt nowhere/out.IMG", "nowhere/out.IMG", 1, "cannot write nowhere/out.IMG"},
        {"note.prn out.pdf", "out.pdf", 1, "note.prn: not a printout"},
        {"--page 2 one.prn out.png", "out.png", 1, "one.prn: the printout has 1 page; there is no page 2"},
        {"--bold good.txt out.IMG", "out.IMG", 2, "unknown option --bold"},
        {". out.txt --from img", "out.txt", 1, "cannot read .: it is a directory"},
        {"long.prn out.pdf", "out.pdf", 1, "long.prn: the printout runs on past 1000 sheets"},
        {"missing.prn out.pdf", "out.pdf", 1, "cannot read missing.prn: No such file or directory"},
    };
    for (const Case& c : cases) {
        const std::size_t before = entries();
        EXPECT_EQ(run(c.arguments), c.status) << c.arguments;
        EXPECT_EQ(errors.rfind("vellora-convert: " + c.message, 0), 0u) << errors;
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
        EXPECT_FALSE(fs::exists(c.output)) << c.arguments;
        EXPECT_EQ(entries(), before) << c.arguments;  // no half-written copy left beside it
    }
    // An OUT that exists stays as it was.
    writeFile("out.IMG", "old");
    EXPECT_EQ(run("bad.txt out.IMG"), 1);
    EXPECT_EQ(readFile("out.IMG"), "old");
    EXPECT_EQ(run("good.txt out.IMG"), 0) << errors;
    EXPECT_EQ(readFile("out.IMG").size(), 7040u);
}

TEST_F(ConvertProgram, ControlCharactersOfANameAreShownEscaped) {
    // A name that would retitle the terminal and turn the line around.
    EXPECT_EQ(run("'\x1b]2;owned\x07\xe2\x80\xaegpj.txt' out.IMG"), 1);
    EXPECT_EQ(errors, "vellora-convert: cannot read \\x1b]2;owned\\x07U+202Egpj.txt: No such file or directory\n");
}

TEST_F(ConvertProgram, AnOutputTheDiskHasNoRoomForStaysAsItWas) {
    writeFile("full.txt", std::string(80, '#') + "\n");
    ASSERT_EQ(run("full.txt FULL.IMG"), 0) << errors;
    writeFile("linked.txt", "old\n");
    ASSERT_EQ(link("linked.txt", "other-name.txt"), 0);  // written in place, so both names see it
    writeFile("alone.txt", "old\n");
    const std::size_t before = entries();
    // A file-size limit of 2 KiB stands in for a full disk: the new text is 7 KiB.
    for (const char* out : {"linked.txt", "alone.txt"}) {
        const std::string command = "ulimit -f 4; exec " + std::string(VELLORA_CONVERT_BINARY) + " --full FULL.IMG " +
                                    out + " 2>errors.log";
        const int status = std::system(command.c_str());
        errors = readFile("errors.log");
        fs::remove("errors.log");
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << out << ": " << status;
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
        EXPECT_EQ(readFile(out), "old\n") << out;
    }
    EXPECT_EQ(readFile("other-name.txt"), "old\n");
    EXPECT_EQ(entries(), before);  // no new copy left behind
}

TEST_F(ConvertProgram, TextImportSaysWhatItTookAsLookalikes) {
    writeFile("box.txt", "╭─╮  ┏━━┓\n╰─╯  ┗━━┛\n");
    EXPECT_EQ(run("box.txt box.IMG"), 0) << errors;
    EXPECT_EQ(errors, "vellora-convert: box.txt: read 12 characters as look-alikes: \"╭\" (U+256D), \"╮\" (U+256E), "
                      "\"┏\" (U+250F), \"━\" (U+2501), \"┓\" (U+2513), ... (--strict refuses them)\n");
    EXPECT_EQ(readFile("box.IMG").substr(0, 9), "\xDA\xC4\xBF  \xC9\xCD\xCD\xBB");
    // An old text of code-page-437 bytes, CR LF and the end mark.
    writeFile("old.txt", "\xC9\xCD\xBB\r\n\xC8\xCD\xBC\r\n\x1A");
    EXPECT_EQ(run("old.txt --encoding cp437 old.IMG"), 0) << errors;
    EXPECT_EQ(errors, "");
    EXPECT_EQ(readFile("old.IMG").substr(80, 4), "\xC8\xCD\xBC ");
}

TEST_F(ConvertProgram, InputsAreReadOnlyAsFarAsAPictureNeeds) {
    // A picture file is at most 7,040 bytes: a longer one's tail is ignored,
    // a shorter one padded with blanks, each said on standard error.
    writeFile("long.IMG", std::string(7040, 'a') + "tail");
    EXPECT_EQ(run("long.IMG long.txt"), 0);
    EXPECT_EQ(errors, "vellora-convert: long.IMG: longer than a picture (7040 bytes); the rest is ignored\n");
    EXPECT_EQ(readFile("long.txt"), [] {
        std::string lines;
        for (int n = 0; n < 88; ++n) lines += std::string(80, 'a') + "\n";
        return lines;
    }());
    writeFile("short.IMG", "xy");
    EXPECT_EQ(run("short.IMG short.txt"), 0);
    EXPECT_EQ(errors, "vellora-convert: short.IMG: 2 bytes, shorter than a picture (7040 bytes): padded with blanks\n");
    EXPECT_EQ(readFile("short.txt"), "xy\n");
    // Inputs that never end: a device as a picture, a text refused at its
    // first fault, a cropped text read no further than line 88.
    EXPECT_EQ(run("--from img /dev/zero --to txt zero.txt"), 0);
    EXPECT_EQ(readFile("zero.txt"), "");
    EXPECT_EQ(run("--from txt /dev/zero zero.IMG"), 1);
    EXPECT_EQ(errors, "vellora-convert: /dev/zero: line 1, column 1: U+0000 null has no code-page-437 glyph "
                      "(--replace C puts C in its place)\n");
    EXPECT_EQ(std::system(("yes '漢 x' | timeout 20 " + std::string(VELLORA_CONVERT_BINARY) +
                           " --from txt --replace '?' - out.IMG 2>errors.log").c_str()), 256);
    EXPECT_EQ(readFile("errors.log"), "vellora-convert: standard input: line 89: a page holds 88 lines (--crop cuts the rest)\n");
    EXPECT_EQ(std::system(("yes '━━ x' | timeout 20 " + std::string(VELLORA_CONVERT_BINARY) +
                           " --from txt --crop - out.IMG 2>errors.log").c_str()), 0);
    EXPECT_EQ(readFile("errors.log").rfind("vellora-convert: standard input: read 176 characters as look-alikes: ", 0), 0u);
    EXPECT_EQ(readFile("out.IMG").substr(87 * 80, 5), "\xCD\xCD x ");
}

TEST_F(ConvertProgram, StandardInputAndOutput) {
    writeFile("in.txt", "┌┐\n└┘\n");
    EXPECT_EQ(run("--from txt - --to img - <in.txt >out.bin"), 0) << errors;
    const std::string picture = readFile("out.bin");
    ASSERT_EQ(picture.size(), 7040u);
    EXPECT_EQ(picture.substr(0, 3), "\xDA\xBF ");
    EXPECT_EQ(run("--from img - --to txt - <out.bin >back.txt"), 0) << errors;
    EXPECT_EQ(readFile("back.txt"), "┌┐\n└┘\n");
    EXPECT_EQ(run("--help >help.txt"), 0);
    EXPECT_NE(readFile("help.txt").find("usage: vellora-convert"), std::string::npos);
}

TEST_F(ConvertProgram, OutputToADeviceOrAPipeIsWrittenDirectly) {
    writeFile("in.txt", "┌┐\n");
    writeFile("one.prn", ESC + "0" + "x\r\n" + ESC + "1");
    // /dev/null stays the device it is, not a file put in its place.
    EXPECT_EQ(run("in.txt /dev/null --to img"), 0) << errors;
    EXPECT_EQ(run("one.prn /dev/null --to pdf"), 0) << errors;
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    // /dev/stdout that is a pipe.
    const std::string convert = VELLORA_CONVERT_BINARY;
    ASSERT_EQ(std::system((convert + " in.txt /dev/stdout --to img | cat >picture.bin").c_str()), 0);
    EXPECT_EQ(readFile("picture.bin").substr(0, 3), "\xDA\xBF ");
    ASSERT_EQ(std::system((convert + " one.prn /dev/stdout --to pdf | cat >printout.pdf").c_str()), 0);
    EXPECT_NE(shell("pdftotext printout.pdf -").find("x"), std::string::npos);
}

TEST_F(ConvertProgram, AFolderOfPicturesGoesOnPastABadOne) {
    writePicture("FLOW.IMG", {"┌──┐", "└──┘"});
    writePicture("box.img", {"[x]"});
    fs::create_directory("BAD.IMG");
    EXPECT_EQ(run("--to pdf FLOW.IMG BAD.IMG box.img"), 1);
    EXPECT_EQ(errors, "vellora-convert: cannot read BAD.IMG: it is a directory\n");  // no progress: not a terminal
    EXPECT_NE(shell("pdfinfo FLOW.PDF").find("Pages:           1"), std::string::npos);
    EXPECT_NE(shell("pdfinfo box.pdf").find("Pages:           1"), std::string::npos);
    EXPECT_FALSE(fs::exists("BAD.PDF"));
    EXPECT_EQ(run("--to txt FLOW.IMG box.img"), 0) << errors;
    EXPECT_EQ(readFile("FLOW.TXT"), "┌──┐\n└──┘\n");
    EXPECT_EQ(readFile("box.txt"), "[x]\n");
    // On a terminal each input is counted on one line, rewritten in place,
    // which a failure's line clears first.
    CommandLine line = parseCommandLine({"--to", "svg", "FLOW.IMG", "BAD.IMG", "box.img"});
    std::ostringstream shown;
    EXPECT_EQ(convertEach(line, shown, true), 1);
    EXPECT_EQ(shown.str(), "\r\x1b[K1/3 FLOW.IMG\r\x1b[K2/3 BAD.IMG\r\x1b[K"
                           "vellora-convert: cannot read BAD.IMG: it is a directory\n"
                           "\r\x1b[K3/3 box.img\r\x1b[K");
    EXPECT_TRUE(fs::exists("FLOW.SVG") && fs::exists("box.svg"));
}

TEST_F(ConvertProgram, PicturePngShowsCellsOfTheOwnFont) {
    writePicture("PIC.IMG", {"──  █", "", "  x"});
    ASSERT_EQ(run("--full PIC.IMG full.png"), 0) << errors;
    const Image full("full.png");
    ASSERT_TRUE(full.ok());
    EXPECT_EQ(full.width(), 80 * 9);
    EXPECT_EQ(full.height(), 88 * 16);
    EXPECT_TRUE(full.anyRowLit(0, 15, 0, 17));      // ─ ─ joined across two cells, the 9th column too
    EXPECT_TRUE(full.areaLit(36, 0, 44, 15));       // █ fills its cell
    EXPECT_TRUE(full.areaLit(18, 0, 35, 15, true)); // the blanks between are black

    ASSERT_EQ(run("PIC.IMG used.png"), 0) << errors;
    const Image used("used.png");
    EXPECT_EQ(used.width(), 6 * 9);    // columns 1-5 and one blank column
    EXPECT_EQ(used.height(), 4 * 16);  // lines 1-3 and one blank line

    ASSERT_EQ(run("--light --scale 2 PIC.IMG light.png"), 0) << errors;
    const Image light("light.png");
    EXPECT_EQ(light.width(), 6 * 9 * 2);
    EXPECT_TRUE(light.areaLit(72, 0, 89, 31, true));  // black block on white
    EXPECT_TRUE(light.areaLit(40, 0, 71, 31));
}

TEST_F(ConvertProgram, PicturePdfAndSvgDrawShapesAndText) {
    writePicture("PIC.IMG", {"──  █  Hello World", "║░"});
    ASSERT_EQ(run("--full PIC.IMG pic.pdf"), 0) << errors;
    EXPECT_NE(shell("pdfinfo pic.pdf").find("Pages:           1"), std::string::npos);
    EXPECT_NE(shell("pdftotext pic.pdf -").find("Hello World"), std::string::npos);
    ASSERT_EQ(run("--full PIC.IMG pic.svg"), 0) << errors;
    for (const std::string form : {"pdf", "svg"}) {
        const Image page = form == "pdf" ? renderPdf("pic.pdf") : renderSvg("pic.svg");
        ASSERT_TRUE(page.ok()) << form;
        EXPECT_EQ(page.width(), 80 * 12) << form;  // 6-point cells
        EXPECT_EQ(page.height(), 88 * 24) << form;
        EXPECT_TRUE(page.anyRowLit(0, 23, 0, 23)) << form;  // ─ ─ without a seam
        EXPECT_TRUE(page.areaLit(48, 0, 59, 23)) << form;   // █ fills its cell
        EXPECT_TRUE(page.areaLit(24, 0, 47, 23, true)) << form;
        // ║ is two rails with black between them; ░ lights about a quarter of its cell.
        EXPECT_FALSE(page.anyRowLit(24, 47, 3, 9, true) || page.anyRowLit(24, 47, 3, 9)) << form;
        const int shade = 12 * 24 - page.ink(12, 24, 23, 47);
        EXPECT_GT(shade, 12 * 24 / 6) << form;
        EXPECT_LT(shade, 12 * 24 / 3) << form;
        // "Hello" is drawn in its cells, 7 to 11 of line 1.
        EXPECT_GT(12 * 24 * 5 - page.ink(7 * 12, 0, 12 * 12 - 1, 23), 100) << form;
    }
    ASSERT_EQ(run("--light PIC.IMG light.pdf"), 0) << errors;
    ASSERT_EQ(run("--light PIC.IMG light.svg"), 0) << errors;
    for (const std::string form : {"pdf", "svg"}) {
        const Image light = form == "pdf" ? renderPdf("light.pdf") : renderSvg("light.svg");
        EXPECT_EQ(light.width(), 19 * 12);  // the used area and a blank cell around it
        EXPECT_TRUE(light.areaLit(0, 0, 5, 5));  // the border cell is white paper
    }
}

TEST_F(ConvertProgram, AccentsOnTheFirstLineKeepTheirTops) {
    // The same accented capitals on the first line and on the second: the
    // first must show as much ink as the second, nothing cut at the top edge.
    const std::string accents = "ÉÅÄÖÜÑ";
    const std::string accentCodes = "\x90\x8F\x8E\x99\x9A\xA5";
    writePicture("ONE.IMG", {accents, "", "", "x"});
    writePicture("TWO.IMG", {"", accents, "", "x"});
    struct Case {
        std::string form;
        int lineHeight;  // pixels
    } cases[] = {{"pdf", 24}, {"svg", 24}};
    for (const Case& c : cases) {
        ASSERT_EQ(run("--full --light ONE.IMG one." + c.form), 0) << errors;
        ASSERT_EQ(run("--full --light TWO.IMG two." + c.form), 0) << errors;
        const Image one = c.form == "pdf" ? renderPdf("one.pdf") : renderSvg("one.svg");
        const Image two = c.form == "pdf" ? renderPdf("two.pdf") : renderSvg("two.svg");
        const int first = one.ink(0, 0, 6 * 12, c.lineHeight - 1);
        const int second = two.ink(0, 0, 6 * 12, 2 * c.lineHeight - 1);
        EXPECT_GT(first, 100) << c.form;
        EXPECT_NEAR(first, second, second / 50) << c.form;
    }
    // A printout: line 1 of each sheet, against line 2.
    writeFile("lines.prn", ESC + "0" + accentCodes + "\r\n\x0c\r\n" + accentCodes + "\r\n" + ESC + "1");
    ASSERT_EQ(run("lines.prn one.png"), 0) << errors;
    ASSERT_EQ(run("--page 2 lines.prn two.png"), 0) << errors;
    const int first = Image("one.png").ink(30, 0, 30 + 60, 14);
    const int second = Image("two.png").ink(30, 0, 30 + 60, 29);
    EXPECT_GT(first, 50);
    EXPECT_NEAR(first, second, second / 50);
}

TEST_F(ConvertProgram, PaperPutsThePictureOnASheetCentred) {
    writePicture("SMALL.IMG", {"", " █████"});
    writeFile("corners.txt", "█" + std::string(78, ' ') + "█" + std::string(87, '\n') + "█" + std::string(78, ' ') + "█\n");
    ASSERT_EQ(run("corners.txt FULL.IMG"), 0) << errors;
    struct Case {
        std::string paper, size;
        int width, height;  // points, as pixels at 72 an inch
    } cases[] = {{"letter", "612 x 792 pts (letter)", 612, 792}, {"a4", "595.276 x 841.89 pts (A4)", 595, 842}};
    for (const Case& c : cases) {
        ASSERT_EQ(run("--light --paper " + c.paper + " SMALL.IMG small.pdf"), 0) << errors;
        EXPECT_NE(shell("pdfinfo small.pdf").find("Page size:       " + c.size), std::string::npos) << c.paper;
        ASSERT_EQ(std::system("pdftoppm -r 72 -png -singlefile small.pdf sheet"), 0);
        const Image small("sheet.png");
        EXPECT_NEAR(small.width(), c.width, 1) << c.paper;
        EXPECT_NEAR(small.height(), c.height, 1) << c.paper;
        // Five blocks of 6 x 12 points (with a blank cell around them), at their
        // own size, in the middle of the sheet.
        const Image::Box blocks = small.inkBox();
        EXPECT_NEAR(blocks.right - blocks.left + 1, 30, 1) << c.paper;
        EXPECT_NEAR(blocks.bottom - blocks.top + 1, 12, 1) << c.paper;
        EXPECT_NEAR(blocks.left, small.width() - 1 - blocks.right, 1) << c.paper;
        EXPECT_NEAR(blocks.top, small.height() - 1 - blocks.bottom, 1) << c.paper;
        // The whole page, taller than the sheet, made smaller to fit inside half-inch margins.
        ASSERT_EQ(run("--light --full --paper " + c.paper + " FULL.IMG full.pdf"), 0) << errors;
        ASSERT_EQ(std::system("pdftoppm -r 72 -png -singlefile full.pdf sheet"), 0);
        const Image::Box page = Image("sheet.png").inkBox();
        EXPECT_NEAR(page.top, 36, 1) << c.paper;
        EXPECT_NEAR(page.bottom, c.height - 37, 1) << c.paper;
        EXPECT_NEAR(page.left, c.width - 1 - page.right, 1) << c.paper;
        EXPECT_NEAR(static_cast<double>(page.right - page.left + 1) / (page.bottom - page.top + 1), 480.0 / 1056, 0.01);
    }
    // Without --paper the page is the picture's own size.
    ASSERT_EQ(run("--light SMALL.IMG own.pdf"), 0) << errors;
    EXPECT_NE(shell("pdfinfo own.pdf").find("Page size:       42 x 36 pts"), std::string::npos);
}

TEST_F(ConvertProgram, PrintoutShowsEveryEffect) {
    // Four lines of the same letters: plain, bold, double width, underlined;
    // then a second printout.
    const std::string letters = "HHHH";
    writeFile("PRINTER.PRN", ESC + "B" + letters + "\r\n" + ESC + "!" + letters + ESC + "\"" + "\r\n" + "\x0e" + letters +
                                 "\x0f" + "\r\n" + ESC + "X" + letters + ESC + "Y" + "\r\n" + ESC + "i1" + "slant" +
                                 ESC + "i0" + "\r\n" + ESC + "A" + ESC + "0" + "second printout\r\n" + ESC + "1");
    ASSERT_EQ(run("PRINTER.PRN out.pdf"), 0) << errors;
    EXPECT_NE(shell("pdfinfo out.pdf").find("Pages:           2"), std::string::npos);
    const std::string text = shell("pdftotext out.pdf -");
    EXPECT_NE(text.find("HHHH"), std::string::npos);
    EXPECT_NE(text.find("slant"), std::string::npos);
    EXPECT_NE(text.find("second printout"), std::string::npos);

    ASSERT_EQ(run("PRINTER.PRN out.png"), 0) << errors;
    const Image sheet("out.png");
    ASSERT_TRUE(sheet.ok());
    EXPECT_EQ(sheet.width(), 1020);  // 8.5 x 11 inches at 120 pixels an inch
    EXPECT_EQ(sheet.height(), 1320);
    // Lines of 1/8 inch are 15 pixels; the text starts a quarter inch (30 pixels) in.
    auto lineInk = [&](int line) { return sheet.ink(30, line * 15, 30 + 96, line * 15 + 13); };
    auto lineWidth = [&](int line) { return sheet.inkWidth(30, line * 15, 30 + 120, line * 15 + 13); };
    ASSERT_GT(lineInk(0), 50);
    EXPECT_GT(lineInk(1), lineInk(0) * 5 / 4);  // bold strokes are wider
    EXPECT_NEAR(lineWidth(2), 2 * lineWidth(0), lineWidth(0) / 5);  // double width twice as wide
    EXPECT_TRUE(sheet.rowLit(4 * 15 - 1, 30, 30 + 47, true));  // the underline row under all four letters
    EXPECT_FALSE(sheet.rowLit(1 * 15 - 1, 30, 30 + 47, true));
    ASSERT_EQ(run("--page 2 PRINTER.PRN second.png"), 0) << errors;
    EXPECT_GT(Image("second.png").ink(30, 0, 30 + 180, 14), 50);
}

TEST_F(ConvertProgram, EpsonPrintoutOfAnotherProgramShowsItsTextWithoutCodes) {
    // Bold, condensed and underlined words, a bit image and a character
    // table command between them: only the words are printed.
    writeFile("other.prn", ESC + "@" + ESC + "E" + "Heading" + ESC + "F" + "\r\n" + ESC + "K" + "\x02" +
                               std::string(1, '\0') + "\xff\x41" + "\x0f" + "small print" + "\x12" + ESC + "t" +
                               "\x01" + ESC + "-1" + "end" + ESC + "-0" + "\r\n\x0c");
    ASSERT_EQ(run("other.prn other.pdf"), 0) << errors;
    const std::string text = shell("pdftotext -layout other.pdf -");
    EXPECT_NE(text.find("Heading"), std::string::npos) << text;
    EXPECT_NE(text.find("small print"), std::string::npos) << text;
    EXPECT_EQ(text.find("←"), std::string::npos) << text;
    EXPECT_EQ(text.find("☼"), std::string::npos) << text;
    EXPECT_EQ(text.find("-1"), std::string::npos) << text;
}

TEST_F(ConvertProgram, PrintoutBoxLinesJoinAcrossLines) {
    // ┌─┐ over │ │ at 1/8 inch: the vertical strokes run on from one line into the next.
    const std::string g = ESC + "#";
    const std::string back = ESC + "$";
    writeFile("box.prn", ESC + "B" + g + "\xB8" + back + g + "\xB5" + back + g + "\xB9" + back + "\r\n" + g + "\xB6" +
                             back + " " + g + "\xB6" + back + "\r\n" + ESC + "A");
    ASSERT_EQ(run("box.prn box.pdf"), 0) << errors;
    const Image page = renderPdf("box.pdf");
    // Column 1's middle is 0.3 inch in (43 pixels at 144); lines are 18 pixels.
    bool joined = true;
    for (int y = 9; y < 36; ++y) joined = joined && page.level(43, y) < 128;
    EXPECT_TRUE(joined);
    EXPECT_TRUE(page.rowLit(9, 43, 43 + 2 * 14, true));  // ─ joined to both corners
}

}  // namespace
