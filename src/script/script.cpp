#include "script.h"

#include "model/session.h"

#include <array>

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
