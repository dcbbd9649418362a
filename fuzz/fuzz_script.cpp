// splinepad-fuzz-script: libFuzzer target for the script parser, the session-file reader
// and the command runner that splinepad-render uses, on a session in its start-up state
// for every run of an input.
//
// The input is read in one of three ways, chosen by its first byte:
//
//  - a script (the first byte is printable ASCII, a tab, CR or LF): the whole input goes
//    through parseScript, and through readSessionFile from a file, which must agree; if
//    it parses, every command is run by CommandPlayer;
//  - a session link's packed bytes (the first byte is 0xff): the bytes after it go to
//    the links' raw inflate, which must stop at its limit and give text only when the
//    stream is whole, and as a link's fragment (base64url, which must read back to the
//    same bytes) to the link reader, which must agree with the inflate and the parser,
//    and refuse in an Open's words; what opens is run;
//  - a compact command stream (any other first byte): the bytes after it are decoded
//    with FuzzedDataProvider straight into commands for the same CommandPlayer, so that
//    random bytes become long runs of clicks, typed points, draws, clears, colour
//    changes and functions instead of a parse error in the first line (see playCompact).
//
// Checked after every command, aborting the run when broken:
//  - PointCount: a click adds a point unless the list is full (801), and then says so;
//    a typed point adds one exactly when it has nothing to say; Clear empties the list;
//    a function sets its n nodes, or refuses and changes nothing; nothing else changes it;
//  - a message is one of the program's own: one of the three fault texts with its full
//    stop as an error, or one of the information texts as information;
//  - the surface stays 500 × 500, Format_BGR888, and right after a Clear it is the
//    start-up surface, pixel for pixel.
// And for the whole input: run a second time, on another session restored to start-up, it
// gives the same messages and the same surface (nothing depends on memory left from
// earlier inputs).
// A refused script must keep no commands and name a line within the text, saying what
// is wrong in printable ASCII. That the run ends is checked by libFuzzer's -timeout.
// An input's Clears past the eighth, its Draws past the sixteenth or once 408 points have
// been drawn, and its points past the sixteenth on a full list are skipped (see
// MaxClears); so is a compact stream's tail past 8192 commands.
// SPLINEPAD_FUZZ_TRACE=1 in the environment prints every message.
#include "script/script.h"
#include "model/commandplayer.h"

#include "script/linkdeflate.h"
#include "script/sessionfile.h"

#include "model/message.h"
#include "model/session.h"
#include "model/sessionstate.h"

#include "scratch.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

[[noreturn]] void broken(const char *what, const QString &detail = QString())
{
    std::fprintf(stderr, "invariant broken: %s %s\n", what, qPrintable(detail));
    std::abort();
}

[[noreturn]] void broken(const char *what, const std::string &detail)
{
    broken(what, QString::fromStdString(detail));
}

// The number of a message among the program's own (the three fault texts, then the
// information texts), after checking that it is one: a fault text with its full stop as
// an error, an information text as information.
int checkMessage(const model::Message &m)
{
    using Kind = model::Message::Kind;
    static const std::string faults[] = {
        "Floating point division by zero.",
        "Floating point overflow.",
        "Invalid floating point operation.",
    };
    static const std::string informations[] = {
        model::messages::PointListFull.english(),
        model::messages::TooFewPoints.english(),
        model::messages::TooManyPoints.english(),
        model::messages::PointsOutOfOrder.english(),
    };
    static const texts::Id functionRefusals[] = {
        texts::Id::FunctionCountOutOfRange,
        texts::Id::FunctionIntervalOutOfRange,
        texts::Id::FunctionUnreadable,
        texts::Id::FunctionUndefined,
    };
    const std::string text = m.english();
    int number = 0;
    for (const texts::Id id : functionRefusals) {
        if (m.id == id) {
            if (m.kind != Kind::Information)
                broken("a function refused with an error:", text);
            return int(std::size(faults) + std::size(informations)) + number;
        }
        ++number;
    }
    number = 0;
    for (const std::string &f : faults) {
        if (text == f) {
            if (m.kind != Kind::Error)
                broken("fault text not shown as an error:", text);
            return number;
        }
        ++number;
    }
    for (const std::string &i : informations) {
        if (text == i) {
            if (m.kind != Kind::Information)
                broken("information text shown as an error:", text);
            return number;
        }
        ++number;
    }
    broken("message that is not one of the program's own:", text);
}

void checkSession(const model::Session &session)
{
    if (session.PointCount() < 0 || session.PointCount() > core::CurveCapacity)
        broken("PointCount out of the list:", QString::number(session.PointCount()));
    const plot::Raster &surface = session.Draw2D().surface();
    if (surface.width() != model::Session::SurfaceSize || surface.height() != model::Session::SurfaceSize
        || surface.bytesPerLine() != 3 * model::Session::SurfaceSize || surface.bits() == nullptr)
        broken("surface is no longer 500 x 500 in 24 bits");
}

// SPLINEPAD_FUZZ_TRACE=1 prints every message, to see what an input (a crash, a corpus)
// reaches.
const bool traceMessages = qEnvironmentVariableIsSet("SPLINEPAD_FUZZ_TRACE");

// Clear repaints all 250 000 pixels, and a Draw of n points runs 100 sweeps of n − 2
// moment updates (4 900 at 51 points) and samples the curve 200 times, each costly under
// the sanitizers (and a Draw that faults unwinds an exception, some 50 µs); past these
// bounds an input's further ones add time and no new state, so they are skipped: Clears
// past MaxClears, and Draws that would compute a curve past MaxDraws of them or once they
// have taken MaxDrawnPoints points in all (eight Draws of 51 points). A Draw the model
// refuses (fewer than 2 points or more than 51) computes nothing and always runs.
// A point clicked or typed on a full list changes nothing and says the same each time,
// and a burst in the compact stream makes 255 of them out of three bytes: past
// MaxFullListPoints in one input they are skipped too.
constexpr int MaxClears = 8;
constexpr int MaxDraws = 16;
constexpr int MaxDrawnPoints = 8 * core::NaturalSpline::MaxNodes;
constexpr int MaxFullListPoints = 16;

// The session right after start-up, made once: its surface, and the whole state as Undo
// keeps a checkpoint.
const model::Session &startUpSession()
{
    static const model::Session session;
    return session;
}

const plot::Raster &startUpSurface()
{
    return startUpSession().Draw2D().surface();
}

// One run of an input's commands, from the start-up state: checks each command as it
// goes, and keeps what the whole run said and drew for the comparison of two runs.
//
// The run's session is one kept for all inputs, with the start-up state restored into it
// as Undo restores a checkpoint (the points, counts, colour and spline arrays to the bit,
// the surface byte for byte, the same world window). A session made new for every run
// would cost two 750 kB surfaces an input, which under ASan are mapped, faulted in page
// by page and unmapped again: most of a short input's time.
class Run
{
public:
    explicit Run(model::Session &session) : m_session(session)
    {
        static const model::SessionState startUp(startUpSession());
        startUp.restore(m_session);
        checkSession(m_session);
        if (m_session.PointCount() != 0 || m_session.lastDrawPointCount() != 0
            || m_session.curveColor() != plot::colors::DefaultCurve)
            broken("a session restored to start-up is not the start-up session");
    }

    void command(const script::Command &command)
    {
        using Kind = script::Command::Kind;
        if ((command.kind == Kind::Clear || command.kind == Kind::Function) && ++m_clears > MaxClears)
            return;
        if (command.kind == Kind::Function
            && (++m_draws > MaxDraws || (m_drawnPoints += std::max(command.col, 0)) > MaxDrawnPoints))
            return;
        if ((command.kind == Kind::Click || command.kind == Kind::Point)
            && m_session.PointCount() == core::CurveCapacity && ++m_fullListPoints > MaxFullListPoints)
            return;
        if (command.kind == Kind::Draw && m_session.PointCount() >= 2
            && m_session.PointCount() <= core::NaturalSpline::MaxNodes
            && (++m_draws > MaxDraws || (m_drawnPoints += m_session.PointCount()) > MaxDrawnPoints))
            return;
        const int before = m_session.PointCount();
        const model::Outcome outcome = model::CommandPlayer(m_session).step(command);
        if (outcome) {
            m_messages.push_back(checkMessage(*outcome));
            if (traceMessages)
                std::fprintf(stderr, "message: %s\n", outcome->english().c_str());
        }
        checkSession(m_session);
        checkPointCount(command, before, outcome);
        if (command.kind == Kind::Clear && m_session.Draw2D().surface() != startUpSurface())
            broken("Clear did not give back the start-up surface");
    }

    // What each message said, by its number (see checkMessage).
    const std::vector<int> &messages() const { return m_messages; }
    const plot::Raster &surface() const { return m_session.Draw2D().surface(); }

private:
    void checkPointCount(const script::Command &command, int before, const model::Outcome &outcome) const
    {
        using Kind = script::Command::Kind;
        const int after = m_session.PointCount();
        const bool full = before == core::CurveCapacity;
        switch (command.kind) {
        case Kind::Click:
            if (after != (full ? before : before + 1) || outcome.has_value() != full
                || (full && *outcome != model::messages::PointListFull))
                broken("a click on the surface was not taken exactly when the list had room");
            break;
        case Kind::Point:
            if (after != (outcome ? before : before + 1) || (full && !outcome))
                broken("a typed point was not taken exactly when it had nothing to say");
            break;
        case Kind::Clear:
            if (after != 0)
                broken("Clear left points:", QString::number(after));
            break;
        case Kind::Function: {
            // Refused (its own refusals, or a point whose cross faulted), nothing changes;
            // otherwise all n nodes are set, and the function kept.
            const bool own = outcome && outcome->kind == model::Message::Kind::Information
                             && outcome->id != texts::Id::PointsOutOfOrder;
            const bool set = after == command.col && m_session.function()
                             && m_session.function()->expression == model::expressionText(command.row);
            if (own ? after != before : !(set || after == before))
                broken("a function did not set its nodes, or set some and refused");
            break;
        }
        default:
            if (after != before)
                broken("a command other than a point changed PointCount");
        }
    }

    model::Session &m_session;
    std::vector<int> m_messages;
    int m_clears = 0;
    int m_draws = 0;
    int m_drawnPoints = 0;
    int m_fullListPoints = 0;
};

// The compact stream, decoded with FuzzedDataProvider: an opcode, then its operands.
//
//   0, 1   click at (col, row), each 0 … 499
//   2, 3   click right of the last one: column + 1 … 32, wrapping at 500; any row:
//          long runs of increasing x
//   4      draw
//   5      clear
//   6      Curve Color accepted with an (R, G, B), or cancelled
//   7      a burst of up to 255 clicks marching right from the last one with rows from
//          a small pattern: fills the list past 51 and 801
//   8      a typed point: any finite double for x and y, or one near the world window
//   9      a function: one of a few texts (some undefined at a node, one unreadable), an
//          interval near the surface's x, 0 … 60 nodes, either spacing
//
// Decoding stops after MaxCompactCommands commands: more than the 9 × 801 + 16 points an
// input can enter with its 8 Clears and 16 points on a full list, where the bursts of
// 4 kB could make a million (and a vector of them, allocated and moved while it grows,
// was a quarter of such an input's time). The commands go into a vector kept from input
// to input, so that its storage is reused.
constexpr int LastPixel = model::Session::SurfaceSize - 1;
constexpr std::size_t MaxCompactCommands = 8192;

void decodeCompact(const std::uint8_t *data, std::size_t size, std::vector<script::Command> &commands)
{
    using Kind = script::Command::Kind;
    FuzzedDataProvider in(data, size);
    commands.clear();
    int lastCol = 0;
    const auto click = [&](int col, int row) {
        script::Command c;
        c.kind = Kind::Click;
        c.col = col;
        c.row = row;
        commands.push_back(c);
        lastCol = col;
    };
    while (in.remaining_bytes() > 0 && commands.size() < MaxCompactCommands) {
        script::Command c;
        switch (in.ConsumeIntegralInRange<int>(0, 9)) {
        case 0:
        case 1: {
            const int col = in.ConsumeIntegralInRange<int>(0, LastPixel);
            click(col, in.ConsumeIntegralInRange<int>(0, LastPixel));
            break;
        }
        case 2:
        case 3: {
            const int col = (lastCol + in.ConsumeIntegralInRange<int>(1, 32)) % model::Session::SurfaceSize;
            click(col, in.ConsumeIntegralInRange<int>(0, LastPixel));
            break;
        }
        case 4:
            c.kind = Kind::Draw;
            commands.push_back(c);
            break;
        case 5:
            c.kind = Kind::Clear;
            commands.push_back(c);
            break;
        case 6:
            if (in.ConsumeBool()) {
                c.kind = Kind::Color;
                c.color = plot::Rgb{in.ConsumeIntegral<std::uint8_t>(), in.ConsumeIntegral<std::uint8_t>(),
                                    in.ConsumeIntegral<std::uint8_t>()};
            } else {
                c.kind = Kind::ColorCancel;
            }
            commands.push_back(c);
            break;
        case 7: {
            const int count = in.ConsumeIntegral<std::uint8_t>();
            const int step = in.ConsumeIntegralInRange<int>(0, 31);
            for (int i = 0; i < count && commands.size() < MaxCompactCommands; ++i)
                click((lastCol + 1 + step) % model::Session::SurfaceSize, 139 + 37 * (i % 7));
            break;
        }
        case 8: {
            c.kind = Kind::Point;
            if (in.ConsumeBool()) {
                c.x = in.ConsumeFloatingPointInRange<double>(-6.0, 6.0);
                c.y = in.ConsumeFloatingPointInRange<double>(-7.0, 7.0);
            } else {
                c.x = in.ConsumeFloatingPoint<double>();
                c.y = in.ConsumeFloatingPoint<double>();
            }
            // The script format takes finite numbers only.
            if (std::isfinite(c.x) && std::isfinite(c.y))
                commands.push_back(c);
            break;
        }
        case 9: {
            static constexpr std::string_view Texts[] = {
                "1/(1+x^2)", "sin(x)", "log(x)", "1/x", "exp(x)^40", "sqrt(1-x^2)", "x^", "\u2212x^2\u00d73",
            };
            const double a = in.ConsumeFloatingPointInRange<double>(-6.0, 5.0);
            const double b = in.ConsumeFloatingPointInRange<double>(-5.0, 6.0);
            const int n = in.ConsumeIntegralInRange<int>(0, 60);
            const auto spacing = in.ConsumeBool() ? core::NodeSpacing::Equal : core::NodeSpacing::Chebyshev;
            commands.push_back(model::functionCommand(a, b, n, spacing,
                                                      Texts[in.ConsumeIntegralInRange<std::size_t>(0, 7)]));
            break;
        }
        }
    }
}

bool isScriptByte(std::uint8_t b)
{
    return b == '\t' || b == '\n' || b == '\r' || (b >= 0x20 && b < 0x7f);
}

// The script's commands, or none when it is refused (after checking the refusal). The
// session-file reader, given the same bytes in a file, must agree.
std::vector<script::Command> parseChecked(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const script::Script script = script::parseScript(text);

    static QTemporaryDir dir(scratchTemplate("splinepad-fuzz-script"));
    const QString path = dir.filePath(QStringLiteral("session.script"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(text.data(), qint64(text.size())) != qint64(text.size()))
        broken("cannot write the session file");
    file.close();
    std::string error;
    const std::optional<std::vector<script::Command>> read = script::readSessionFile(path.toStdString(), error);
    if (read.has_value() != script.ok() || (read && *read != script.commands))
        broken("the session-file reader and the parser disagree:", error);
    if (!read && error.find(path.toStdString()) == std::string::npos)
        broken("the session-file reader's error does not name the file:", error);

    if (!script.ok()) {
        const script::ScriptError &e = *script.error;
        if (!script.commands.empty())
            broken("a refused script kept commands");
        if (e.line < 1 || e.line > std::ptrdiff_t(size) + 1)
            broken("error names a line outside the text:", e.toString());
        for (const char ch : e.what)
            if (ch < 0x20 || ch > 0x7e)
                broken("error text not printable ASCII:", e.what);
    }
    return script.commands;
}

} // namespace

// The commands of a link whose packed bytes are data, or none when it is refused (after
// checking the refusal).
std::vector<script::Command> openChecked(const std::uint8_t *data, std::size_t size)
{
    const std::string packed(reinterpret_cast<const char *>(data), size);
    const std::string fragment = script::toBase64url(packed);
    if (script::fromBase64url(fragment) != packed)
        broken("base64url did not read back its bytes");
    std::string text;
    const script::Unpacked unpacked = script::inflateRaw(packed, text);
    if (text.size() > script::MaxLinkTextBytes || (unpacked != script::Unpacked::Whole && !text.empty()))
        broken("the inflate kept text past its limit or from a stream that is not whole");
    std::string error;
    const std::optional<std::vector<script::Command>> commands = script::readLink(script::linkAddress("https://example.org/p.html", packed), error);
    const bool fits = std::string("s=1.").size() + fragment.size() <= script::MaxLinkFragmentBytes;
    const bool parses = unpacked == script::Unpacked::Whole && script::parseScript(text).ok();
    if (commands.has_value() != (fits && parses))
        broken("a link opened other than its fragment's size, its inflate and its parse say:", error);
    if (!commands && !error.starts_with("Cannot open the link: "))
        broken("a link was refused in other words than an Open's:", error);
    return commands.value_or(std::vector<script::Command>{});
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The compact stream's commands go into a vector kept from input to input (see
    // MaxCompactCommands); a script's and a link's are few.
    static std::vector<script::Command> compact;
    std::vector<script::Command> parsed;
    const bool isCompact = !isScriptByte(data[0]) && data[0] != 0xff;
    if (isCompact)
        decodeCompact(data + 1, size - 1, compact);
    else
        parsed = isScriptByte(data[0]) ? parseChecked(data, size) : openChecked(data + 1, size - 1);
    const std::vector<script::Command> &commands = isCompact ? compact : parsed;
    static model::Session firstSession;
    static model::Session secondSession;
    Run first(firstSession);
    for (const script::Command &c : commands)
        first.command(c);
    Run second(secondSession);
    for (const script::Command &c : commands)
        second.command(c);
    if (second.messages() != first.messages())
        broken("the same commands gave other messages on a second run");
    if (second.surface() != first.surface())
        broken("the same commands drew another surface on a second run");
    return 0;
}
