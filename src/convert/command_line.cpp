/*
 * Reads the converter's command line into a ConvertRequest. parseCommandLine walks the arguments
 * once, recording every option spelling in `given`. It ends in one of two ways. For a single IN
 * OUT pair, settle works out the forms from the options or the extensions, refuses pairs it cannot
 * convert, and checks the options against them. For several inputs, parsing stops before settle;
 * requestFor later names each output and settles each input with the same stored forms and
 * options.
 */
#include "convert/command_line.h"

#include <algorithm>
#include <cctype>

#include "platform/cp437.h"

const char* const usageText =
    "usage: vellora-convert [options] IN OUT\n"
    "       vellora-convert --to FORM [options] IN...   each IN into a file beside it\n"
    "\n"
    "  picture.IMG  -> .txt             the picture as UTF-8 text\n"
    "  picture.IMG  -> .png .pdf .svg   the picture as an image, a one-page PDF or an SVG\n"
    "  text.txt     -> .IMG             UTF-8 text, ASCII art or box drawings into a picture\n"
    "  PRINTER.PRN  -> .pdf .png        a printout as the printed pages would look\n"
    "\n"
    "The forms follow from the extensions; \"-\" is standard input or output.\n"
    "  --from FORM, --to FORM   txt, img, png, pdf, svg or prn, where no extension says it\n"
    "  --printout               IN is a printout whatever its name\n"
    "  --full                   text: all 88 lines of 80 columns; images: the whole page\n"
    "  --light                  images: black on white\n"
    "  --paper letter|a4        picture PDF: on a sheet of that size, centred\n"
    "  --crop                   import: cut lines past column 80 and line 88\n"
    "  --replace C              import: C in place of characters code page 437 lacks\n"
    "  --strict                 import: refuse look-alikes such as ╭ or ━ instead of\n"
    "                           reading them as the code page's own lines and signs\n"
    "  --encoding cp437         import: a text of code-page-437 bytes (old DOS texts)\n"
    "  --font NAME              picture PNG: 80x25 (default), 80x50 or terminus\n"
    "  --scale N                PNG: N times the pixels (1 to 8)\n"
    "  --page N                 printout PNG: page N (default 1)\n"
    "  --help, --version\n";

namespace {

// Takes a copy so it can lower the case, so "PNG" and "png" both name Form::png.
std::optional<Form> formNamed(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    for (Form form : {Form::img, Form::txt, Form::png, Form::pdf, Form::prn, Form::svg})
        if (name == formName(form)) return form;
    return std::nullopt;
}

// The form a file name's extension says, if any.
std::optional<Form> formOfName(const std::string& name) {
    const auto dot = name.rfind('.');
    // A slash after the last dot means the dot belongs to a directory: "pics.d/page" has no
    // extension and gives nothing.
    if (dot == std::string::npos || name.find('/', dot) != std::string::npos) return std::nullopt;
    return formNamed(name.substr(dot + 1));
}

int numberOption(const std::string& option, const std::string& value, int low, int high) {
    std::size_t used = 0;
    int number = 0;
    try {
        // `used` counts the characters stoi read, so "3x" reads 3 with used 1 and is refused
        // below. A value stoi cannot read at all, or one too large for an int, throws; `used` 0
        // then refuses it too.
        number = std::stoi(value, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != value.size() || value.empty() || number < low || number > high)
        throw UsageError(option + " takes a number from " + std::to_string(low) + " to " + std::to_string(high) +
                         ", not \"" + value + "\"");
    return number;
}

char32_t replacementCharacter(const std::string& value) {
    std::string codes;
    try {
        // A character code page 437 lacks makes fromUtf8 throw. Text of more than one character
        // gives more than one byte and is refused below.
        codes = cp437::fromUtf8(value);
    } catch (const std::invalid_argument&) {
        throw UsageError("--replace takes one character of code page 437, not \"" + value + "\"");
    }
    if (codes.size() != 1) throw UsageError("--replace takes one character of code page 437, not \"" + value + "\"");
    // The character used is the code page's own Unicode form of that single byte.
    return cp437::toUnicode(static_cast<std::uint8_t>(codes[0]));
}

TextEncoding encodingNamed(const std::string& value) {
    std::string name = value;
    // Case is ignored, so "UTF-8", "Cp437" and "IBM437" are all accepted.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    if (name == "utf-8" || name == "utf8") return TextEncoding::utf8;
    if (name == "cp437" || name == "437" || name == "ibm437") return TextEncoding::cp437;
    throw UsageError("--encoding takes utf-8 or cp437, not \"" + value + "\"");
}

bool isPicture(Form form) { return form == Form::png || form == Form::pdf || form == Form::svg; }

// Refuses an option that means nothing for the conversion asked for.
void checkOptions(const ConvertRequest& r, const std::vector<std::string>& given) {
    // Matches exact spellings only, as parseCommandLine recorded them; option values never enter
    // `given`.
    auto givenOption = [&](const char* name) { return std::find(given.begin(), given.end(), name) != given.end(); };
    const bool picture = r.from == Form::img && isPicture(r.to);
    const bool printout = r.from == Form::prn;
    struct Rule {
        const char* option;
        bool applies;
        const char* where;
    };
    // Each option is allowed only where its `applies` holds. For example, --scale holds for any
    // PNG output, printouts included, but --font only for a picture's PNG.
    const Rule rules[] = {
        {"--full", r.from == Form::img, "to a picture's text or images"},
        {"--light", picture, "to a picture's PNG, PDF or SVG"},
        {"--paper", picture && r.to == Form::pdf, "to a picture's PDF"},
        {"--crop", r.from == Form::txt, "to text read into a picture"},
        {"--replace", r.from == Form::txt, "to text read into a picture"},
        {"--strict", r.from == Form::txt, "to text read into a picture"},
        {"--encoding", r.from == Form::txt, "to text read into a picture"},
        {"--font", picture && r.to == Form::png, "to a picture's PNG"},
        {"--scale", r.to == Form::png, "to PNG output"},
        {"--page", printout && r.to == Form::png, "to a printout's PNG"},
    };
    // The first option given that does not apply stops the run, in the table's order.
    for (const Rule& rule : rules)
        if (givenOption(rule.option) && !rule.applies)
            throw UsageError(std::string(rule.option) + " applies only " + rule.where);
}

// Fills in the forms of `r` where no option says them, from the names, and
// refuses a conversion the converter does not make or options that mean
// nothing for it.
void settle(ConvertRequest& r, std::optional<Form> from, std::optional<Form> to,
            const std::vector<std::string>& given) {
    // Standard input and output have no name to read an extension from, so their forms must come
    // from --from and --to.
    if (!from && r.input != "-") from = formOfName(r.input);
    if (!to && r.output != "-") to = formOfName(r.output);
    if (!from)
        throw UsageError(r.input == "-" ? "say the form of standard input with --from"
                                        : "cannot tell the form of " + r.input + " from its name: use --from");
    if (!to)
        throw UsageError(r.output == "-" ? "say the form of standard output with --to"
                                         : "cannot tell the form of " + r.output + " from its name: use --to");
    r.from = *from;
    r.to = *to;
    // The conversions made: a picture to text, PNG, PDF or SVG; text to a picture; a printout to
    // PNG or PDF.
    const bool known = (r.from == Form::img && (r.to == Form::txt || isPicture(r.to))) ||
                       (r.from == Form::txt && r.to == Form::img) ||
                       (r.from == Form::prn && (r.to == Form::png || r.to == Form::pdf));
    if (!known)
        throw UsageError(std::string("cannot convert ") + formName(r.from) + " to " + formName(r.to) + " (see --help)");
    // Done only now because the rules depend on the settled forms.
    checkOptions(r, given);
}

}  // namespace

const char* formName(Form form) {
    switch (form) {
    case Form::img: return "img";
    case Form::txt: return "txt";
    case Form::png: return "png";
    case Form::pdf: return "pdf";
    case Form::prn: return "prn";
    case Form::svg: return "svg";
    }
    return "";
}

// Options may come in any order among the names. Whatever is not an option or an option's value is
// a name.
CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    ConvertRequest& r = line.request;
    std::optional<Form> from, to;
    bool printout = false;
    std::vector<std::string> names, given;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        // Advances i past the value, so "--page 3" consumes "3" and it is never taken as a name.
        // An option with nothing after it, such as a trailing "--scale", is refused.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= arguments.size()) throw UsageError(a + " needs a value");
            return arguments[++i];
        };
        auto form = [&]() {
            const std::string& v = value();
            auto f = formNamed(v);
            if (!f) throw UsageError(a + " takes txt, img, png, pdf, svg or prn, not \"" + v + "\"");
            return *f;
        };
        // Help and version return at once, whatever follows. Earlier arguments were already read,
        // so "--scale 9 --help" fails on the scale first.
        if (a == "--help" || a == "-h") {
            line.action = CommandLine::Action::help;
            return line;
        }
        if (a == "--version") {
            line.action = CommandLine::Action::version;
            return line;
        }
        // Recorded before it is read, so it is in `given` for checkOptions; an unknown option is
        // refused a few lines on.
        if (a.size() > 1 && a[0] == '-' && a != "-") given.push_back(a);
        if (a == "--from") from = form();
        else if (a == "--to") to = form();
        else if (a == "--printout") printout = true;
        else if (a == "--full") r.full = true;
        else if (a == "--light") r.light = true;
        else if (a == "--crop") r.crop = true;
        else if (a == "--replace") r.replacement = replacementCharacter(value());
        else if (a == "--strict") r.strict = true;
        else if (a == "--encoding") r.encoding = encodingNamed(value());
        else if (a == "--font") {
            r.font = value();
            if (r.font != "80x25" && r.font != "80x50" && r.font != "terminus")
                throw UsageError("--font takes 80x25, 80x50 or terminus, not \"" + r.font + "\"");
        } else if (a == "--paper") {
            const std::string& v = value();
            if (v == "letter") r.paper = Paper::letter;
            else if (v == "a4") r.paper = Paper::a4;
            else throw UsageError("--paper takes letter or a4, not \"" + v + "\"");
        } else if (a == "--scale") r.scale = numberOption(a, value(), 1, 8);
        else if (a == "--page") r.page = numberOption(a, value(), 1, 9999);
        else if (a.size() > 1 && a[0] == '-' && a != "-") throw UsageError("unknown option " + a + " (see --help)");
        else names.push_back(a);
    }
    if (printout && from && *from != Form::prn) throw UsageError("--printout and --from " + std::string(formName(*from)) + " disagree");
    // --printout makes the input a printout whatever its extension.
    if (printout) from = Form::prn;
    // With --to, names past IN OUT, or a second name whose extension says
    // another form than --to, are all inputs: `--to pdf *.IMG`.
    const auto secondForm = names.size() == 2 && names[1] != "-" ? formOfName(names[1]) : std::nullopt;
    // With "--to pdf a.IMG b.IMG", the second name says img, not pdf, so both are inputs. "--to
    // pdf a.IMG out.pdf" and "--to pdf a.IMG out" are an IN OUT pair. With no names at all, the
    // pair check below refuses the line.
    if (to && (names.size() == 1 || names.size() > 2 || (secondForm && *secondForm != *to))) {
        // The forms and options are only stored here; requestFor checks them for each input.
        line.inputs = names;
        line.from = from;
        line.given = given;
        r.to = *to;
        return line;
    }
    // Without --to, exactly two names are needed: IN and OUT.
    if (names.size() != 2) throw UsageError("give an input and an output name (see --help)");
    r.input = names[0];
    r.output = names[1];
    settle(r, from, to, given);
    return line;
}

ConvertRequest requestFor(const CommandLine& line, const std::string& input) {
    // Each output name is made from its input's name, which "-" does not have.
    if (input == "-") throw UsageError("standard input cannot be one of several inputs");
    ConvertRequest r = line.request;
    r.input = input;
    const auto slash = input.rfind('/');
    const std::size_t base = slash == std::string::npos ? 0 : slash + 1;
    const auto dot = input.rfind('.');
    // A dot at the very start of the file name is not an extension: "pics/.notes" keeps its whole
    // name as the stem.
    const bool extension = dot != std::string::npos && dot > base;
    const std::string stem = extension ? input.substr(0, dot) : input;
    const std::string old = extension ? input.substr(dot + 1) : "";
    // The extension counts as capitals when it has no lower-case letter. "pics/a.IMG" with --to
    // pdf becomes "pics/a.PDF", while "a.img" becomes "a.pdf".
    const bool capitals =
        !old.empty() && std::none_of(old.begin(), old.end(), [](unsigned char c) { return std::islower(c); });
    std::string ext = formName(r.to);
    if (capitals) std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::toupper(c); });
    r.output = stem + "." + ext;
    // "a.pdf" converted --to pdf would be named "a.pdf" again, so it is refused rather than
    // overwritten.
    if (r.output == input) throw UsageError("it would be replaced by its own conversion");
    // The input's form comes from --from or --printout if given, else from its own extension. The
    // recorded options are checked again for this input's forms.
    settle(r, line.from, r.to, line.given);
    return r;
}
