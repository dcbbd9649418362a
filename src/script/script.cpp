#include "script.h"

#include "model/session.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace script {
namespace {

constexpr int MaxColorComponent = 255;
// A quoted word is cut to this many bytes, so that a huge line gives a short message.
constexpr qsizetype QuoteLimit = 24;
// Magnitudes are clamped here while parsing: any number this large is out of every
// range the script uses, and the clamp keeps the accumulation from overflowing.
constexpr long long NumberClamp = 1'000'000'000;
// A line has at most four words; a fifth is enough to know the count is wrong.
constexpr qsizetype MaxWords = 5;

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

// The word as printable ASCII between double quotes.
QString quoted(QByteArrayView word)
{
    QString out = QStringLiteral("\"");
    for (qsizetype i = 0; i < word.size() && i < QuoteLimit; ++i) {
        const auto c = static_cast<unsigned char>(word[i]);
        if (c == '"' || c == '\\') {
            out += QLatin1Char('\\');
            out += QLatin1Char(char(c));
        } else if (c >= 0x20 && c < 0x7f) {
            out += QLatin1Char(char(c));
        } else {
            out += QStringLiteral("\\x%1").arg(c, 2, 16, QLatin1Char('0'));
        }
    }
    if (word.size() > QuoteLimit)
        out += QStringLiteral("...");
    return out + QLatin1Char('"');
}

// Strict decimal: an optional "-" and one or more digits, nothing else.
std::optional<long long> parseNumber(QByteArrayView word)
{
    qsizetype i = 0;
    const bool negative = !word.isEmpty() && word[0] == '-';
    if (negative)
        i = 1;
    if (i == word.size())
        return std::nullopt;
    long long magnitude = 0;
    for (; i < word.size(); ++i) {
        const char c = word[i];
        if (c < '0' || c > '9')
            return std::nullopt;
        if (magnitude < NumberClamp)
            magnitude = magnitude * 10 + (c - '0');
    }
    return negative ? -magnitude : magnitude;
}

// The words of one line (comment already removed), at most MaxWords of them.
struct Words
{
    std::array<QByteArrayView, MaxWords> word;
    qsizetype count = 0;
};

Words split(QByteArrayView line)
{
    Words w;
    qsizetype i = 0;
    while (w.count < MaxWords) {
        while (i < line.size() && isBlank(line[i]))
            ++i;
        if (i == line.size())
            break;
        const qsizetype start = i;
        while (i < line.size() && !isBlank(line[i]))
            ++i;
        w.word[w.count++] = line.sliced(start, i - start);
    }
    return w;
}

// Parses one number argument in lo … hi; on failure fills what.
std::optional<int> parseInRange(QByteArrayView word, const char *name, long long lo, long long hi,
                                const char *rangeNote, QString &what)
{
    const std::optional<long long> v = parseNumber(word);
    if (!v) {
        what = QStringLiteral("%1 %2 is not a number").arg(QLatin1StringView(name), quoted(word));
        return std::nullopt;
    }
    if (*v < lo || *v > hi) {
        what = QStringLiteral("%1 %2 is %3 (%4 to %5)")
                   .arg(QLatin1StringView(name), quoted(word), QLatin1StringView(rangeNote),
                        QString::number(lo), QString::number(hi));
        return std::nullopt;
    }
    return int(*v);
}

// Parses one world coordinate of a point; on failure fills what.
std::optional<double> parseCoordinate(QByteArrayView word, const char *name, QString &what)
{
    QString why;
    const std::optional<double> v = parseWorldCoordinate(word, &why);
    if (!v)
        what = QStringLiteral("%1 %2 %3").arg(QLatin1StringView(name), quoted(word), why);
    return v;
}

// Parses the words of one non-blank line into command; on failure fills what.
bool parseLine(const Words &w, Command &command, QString &what)
{
    const QByteArrayView name = w.word[0];
    const qsizetype args = w.count - 1;
    constexpr long long Last = model::Session::SurfaceSize - 1;

    if (name == "click") {
        if (args != 2 && args != 3) {
            what = QStringLiteral("click needs X Y [left|right|middle]");
            return false;
        }
        command.kind = Command::Kind::Click;
        const auto col = parseInRange(w.word[1], "column", 0, Last, "off the surface", what);
        if (!col)
            return false;
        const auto row = parseInRange(w.word[2], "row", 0, Last, "off the surface", what);
        if (!row)
            return false;
        command.col = *col;
        command.row = *row;
        if (args == 3) {
            const QByteArrayView button = w.word[3];
            if (button == "left")
                command.button = Command::Button::Left;
            else if (button == "right")
                command.button = Command::Button::Right;
            else if (button == "middle")
                command.button = Command::Button::Middle;
            else {
                what = QStringLiteral("unknown button %1 (left, right or middle)").arg(quoted(button));
                return false;
            }
        }
        return true;
    }
    if (name == "point") {
        if (args != 2) {
            what = QStringLiteral("point needs X Y (world coordinates)");
            return false;
        }
        command.kind = Command::Kind::Point;
        const auto x = parseCoordinate(w.word[1], "x", what);
        if (!x)
            return false;
        const auto y = parseCoordinate(w.word[2], "y", what);
        if (!y)
            return false;
        command.x = *x;
        command.y = *y;
        return true;
    }
    if (name == "draw" || name == "clear") {
        if (args != 0) {
            what = QStringLiteral("%1 takes no arguments").arg(QLatin1StringView(name));
            return false;
        }
        command.kind = name == "draw" ? Command::Kind::Draw : Command::Kind::Clear;
        return true;
    }
    if (name == "color") {
        if (args == 1 && w.word[1] == "cancel") {
            command.kind = Command::Kind::ColorCancel;
            return true;
        }
        if (args != 3) {
            what = QStringLiteral("color needs R G B or \"cancel\"");
            return false;
        }
        command.kind = Command::Kind::Color;
        const char *names[] = {"red", "green", "blue"};
        std::uint8_t rgb[3] = {};
        for (int k = 0; k < 3; ++k) {
            const auto v = parseInRange(w.word[1 + k], names[k], 0, MaxColorComponent, "out of range", what);
            if (!v)
                return false;
            rgb[k] = std::uint8_t(*v);
        }
        command.color = plot::Rgb{rgb[0], rgb[1], rgb[2]};
        return true;
    }
    what = QStringLiteral("unknown command %1").arg(quoted(name));
    return false;
}

} // namespace

std::optional<double> parseWorldCoordinate(QByteArrayView word, QString *why)
{
    const char *first = word.data();
    const char *last = first + word.size();
    double v = 0.0;
    const std::from_chars_result r = std::from_chars(first, last, v, std::chars_format::general);
    const auto fail = [why](const char *text) -> std::optional<double> {
        if (why)
            *why = QLatin1StringView(text);
        return std::nullopt;
    };
    if (word.isEmpty() || r.ec == std::errc::invalid_argument || r.ptr != last)
        return fail("is not a number");
    if (r.ec == std::errc::result_out_of_range)
        return fail("is out of the range of a double");
    if (!std::isfinite(v))
        return fail("is not a finite number");
    return v;
}

QByteArray formatCommand(const Command &command)
{
    const auto number = [](double v) {
        std::array<char, 32> buffer{};
        const std::to_chars_result r = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v);
        return QByteArray(buffer.data(), r.ptr - buffer.data());
    };
    switch (command.kind) {
    case Command::Kind::Click: {
        QByteArray line = "click " + QByteArray::number(command.col) + ' ' + QByteArray::number(command.row);
        if (command.button == Command::Button::Right)
            line += " right";
        else if (command.button == Command::Button::Middle)
            line += " middle";
        return line;
    }
    case Command::Kind::Point:
        return "point " + number(command.x) + ' ' + number(command.y);
    case Command::Kind::Draw:
        return "draw";
    case Command::Kind::Clear:
        return "clear";
    case Command::Kind::Color:
        return "color " + QByteArray::number(command.color.r) + ' ' + QByteArray::number(command.color.g) + ' '
               + QByteArray::number(command.color.b);
    case Command::Kind::ColorCancel:
        return "color cancel";
    }
    return QByteArray();
}

QByteArray writeScript(const QList<Command> &commands, const QString &header)
{
    QByteArray text;
    if (!header.isEmpty())
        for (const QString &line : header.split(QLatin1Char('\n')))
            text += (line.isEmpty() ? QByteArray("#") : "# " + line.toUtf8()) + '\n';
    for (const Command &command : commands)
        text += formatCommand(command) + '\n';
    return text;
}

QString ScriptError::toString() const
{
    return QStringLiteral("line %1: %2").arg(QString::number(line), what);
}

Script parseScript(QByteArrayView text)
{
    Script script;
    qsizetype lineNumber = 0;
    qsizetype start = 0;
    while (start < text.size()) {
        ++lineNumber;
        qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        QByteArrayView line = text.sliced(start, end - start);
        start = end + 1;

        const qsizetype hash = line.indexOf('#');
        if (hash >= 0)
            line = line.first(hash);
        const Words words = split(line);
        if (words.count == 0)
            continue;

        Command command;
        command.line = lineNumber;
        QString what;
        if (!parseLine(words, command, what)) {
            script.commands.clear();
            script.error = ScriptError{lineNumber, what};
            return script;
        }
        script.commands.append(command);
    }
    return script;
}

} // namespace script
