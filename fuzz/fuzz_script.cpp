// splinepad-fuzz-script: libFuzzer target for the script parser and the command runner
// that splinepad-render uses, on a fresh Session for every input.
//
// The input is read in one of two ways, chosen by its first byte:
//
//  - a script (the first byte is printable ASCII, a tab, CR or LF): the whole input goes
//    through parseScript, and if it parses, every command is run by ScriptPlayer;
//  - a compact command stream (any other first byte): the bytes after it are decoded
//    straight into commands for the same ScriptPlayer, so that random bytes become
//    long runs of clicks, draws, clears and colour changes instead of a parse error in
//    the first line (see CompactStream).
//
// Checked after every command, aborting the run when broken:
//  - PointCount stays within 0 … 801;
//  - a message is one of the program's own: one of the three fault texts with its full
//    stop as an error, or one of the three information texts as information;
//  - the surface stays 500 × 500, Format_BGR888.
// A refused script must keep no commands and name a line within the text, saying what
// is wrong in printable ASCII. That the run ends is checked by libFuzzer's -timeout.
// Past 8 Clears and 64 Draws in one input, further ones are skipped (see MaxClears).
// SPLINEPAD_FUZZ_TRACE=1 in the environment prints every message.
#include "script/script.h"
#include "script/scriptplayer.h"

#include "model/message.h"
#include "model/session.h"

#include <QGuiApplication>
#include <QImage>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void broken(const char *what, const QString &detail = QString())
{
    std::fprintf(stderr, "invariant broken: %s %s\n", what, qPrintable(detail));
    std::abort();
}

void checkMessage(const model::Message &m)
{
    using Kind = model::Message::Kind;
    static const QString faults[] = {
        QStringLiteral("Floating point division by zero."),
        QStringLiteral("Floating point overflow."),
        QStringLiteral("Invalid floating point operation."),
    };
    const QString *informations[] = {
        &model::messages::PointListFull,
        &model::messages::TooFewPoints,
        &model::messages::TooManyPoints,
        &model::messages::PointsOutOfOrder,
    };
    for (const QString &f : faults)
        if (m.text == f) {
            if (m.kind != Kind::Error)
                broken("fault text not shown as an error:", m.text);
            return;
        }
    for (const QString *i : informations)
        if (m.text == *i) {
            if (m.kind != Kind::Information)
                broken("information text shown as an error:", m.text);
            return;
        }
    broken("message that is not one of the program's own:", m.text);
}

void checkSession(const model::Session &session)
{
    if (session.PointCount() < 0 || session.PointCount() > core::CurveCapacity)
        broken("PointCount out of the list:", QString::number(session.PointCount()));
    const QImage &surface = session.Draw2D().surface();
    if (surface.width() != model::Session::SurfaceSize || surface.height() != model::Session::SurfaceSize
        || surface.format() != QImage::Format_BGR888 || surface.constBits() == nullptr)
        broken("surface is no longer 500 x 500 BGR888");
}

// SPLINEPAD_FUZZ_TRACE=1 prints every message, to see what an input (a crash, a corpus)
// reaches.
const bool traceMessages = qEnvironmentVariableIsSet("SPLINEPAD_FUZZ_TRACE");

// Clear repaints all 250 000 pixels and Draw runs 4 900 moment updates, each costly under
// the sanitizers; past these many per input they add time and no new state, so further
// ones are skipped.
constexpr int MaxClears = 8;
constexpr int MaxDraws = 64;

struct Budget
{
    int clears = 0;
    int draws = 0;
};

void run(model::Session &session, Budget &budget, const script::Command &command)
{
    if ((command.kind == script::Command::Kind::Clear && ++budget.clears > MaxClears)
        || (command.kind == script::Command::Kind::Draw && ++budget.draws > MaxDraws))
        return;
    script::ScriptPlayer player(session);
    if (const model::Outcome outcome = player.step(command)) {
        checkMessage(*outcome);
        if (traceMessages)
            std::fprintf(stderr, "message: %s\n", qPrintable(outcome->text));
    }
    checkSession(session);
}

// The compact stream: one opcode byte, then its operands; a command whose operands run
// past the end is dropped.
//
//   op % 8 = 0, 1   click at (a, b), a and b 16-bit, each taken mod 500
//   op % 8 = 2, 3   click right of the last one: column + 1 + (a mod 32), wrapping at
//                   500, row 2·b (b one byte, so 0 … 498): long runs of increasing x
//   op % 8 = 4      draw
//   op % 8 = 5      clear
//   op % 8 = 6      colour R G B accepted if op & 8, else the dialog cancelled
//   op % 8 = 7      a burst of c clicks (c one byte) marching right from the last one
//                   with rows from a small pattern: fills the list past 51 and 801
class CompactStream
{
public:
    CompactStream(const std::uint8_t *data, std::size_t size) : m_data(data), m_end(data + size) {}

    void play(model::Session &session)
    {
        script::Command c;
        while (m_data < m_end) {
            const std::uint8_t op = *m_data++;
            switch (op % 8) {
            case 0:
            case 1: {
                std::uint16_t a, b;
                if (!word(a) || !word(b))
                    return;
                click(session, a % 500, b % 500);
                break;
            }
            case 2:
            case 3: {
                std::uint8_t a, b;
                if (!byte(a) || !byte(b))
                    return;
                click(session, (m_lastCol + 1 + a % 32) % 500, 2 * b);
                break;
            }
            case 4:
                c.kind = script::Command::Kind::Draw;
                run(session, m_budget, c);
                break;
            case 5:
                c.kind = script::Command::Kind::Clear;
                run(session, m_budget, c);
                break;
            case 6:
                if (op & 8) {
                    std::uint8_t r, g, b;
                    if (!byte(r) || !byte(g) || !byte(b))
                        return;
                    c.kind = script::Command::Kind::Color;
                    c.color = plot::Rgb{r, g, b};
                } else {
                    c.kind = script::Command::Kind::ColorCancel;
                }
                run(session, m_budget, c);
                break;
            case 7: {
                std::uint8_t count;
                if (!byte(count))
                    return;
                for (int i = 0; i < count; ++i)
                    click(session, (m_lastCol + 1 + (op >> 3)) % 500, 139 + 37 * (i % 7));
                break;
            }
            }
        }
    }

private:
    bool byte(std::uint8_t &v)
    {
        if (m_data == m_end)
            return false;
        v = *m_data++;
        return true;
    }
    bool word(std::uint16_t &v)
    {
        std::uint8_t lo, hi;
        if (!byte(lo) || !byte(hi))
            return false;
        v = std::uint16_t(lo | hi << 8);
        return true;
    }
    void click(model::Session &session, int col, int row)
    {
        script::Command c;
        c.kind = script::Command::Kind::Click;
        c.col = col;
        c.row = row;
        run(session, m_budget, c);
        m_lastCol = col;
    }

    const std::uint8_t *m_data;
    const std::uint8_t *m_end;
    int m_lastCol = 0;
    Budget m_budget;
};

bool isScriptByte(std::uint8_t b)
{
    return b == '\t' || b == '\n' || b == '\r' || (b >= 0x20 && b < 0x7f);
}

void playScript(model::Session &session, const std::uint8_t *data, std::size_t size)
{
    const script::Script script =
        script::parseScript(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!script.ok()) {
        const script::ScriptError &e = *script.error;
        if (!script.commands.isEmpty())
            broken("a refused script kept commands");
        if (e.line < 1 || e.line > qsizetype(size) + 1)
            broken("error names a line outside the text:", e.toString());
        for (const QChar ch : e.what)
            if (ch.unicode() < 0x20 || ch.unicode() > 0x7e)
                broken("error text not printable ASCII:", e.what);
        return;
    }
    Budget budget;
    for (const script::Command &c : script.commands)
        run(session, budget, c);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // A Session needs a QGuiApplication for its label font; nothing is shown. It lives
    // until the process ends and is never destroyed: libFuzzer leaves through exit(),
    // after Qt's thread-local storage, which its destructor still needs, is gone.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "splinepad-fuzz-script";
    static char *argv[] = {name, nullptr};
    static QGuiApplication *app = new QGuiApplication(argc, argv);
    Q_UNUSED(app);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    model::Session session;
    checkSession(session);
    if (isScriptByte(data[0]))
        playScript(session, data, size);
    else
        CompactStream(data + 1, size - 1).play(session);
    return 0;
}
