#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "convert/picture_vector.h"
#include "core/picture_text.h"

// The forms a file can take for the converter.
enum class Form { img, txt, png, pdf, prn, svg };

// One run of vellora-convert, as the command line asks for it.
struct ConvertRequest {
    std::string input;   // a name, or "-" for standard input
    std::string output;  // a name, or "-" for standard output
    Form from = Form::img;
    Form to = Form::txt;
    bool full = false;   // the whole page instead of the used area / trimmed text
    bool light = false;  // black on white instead of light grey on black
    bool crop = false;   // import: cut what does not fit instead of refusing it
    std::optional<char32_t> replacement;  // import: stands for characters the code page lacks
    bool strict = false;                  // import: refuse look-alikes (╭ for ┌) instead of taking them
    TextEncoding encoding = TextEncoding::utf8;  // import: UTF-8 (or UTF-16 with its mark), or code page 437
    std::string font = "80x25";           // picture PNG: the cell font
    int scale = 1;                        // PNG: pixels per pixel
    int page = 1;                         // printout PNG: which page
    Paper paper = Paper::none;            // picture PDF: the sheet it is put on
};

// What the command line asks for: a conversion, the usage text or the version.
struct CommandLine {
    enum class Action { convert, help, version } action = Action::convert;
    ConvertRequest request;
    // Several inputs (or one, with --to and no output name): each is
    // converted into a file beside it, `request` holding the options.
    std::vector<std::string> inputs;
    std::optional<Form> from;         // for the inputs: the form --from or --printout says
    std::vector<std::string> given;   // the options given, as checked for each input
};

// A command line that cannot be carried out; the text says why in one line.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads the arguments after the program name. Throws UsageError.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

// The conversion of one of the command line's several inputs into a file
// beside it: the same name with the new form's extension (in capitals where
// the old one was). Throws UsageError where it cannot be done.
ConvertRequest requestFor(const CommandLine& line, const std::string& input);

// The name of a form as the options spell it ("txt", "img", ...).
const char* formName(Form form);

// The text shown by --help.
extern const char* const usageText;
