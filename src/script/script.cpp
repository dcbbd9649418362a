/*
 * Turns script text into commands, and commands back into text, with one table, Grammar, supplying
 * the names for both directions. parseScript cuts the text into lines and drops comments, split
 * makes words of a line, and parseLine picks a grammar row with rowOf and checks each argument
 * into a Command. A failing helper fills a message and returns false or nullopt, which parseLine
 * passes straight up, so the first wrong argument of the first wrong line is the one reported.
 * formatCommand and writeScript go the other way. Nothing is kept between calls.
 */
#include "script.h"

#include "grammar.h"

#include "model/numbertext.h"
#include "model/session.h"

#include <fmt/format.h>

#include "core/expression.h"
#include "plot/viewport.h"

#include <array>
#include <cmath>
#include <variant>

namespace script {
namespace {

// Also the largest std::uint8_t, so a component that passed the range check is narrowed without
// loss.
constexpr int MaxColorComponent = 255;
// A quoted word is cut to this many bytes, so that a huge line gives a short message.
constexpr std::size_t QuoteLimit = 24;
// Magnitudes are clamped here while parsing: any number this large is out of every
// range the script uses, and the clamp keeps the accumulation from overflowing.
constexpr long long NumberClamp = 1'000'000'000;
// A line has at most four words, or five and an expression (function); a sixth word is
// the expression's first, and for any other command a fifth is enough to know the count
// is wrong.
constexpr std::size_t MaxWords = 5;

// A plain comparison works for any char value, where std::isspace needs a non-negative argument.
// Other control bytes, NUL among them, count as part of a word.
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

// The word as printable ASCII between double quotes.
std::string quoted(std::string_view word)
{
    std::string out = "\"";
    for (std::size_t i = 0; i < word.size() && i < QuoteLimit; ++i) {
        // Unsigned, so that a byte such as 0xff is printed as \xff and not as a negative number.
        const auto c = static_cast<unsigned char>(word[i]);
        // The quote and the backslash are escaped too, so a backslash in the script can't be
        // mistaken for the start of an escape added here.
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c >= 0x20 && c < 0x7f) {
            out += char(c);
        } else {
            out += fmt::format("\\x{:02x}", c);
        }
    }
    // The dots stand inside the closing quote. The limit counts bytes of the word, not of the
    // output, where one byte may become four characters.
    if (word.size() > QuoteLimit)
        out += "...";
    return out + '"';
}

// Strict decimal: an optional "-" and one or more digits, nothing else.
std::optional<long long> parseNumber(std::string_view word)
{
    std::size_t i = 0;
    const bool negative = !word.empty() && word[0] == '-';
    if (negative)
        i = 1;
    // Refuses both the empty word and a lone "-".
    if (i == word.size())
        return std::nullopt;
    long long magnitude = 0;
    for (; i < word.size(); ++i) {
        const char c = word[i];
        if (c < '0' || c > '9')
            return std::nullopt;
        // Past the clamp the digits are still checked but no longer added. The largest result is
        // 999999999 * 10 + 9 = 9999999999, which fits a long long but not an int, so callers must
        // check the range before narrowing.
        if (magnitude < NumberClamp)
            magnitude = magnitude * 10 + (c - '0');
    }
    return negative ? -magnitude : magnitude;
}

// The words of one line (comment already removed), at most MaxWords of them, and what
// follows the last, without its surrounding blanks (a function's expression).
struct Words
{
    // Views into the line given to split, valid as long as the script's text is. Entries from
    // count on are empty.
    std::array<std::string_view, MaxWords> word;
    std::size_t count = 0;
    std::string_view rest;
};

// For "function 0 1 5 equal x + 1" the words are function, 0, 1, 5 and equal, and rest is "x + 1".
// A line with fewer than five words leaves rest empty.
Words split(std::string_view line)
{
    Words w;
    std::size_t i = 0;
    while (w.count < MaxWords) {
        while (i < line.size() && isBlank(line[i]))
            ++i;
        if (i == line.size())
            break;
        const std::size_t start = i;
        while (i < line.size() && !isBlank(line[i]))
            ++i;
        w.word[w.count++] = line.substr(start, i - start);
    }
    while (i < line.size() && isBlank(line[i]))
        ++i;
    // The end moves back no further than i, so a line with nothing after its words gives an empty
    // rest and not a negative length.
    std::size_t end = line.size();
    while (end > i && isBlank(line[end - 1]))
        --end;
    w.rest = line.substr(i, end - i);
    return w;
}

// A refusal's words: English for the renderer, which prints them, and for the reports;
// the user's for a front end's message.
std::string say(Wording wording, texts::Id id, const std::vector<texts::Arg> &args = {})
{
    return wording == Wording::English ? texts::english(id, args) : texts::tr(id, args);
}

// Parses one number argument in lo … hi; on failure fills what.
std::optional<int> parseInRange(std::string_view word, texts::Id name, long long lo, long long hi,
                                texts::Id outOfRange, std::string &what, Wording wording)
{
    // "-1" parses and fails the range check below, while "1x" fails here, so the two get different
    // messages.
    const std::optional<long long> v = parseNumber(word);
    const std::string argument = say(wording, name);
    if (!v) {
        what = say(wording, texts::Id::ScriptNotANumber, {{"argument", argument}, {"word", quoted(word)}});
        return std::nullopt;
    }
    if (*v < lo || *v > hi) {
        what = say(wording, outOfRange, {{"argument", argument},
                                         {"word", quoted(word)},
                                         {"low", std::to_string(lo)},
                                         {"high", std::to_string(hi)}});
        return std::nullopt;
    }
    // Safe to narrow only because the value lies in lo … hi, so both bounds must themselves fit an
    // int.
    return int(*v);
}

// Parses one world coordinate of a point; on failure fills what.
std::optional<double> parseCoordinate(std::string_view word, const char *name, std::string &what, Wording wording)
{
    std::string why;
    const std::optional<double> v = parseWorldCoordinate(word, &why, wording);
    if (!v)
        what = say(wording, texts::Id::ScriptBadCoordinate, {{"argument", name}, {"word", quoted(word)}, {"why", why}});
    return v;
}

// A row whose arguments are a lower-case word (color cancel) is chosen by that word.
bool isLiteral(std::string_view arguments)
{
    // "cancel" is a literal. "X Y" is not, because of its capitals and its blank, and neither is
    // the empty string of a command without arguments.
    return !arguments.empty() && arguments.find_first_not_of("abcdefghijklmnopqrstuvwxyz") == std::string_view::npos;
}

// The grammar row a line's words select: the row of its name whose literal argument it
// gives, or else the name's first other row; nullptr for a name not in the grammar.
const CommandSyntax *rowOf(const Words &w)
{
    const CommandSyntax *found = nullptr;
    for (const CommandSyntax &row : Grammar) {
        if (row.name != w.word[0])
            continue;
        // "color cancel" matches its literal row at once. "color cancel now" has three words, so
        // it falls to the row for R G B and is refused for its word count. The search goes on
        // after an ordinary row is found, since the literal row may come later in the table.
        if (isLiteral(row.arguments)) {
            if (w.count == 2 && w.word[1] == row.arguments)
                return &row;
        } else if (!found) {
            found = &row;
        }
    }
    return found;
}

// Parses the words of one non-blank line into command; on failure fills what.
bool parseLine(const Words &w, Command &command, std::string &what, Wording wording)
{
    const std::string_view name = w.word[0];
    // Needs at least one word: with count at zero the subtraction would wrap around. parseScript
    // skips blank lines for this reason.
    const std::size_t args = w.count - 1;
    constexpr long long Last = model::Session::SurfaceSize - 1;

    const CommandSyntax *entry = rowOf(w);
    if (!entry) {
        what = say(wording, texts::Id::ScriptUnknownCommand, {{"name", quoted(name)}});
        return false;
    }
    // Returns false so that a case can fill the message and leave in one statement. A row with no
    // needs text is a command that takes no arguments.
    const auto wrongCount = [&] {
        what = entry->needs ? say(wording, texts::Id::ScriptNeeds,
                                  {{"command", name}, {"arguments", say(wording, *entry->needs)}})
                            : say(wording, texts::Id::ScriptTakesNoArguments, {{"command", name}});
        return false;
    };
    // Set before the arguments are checked, so after a failure command is partly filled and must
    // be dropped.
    command.kind = entry->kind;
    switch (entry->kind) {
    case Command::Kind::Click: {
        if (args != 2 && args != 3)
            return wrongCount();
        // Columns and rows run from 0 to SurfaceSize - 1. Both are checked before either is
        // stored.
        const auto col = parseInRange(w.word[1], texts::Id::ScriptColumn, 0, Last, texts::Id::ScriptOffTheSurface, what, wording);
        if (!col)
            return false;
        const auto row = parseInRange(w.word[2], texts::Id::ScriptRow, 0, Last, texts::Id::ScriptOffTheSurface, what, wording);
        if (!row)
            return false;
        command.col = *col;
        command.row = *row;
        if (args == 3) {
            // Without a third argument the button keeps the value a new Command has.
            const std::string_view button = w.word[3];
            if (button == "left")
                command.button = Command::Button::Left;
            else if (button == "right")
                command.button = Command::Button::Right;
            else if (button == "middle")
                command.button = Command::Button::Middle;
            else {
                what = say(wording, texts::Id::ScriptUnknownButton, {{"name", quoted(button)}});
                return false;
            }
        }
        return true;
    }
    case Command::Kind::Point: {
        if (args != 2)
            return wrongCount();
        const auto x = parseCoordinate(w.word[1], "x", what, wording);
        if (!x)
            return false;
        const auto y = parseCoordinate(w.word[2], "y", what, wording);
        if (!y)
            return false;
        command.x = *x;
        command.y = *y;
        return true;
    }
    case Command::Kind::Draw:
    case Command::Kind::Clear:
        return args == 0 || wrongCount();
    case Command::Kind::ColorCancel:
        return true; // chosen by its word
    case Command::Kind::Color: {
        if (args != 3)
            return wrongCount();
        const texts::Id names[] = {texts::Id::ScriptRed, texts::Id::ScriptGreen, texts::Id::ScriptBlue};
        std::uint8_t rgb[3] = {};
        for (int k = 0; k < 3; ++k) {
            const auto v = parseInRange(w.word[1 + k], names[k], 0, MaxColorComponent, texts::Id::ScriptOutOfRange, what, wording);
            if (!v)
                return false;
            rgb[k] = std::uint8_t(*v);
        }
        command.color = plot::Rgb{rgb[0], rgb[1], rgb[2]};
        return true;
    }
    case Command::Kind::Function: {
        // The four arguments are A, B, N and the spacing. The expression is not counted among
        // them, so an empty rest has to be tested separately.
        if (args < 4 || w.rest.empty())
            return wrongCount();
        const auto a = parseCoordinate(w.word[1], "A", what, wording);
        if (!a)
            return false;
        const auto b = parseCoordinate(w.word[2], "B", what, wording);
        if (!b)
            return false;
        const plot::WorldWindow &window = plot::StartWindow;
        // A must be strictly less than B, so an interval of no length is refused, but either end
        // may lie on the window's edge. Only the x range is checked here.
        if (!(*a < *b && *a >= window.XMin && *b <= window.XMax)) {
            what = say(wording, texts::Id::ScriptBadInterval, {{"low", model::numberText(window.XMin)},
                                                               {"high", model::numberText(window.XMax)}});
            return false;
        }
        const auto n = parseInRange(w.word[3], texts::Id::ScriptNodes, 2, core::NaturalSpline::MaxNodes,
                                    texts::Id::ScriptOutOfRange, what, wording);
        if (!n)
            return false;
        const std::string_view spacing = w.word[4];
        if (spacing != "equal" && spacing != "chebyshev") {
            what = say(wording, texts::Id::ScriptUnknownSpacing, {{"name", quoted(spacing)}});
            return false;
        }
        // Parsed here only to find errors while the line can still be named. The command is built
        // below from the text itself.
        const auto parsed = core::Expression::parse(w.rest);
        if (const auto *error = std::get_if<core::Expression::Error>(&parsed)) {
            what = say(wording, texts::Id::ScriptBadExpression,
                       {{"why", wording == Wording::English ? error->english() : error->text()}});
            return false;
        }
        // functionCommand gives a whole new Command that replaces this one, so the line number is
        // carried across the assignment by hand.
        const std::ptrdiff_t line = command.line;
        command = model::functionCommand(*a, *b, *n,
                                         spacing == "equal" ? core::NodeSpacing::Equal : core::NodeSpacing::Chebyshev,
                                         w.rest);
        command.line = line;
        return true;
    }
    }
    // Reached only by a kind with no case above.
    return false;
}

} // namespace

// The reason is written only when why is not null and the word is refused; on success *why is left
// as it was.
std::optional<double> parseWorldCoordinate(std::string_view word, std::string *why, Wording wording)
{
    const auto fail = [why, wording](texts::Id text) -> std::optional<double> {
        if (why)
            *why = say(wording, text);
        return std::nullopt;
    };
    const model::NumberRead r = model::readNumber(word);
    if (r.status == model::NumberRead::Status::NotANumber)
        return fail(texts::Id::CoordinateNotANumber);
    if (r.status == model::NumberRead::Status::OutOfRange)
        return fail(texts::Id::CoordinateOutOfRange);
    // A word can pass both status checks and still not be finite. Refusing it here lets callers
    // compare the value with a range without meeting a NaN.
    if (!std::isfinite(r.value))
        return fail(texts::Id::CoordinateNotFinite);
    return r.value;
}

std::string formatCommand(const Command &command)
{
    // The name comes from the grammar, so a command is written with the same spelling the parser
    // looks for.
    const CommandSyntax &row = syntax(command.kind);
    switch (command.kind) {
    case Command::Kind::Click: {
        std::string line = fmt::format("{} {} {}", row.name, command.col, command.row);
        // A left click is written without a button word: column 3 and row 4 give "click 3 4".
        if (command.button == Command::Button::Right)
            line += " right";
        else if (command.button == Command::Button::Middle)
            line += " middle";
        return line;
    }
    case Command::Kind::Point:
        return fmt::format("{} {} {}", row.name, model::numberText(command.x), model::numberText(command.y));
    case Command::Kind::Draw:
    case Command::Kind::Clear:
        return std::string(row.name);
    case Command::Kind::Color:
        return fmt::format("{} {} {} {}", row.name, command.color.r, command.color.g, command.color.b);
    case Command::Kind::ColorCancel:
        return fmt::format("{} {}", row.name, row.arguments);
    case Command::Kind::Function:
        // A function reuses the fields of other commands: x and y are A and B, col is the number
        // of nodes, and row is what expressionText turns into the expression.
        return fmt::format("{} {} {} {} {} {}", row.name, model::numberText(command.x), model::numberText(command.y),
                           command.col, command.spacing == core::NodeSpacing::Equal ? "equal" : "chebyshev",
                           model::expressionText(command.row));
    }
    return {};
}

std::string grammarHelp()
{
    std::string text;
    for (const CommandSyntax &row : Grammar) {
        const std::string usage = row.arguments.empty() ? std::string(row.name)
                                                        : fmt::format("{} {}", row.name, row.arguments);
        // The help line is taken in English whatever the user's language is.
        text += fmt::format("  {:<32}{}\n", usage, texts::english(row.help));
    }
    return text;
}

std::string writeScript(const std::vector<Command> &commands, std::string_view header)
{
    std::string text;
    if (!header.empty()) {
        // Each header line gets its own "#", or the parser would read it as a command. The header
        // "a\n\nb" gives "# a", "#" and "# b", and one that ends in a line end gives a last bare
        // "#".
        std::size_t start = 0;
        while (true) {
            const std::size_t end = header.find('\n', start);
            // On the last line end is npos and the length is huge, which substr cuts to what is
            // left.
            const std::string_view line = header.substr(start, end - start);
            text += line.empty() ? "#" : "# " + std::string(line);
            text += '\n';
            if (end == std::string_view::npos)
                break;
            start = end + 1;
        }
    }
    for (const Command &command : commands)
        text += formatCommand(command) + '\n';
    return text;
}

std::string ScriptError::toString() const
{
    // Pairs the English frame with what. text() below pairs the translated frame with said, so the
    // two languages don't mix in one sentence.
    return texts::english(texts::Id::ScriptLineError, {{"line", std::to_string(line)}, {"error", what}});
}

std::string ScriptError::text() const
{
    return texts::tr(texts::Id::ScriptLineError, {{"line", std::to_string(line)}, {"error", said}});
}

Script parseScript(std::string_view text)
{
    Script script;
    std::ptrdiff_t lineNumber = 0;
    std::size_t start = 0;
    // A line end at the very end of the text starts no further line, and an empty text is a valid
    // script with no commands.
    while (start < text.size()) {
        ++lineNumber;
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;

        // Cut before the words are split, so a "#" works even inside a word: "draw#x" is draw.
        const std::size_t hash = line.find('#');
        if (hash != std::string_view::npos)
            line = line.substr(0, hash);
        const Words words = split(line);
        if (words.count == 0)
            continue;

        // New for each line, so no button or coordinate carries over from the command before.
        Command command;
        command.line = lineNumber;
        std::string what;
        if (!parseLine(words, command, what, Wording::English)) {
            // The same refusal again, in the user's words.
            std::string said;
            // The result is not looked at: the wording changes only the message, so the same words
            // fail at the same check.
            parseLine(words, command, said, Wording::Users);
            // Drops the commands of the lines before, so a caller can't replay part of a refused
            // script.
            script.commands.clear();
            script.error = ScriptError{lineNumber, what, said};
            return script;
        }
        script.commands.push_back(command);
    }
    return script;
}

} // namespace script
