/*
 * Tests the converter's command-line parsing. parseCommandLine finds the forms from file
 * extensions or from options, and it throws UsageError with an exact message for any request it
 * cannot do. With --to and several inputs, requestFor builds one request for each input, with an
 * output written beside it, and checks each input on its own.
 */
#include <gtest/gtest.h>

#include "convert/command_line.h"

namespace {

// Gives the UsageError message, or an empty string when parsing succeeds, so a case that should
// fail shows up as a mismatch with "". Any other exception is not caught.
std::string refusal(const std::vector<std::string>& arguments) {
    try {
        parseCommandLine(arguments);
    } catch (const UsageError& e) {
        return e.what();
    }
    return "";
}

TEST(ConvertCommandLine, FormsFollowFromExtensionsOrOptions) {
    struct Case {
        std::vector<std::string> arguments;
        Form from, to;
    } cases[] = {
        {{"PIC.IMG", "pic.txt"}, Form::img, Form::txt},
        {{"pic.img", "out.PNG"}, Form::img, Form::png},
        {{"a.b/PIC.Img", "x.pdf"}, Form::img, Form::pdf},
        {{"notes.TXT", "NOTES.IMG"}, Form::txt, Form::img},
        {{"PRINTER.PRN", "p.pdf"}, Form::prn, Form::pdf},
        {{"--printout", "lp0", "p.png"}, Form::prn, Form::png},
        {{"--from", "img", "-", "--to", "TXT", "-"}, Form::img, Form::txt},
        {{"--from", "txt", "-", "out.img"}, Form::txt, Form::img},
    };
    // Extensions match in any letter case, a dot in a folder name such as "a.b/" is ignored,
    // --printout makes an input a printout whatever its name, and form names after --from and --to
    // take any letter case.
    for (const Case& c : cases) {
        const ConvertRequest r = parseCommandLine(c.arguments).request;
        EXPECT_EQ(r.from, c.from) << c.arguments[0];
        EXPECT_EQ(r.to, c.to) << c.arguments[0];
    }
    // --help wins even after a name.
    EXPECT_EQ(parseCommandLine({"x", "--help"}).action, CommandLine::Action::help);
    EXPECT_EQ(parseCommandLine({"--version"}).action, CommandLine::Action::version);
    const ConvertRequest r = parseCommandLine({"--replace", "·", "--crop", "a.txt", "b.img"}).request;
    // The replacement is stored as a char32_t, so it is one Unicode character.
    EXPECT_EQ(r.replacement, U'·');
    EXPECT_TRUE(r.crop);
    const ConvertRequest old = parseCommandLine({"--strict", "--encoding", "CP437", "a.txt", "b.img"}).request;
    EXPECT_TRUE(old.strict);
    // The encoding name is matched in any letter case.
    EXPECT_EQ(old.encoding, TextEncoding::cp437);
}

TEST(ConvertCommandLine, RefusesWhatItCannotDo) {
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        {{"a.img"}, "give an input and an output name (see --help)"},
        {{"-", "b.txt"}, "say the form of standard input with --from"},
        {{"a.img", "-"}, "say the form of standard output with --to"},
        {{"a.doc", "b.txt"}, "cannot tell the form of a.doc from its name: use --from"},
        {{"a.txt", "b.pdf"}, "cannot convert txt to pdf (see --help)"},
        {{"a.img", "b.prn"}, "cannot convert img to prn (see --help)"},
        {{"--from", "gif", "a", "b.txt"}, "--from takes txt, img, png, pdf, svg or prn, not \"gif\""},
        {{"--scale", "9", "a.img", "b.png"}, "--scale takes a number from 1 to 8, not \"9\""},
        {{"--page", "x", "a.prn", "b.png"}, "--page takes a number from 1 to 9999, not \"x\""},
        {{"--replace", "ab", "a.txt", "b.img"}, "--replace takes one character of code page 437, not \"ab\""},
        {{"--replace", "╭", "a.txt", "b.img"}, "--replace takes one character of code page 437, not \"╭\""},
        {{"--font", "topaz", "a.img", "b.png"}, "--font takes 80x25, 80x50 or terminus, not \"topaz\""},
        {{"--light", "a.img", "b.txt"}, "--light applies only to a picture's PNG, PDF or SVG"},
        {{"--crop", "a.img", "b.txt"}, "--crop applies only to text read into a picture"},
        {{"--strict", "a.img", "b.txt"}, "--strict applies only to text read into a picture"},
        {{"--encoding", "latin1", "a.txt", "b.img"}, "--encoding takes utf-8 or cp437, not \"latin1\""},
        {{"--page", "2", "a.prn", "b.pdf"}, "--page applies only to a printout's PNG"},
        {{"--full", "a.prn", "b.pdf"}, "--full applies only to a picture's text or images"},
        {{"--printout", "--from", "txt", "a", "b.img"}, "--printout and --from txt disagree"},
        {{"--bold", "a.img", "b.png"}, "unknown option --bold (see --help)"},
        {{"a.img", "b.png", "--scale"}, "--scale needs a value"},
    };
    // Each message is streamed with the failure, so a failing case names itself.
    for (const Case& c : cases) EXPECT_EQ(refusal(c.arguments), c.message) << c.message;
}

TEST(ConvertCommandLine, SeveralInputsWithToEachGoBesideThemselves) {
    struct Case {
        std::vector<std::string> arguments;
        std::vector<std::string> outputs;  // one for each input; none for IN OUT
    } cases[] = {
        {{"--to", "pdf", "FLOW.IMG"}, {"FLOW.PDF"}},
        {{"--from", "img", "--to", "svg", "a.img", "pics/B.Img", "c"}, {"a.svg", "pics/B.svg", "c.svg"}},
        {{"--from", "txt", "--to", "img", "notes.txt", "old.v2/DIAGRAM", "x"},
         {"notes.img", "old.v2/DIAGRAM.img", "x.img"}},
        {{"--to", "pdf", "a.img", "b.IMG"}, {"a.pdf", "b.PDF"}},  // b.IMG is no PDF: an input
        {{"--to", "txt", "a.img", "out"}, {}},                   // IN OUT, as before
        {{"--to", "txt", "a.img", "out.txt"}, {}},
        {{"--from", "img", "--to", "pdf", "-", "-"}, {}},
    };
    // In these cases, two names are input and output unless the second has an extension naming a
    // form other than --to. A derived output takes an upper-case extension only when the input's
    // extension is all upper case, and a name with no extension gets one added.
    for (const Case& c : cases) {
        const CommandLine line = parseCommandLine(c.arguments);
        // ASSERT stops the case before inputs is indexed past its end.
        ASSERT_EQ(line.inputs.size(), c.outputs.size()) << c.arguments.back();
        for (std::size_t i = 0; i < c.outputs.size(); ++i)
            EXPECT_EQ(requestFor(line, line.inputs[i]).output, c.outputs[i]);
    }
    // Each input is checked on its own: a failure names it, the others go on.
    const CommandLine line = parseCommandLine({"--to", "png", "--font", "terminus", "A.IMG", "P.PRN", "-", "x.doc"});
    EXPECT_EQ(requestFor(line, "A.IMG").font, "terminus");
    struct Refusal {
        std::string input, message;
    } refusals[] = {
        {"P.PRN", "--font applies only to a picture's PNG"},
        {"-", "standard input cannot be one of several inputs"},
        {"x.doc", "cannot tell the form of x.doc from its name: use --from"},
    };
    for (const Refusal& r : refusals) {
        try {
            requestFor(line, r.input);
            // Reached only when requestFor does not throw for an input that must be refused.
            ADD_FAILURE() << r.input;
        } catch (const UsageError& e) {
            EXPECT_EQ(std::string(e.what()), r.message);
        }
    }
    const CommandLine forced = parseCommandLine({"--from", "txt", "--to", "img", "NOTES.IMG"});
    // With the same form in and out, the derived output name is NOTES.IMG, the input itself.
    EXPECT_THROW(requestFor(forced, "NOTES.IMG"), UsageError);  // would write over itself
}

}  // namespace
