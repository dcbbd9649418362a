// splinepad-soak: a long random session on the real GUI, checked against the renderer.
//
//   splinepad-soak SPLINEPAD SPLINEPAD_RENDER WORKDIR EVENTS [SEED] [RSS_EVERY]
//
// Runs on the X display in $DISPLAY (soak.sh gives it a private Xvfb). Starts SPLINEPAD
// and sends it EVENTS random events through XTEST: clicks on the drawing window with all
// three buttons, Draw, Clear, Curve Color accepted with a random colour or cancelled,
// undo and redo; every message box is read and answered. Each event is known to be
// handled before the next is sent (see settle()). At the end the drawing window must
// equal splinepad-render's image of the session, and the message boxes the GUI showed
// must be the renderer's messages, in order (see readMessage()).
//
// Writes to WORKDIR: events.script (every event, undo and redo as comments, each
// message box as a comment), session.script (the commands that undo left in
// the session: what the renderer replays), rss.tsv (events handled, resident kB), and
// on a mismatch gui.png and expected.png. Prints a summary (resident memory at the start,
// after the warm-up and at the end, and across the undo log's first checkpoint); exit
// status 0 when everything matched, 1 otherwise.
#include "xsession.h"

#include "model/commandlog.h"
#include "texts/catalog.h"
#include "ui/form.h"

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QStringList>

#include <chrono>
#include <cstdio>
#include <thread>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

// Last: Xlib's macros clash with Qt's headers.
#include <X11/keysym.h>

namespace {

using namespace std::chrono_literals;
using Window = XSession::Window;

const QString DrawingTitle = QString::fromStdString(texts::tr(texts::Id::Draw2DTitle));
const QString PanelTitle = QString::fromStdString(texts::tr(texts::Id::ControlPanelTitle));
const QString MessageTitle = QString::fromStdString(texts::tr(texts::Id::MessageTitle));
const QString ColorTitle = QStringLiteral("Select Color");
constexpr int SurfaceSize = ui::form::Draw2D.width;
constexpr auto Patience = 30s; // for one event, on two busy cores

using Rect = ui::form::Rect;
constexpr Rect DrawButton = ui::form::Button2;
constexpr Rect ClearButton = ui::form::Button1;
constexpr Rect ColorButton = ui::form::Button4;
// The panel is parked clear of the drawing window.
constexpr int PanelParkX = 800;
// A new window shows whatever was under it until Qt first paints it, and nothing on the
// X side tells when that was: a message box counts as painted once this many looks, 15 ms
// apart, have agreed.
constexpr int SettledLooks = 20;
// The height of a message box's button row (with its margin) at the bottom of the box.
constexpr int ButtonRowHeight = 48;
constexpr int PanelParkY = 100;
// Resident memory is also reported from the first sample at or after this many events:
// by then every kind of dialog has been shown, and what the program loads once (fonts,
// the dialogs' code and styles) is in.
constexpr int WarmUpEvents = 500;
// The program's undo log saves its first checkpoint when the log first holds this many
// commands: resident memory is reported just before and just after.
constexpr qsizetype FirstCheckpoint = qsizetype(model::CommandLog::DefaultCheckpointSpacing);

long residentKb(pid_t pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').constFirst().toLong();
    return -1;
}

// A painted message box has a margin of its background colour along its top and bottom
// edges; before Qt paints it, the window shows what was under it (the black root, the
// panel's controls).
bool looksPainted(const QImage &box)
{
    if (box.isNull() || box.height() < 2)
        return false;
    const QRgb background = box.pixel(0, 0);
    if (qGray(background) < 128)
        return false;
    for (const int y : {0, box.height() - 1})
        for (int x = 0; x < box.width(); ++x)
            if (box.pixel(x, y) != background)
                return false;
    return true;
}

struct Entry
{
    QString command;
    QStringList messages;
};

class Soak
{
public:
    Soak(QString gui, QString renderer, QString work, quint32 seed, int rssEvery)
        : m_gui(std::move(gui)), m_renderer(std::move(renderer)), m_work(std::move(work)), m_random(seed),
          m_rssEvery(rssEvery)
    {
    }
    ~Soak()
    {
        if (m_app > 0) {
            ::kill(m_app, SIGTERM);
            ::waitpid(m_app, nullptr, 0);
        }
    }

    bool start();
    bool run(int events);
    bool check();

private:
    bool event(int index);
    bool command(const QString &line, const std::function<void()> &press, bool colorDialog = false,
                 const QString &answer = QString());
    bool settle(QStringList &messages, const QString &colorAnswer = QString());
    bool readMessage(Window box, QStringList &messages);
    void pressButton(const Rect &r);
    void sampleRss(int handled);
    bool fail(const QString &why);
    void logEvent(const QString &line, const QStringList &messages = {});

    QString m_gui, m_renderer, m_work;
    QRandomGenerator m_random;
    int m_rssEvery;
    XSession m_x;
    pid_t m_app = -1;
    Window m_drawing = 0, m_panel = 0;
    QList<Entry> m_log, m_redo;
    QFile m_events, m_rss;
    long m_firstRss = -1, m_warmRss = -1, m_lastRss = -1;
    long m_beforeCheckpointRss = -1, m_afterCheckpointRss = -1;
    int m_messages = 0;
    QHash<QString, QImage> m_boxes; // every message box picture seen, by its name
};

bool Soak::fail(const QString &why)
{
    std::fprintf(stderr, "soak: %s\n", qPrintable(why));
    return false;
}

void Soak::logEvent(const QString &line, const QStringList &messages)
{
    QString text = line;
    for (const QString &m : messages)
        text += QStringLiteral("  # message box ") + m;
    m_events.write(text.toUtf8() + '\n');
}

void Soak::sampleRss(int handled)
{
    const long kb = residentKb(m_app);
    if (m_firstRss < 0)
        m_firstRss = kb;
    if (m_warmRss < 0 && handled >= WarmUpEvents)
        m_warmRss = kb;
    m_lastRss = kb;
    m_rss.write(QStringLiteral("%1\t%2\n").arg(handled).arg(kb).toUtf8());
    m_rss.flush();
}

bool Soak::start()
{
    if (!m_x.ok())
        return fail(QStringLiteral("cannot open the display"));
    m_events.setFileName(m_work + QStringLiteral("/events.script"));
    m_rss.setFileName(m_work + QStringLiteral("/rss.tsv"));
    if (!m_events.open(QIODevice::WriteOnly) || !m_rss.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("cannot write to %1").arg(m_work));
    m_rss.write("events\trss_kB\n");

    const QByteArray gui = m_gui.toLocal8Bit();
    const QByteArray appLog = (m_work + QStringLiteral("/app.log")).toLocal8Bit();
    m_app = ::fork();
    if (m_app == 0) {
        std::freopen(appLog.constData(), "w", stdout);
        std::freopen(appLog.constData(), "a", stderr);
        ::execl(gui.constData(), gui.constData(), static_cast<char *>(nullptr));
        ::_exit(127);
    }
    m_drawing = m_x.waitForWindow(DrawingTitle, Patience);
    m_panel = m_x.waitForWindow(PanelTitle, Patience);
    if (!m_drawing || !m_panel)
        return fail(QStringLiteral("the program's windows did not come up"));
    m_x.moveWindow(m_panel, PanelParkX, PanelParkY);
    m_x.parkPointer();
    QStringList none;
    if (!settle(none))
        return false;
    sampleRss(0);
    return true;
}

void Soak::pressButton(const Rect &r)
{
    m_x.click(m_panel, r.left + r.width / 2, r.top + r.height / 2, 1);
    m_x.parkPointer();
}

// The handshake. The program has handled everything sent so far once it has handled a
// Ctrl+C (Copy Image) sent after it: X events reach Qt in order, and Qt delivers input
// to the windows in order, so the copy runs after the handlers of the earlier events
// have returned. The copy is seen from outside: the program takes the CLIPBOARD from
// this session. (An X round trip alone proves nothing: Qt answers it before it hands
// the queued input to the windows.) A modal dialog blocks the copy; it is seen by its
// window, then read and answered, and the handshake starts again.
bool Soak::settle(QStringList &messages, const QString &colorAnswer)
{
    bool colorAnswered = false;
    for (;;) {
        m_x.takeClipboard();
        m_x.focus(m_drawing);
        m_x.keys({XK_Control_L, XK_c});
        const auto deadline = std::chrono::steady_clock::now() + Patience;
        Window dialog = 0;
        bool copied = false;
        while (!dialog && !copied) {
            if (std::chrono::steady_clock::now() > deadline)
                return fail(QStringLiteral("the program did not answer within %1 s").arg(Patience.count()));
            copied = m_x.clipboardTaken();
            // Looked for after the copy too: a dialog that took the Ctrl+C itself was
            // mapped before it could.
            dialog = m_x.findWindow(MessageTitle);
            if (!dialog)
                dialog = m_x.findWindow(ColorTitle);
            if (!dialog && !copied)
                std::this_thread::sleep_for(200us);
        }
        if (!dialog)
            break;
        if (m_x.findWindow(MessageTitle) == dialog) {
            if (!readMessage(dialog, messages))
                return false;
            continue;
        }
        if (colorAnswer.isNull() || colorAnswered)
            return fail(QStringLiteral("a colour dialog came up unasked"));
        m_x.focus(dialog);
        if (colorAnswer == QLatin1String("cancel")) {
            m_x.keys({XK_Escape});
        } else {
            // Alt+H is the mnemonic of the dialog's "HTML:" field; Return accepts.
            m_x.keys({XK_Alt_L, XK_h});
            m_x.keys({XK_Control_L, XK_a});
            m_x.type(colorAnswer);
            m_x.keys({XK_Return});
        }
        if (!m_x.waitUntilGone(ColorTitle, Patience))
            return fail(QStringLiteral("the colour dialog stayed open"));
        colorAnswered = true;
    }
    if (!colorAnswer.isNull() && !colorAnswered)
        return fail(QStringLiteral("Curve Color opened no dialog"));
    return true;
}

// A message box is known by its pixels: Qt's boxes on X11 offer their text to no one
// (the copy with Ctrl+C is Windows-only), and a box is the same picture whenever it
// shows the same text. check() then requires the pictures and the renderer's texts to
// correspond one to one. The picture is the box's size and its part above the button
// row (the buttons look different before and after the box gets the focus), looked at
// until it has stayed the same for a while (SettledLooks), so that it is seen painted.
bool Soak::readMessage(Window box, QStringList &messages)
{
    m_x.focus(box);
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    QImage seen;
    for (int agreeing = 0; agreeing < SettledLooks;) {
        if (std::chrono::steady_clock::now() > deadline)
            return fail(QStringLiteral("the message box never settled"));
        std::this_thread::sleep_for(15ms);
        // The panel, a tool window, may sit over the box: bring the box to the top.
        m_x.raise(box);
        const QImage whole = m_x.capture(box);
        const QImage now = whole.copy(0, 0, whole.width(), whole.height() - ButtonRowHeight);
        agreeing = looksPainted(whole) && now == seen ? agreeing + 1 : 0;
        seen = now;
    }
    const QString picture = QStringLiteral("%1x%2-%3")
                                .arg(seen.width())
                                .arg(seen.height() + ButtonRowHeight)
                                .arg(qHashBits(seen.constBits(), size_t(seen.sizeInBytes())), 16, 16, QLatin1Char('0'));
    m_boxes.insert(picture, seen);
    messages << picture;
    ++m_messages;
    m_x.keys({XK_Return});
    if (!m_x.waitUntilGone(MessageTitle, Patience))
        return fail(QStringLiteral("the message box stayed open"));
    return true;
}

// A command of the session: pressed, settled, logged; it empties the redo list.
bool Soak::command(const QString &line, const std::function<void()> &press, bool colorDialog, const QString &answer)
{
    press();
    QStringList messages;
    if (!settle(messages, colorDialog ? answer : QString()))
        return fail(QStringLiteral("at \"%1\"").arg(line));
    logEvent(line, messages);
    m_log << Entry{line, messages};
    m_redo.clear();
    return true;
}

// One random event. Clicks are most of them, so that the point list fills (past 51
// points Draw refuses, past 801 clicks are refused) between the Clears.
bool Soak::event(int)
{
    const int roll = int(m_random.bounded(100));
    if (roll < 62) {
        const int col = int(m_random.bounded(SurfaceSize));
        const int row = int(m_random.bounded(SurfaceSize));
        static const char *const names[] = {"left", "middle", "right"};
        const int button = int(m_random.bounded(3));
        return command(QStringLiteral("click %1 %2 %3").arg(col).arg(row).arg(QLatin1String(names[button])),
                       [&] { m_x.click(m_drawing, col, row, button + 1); });
    }
    if (roll < 76)
        return command(QStringLiteral("draw"), [&] { pressButton(DrawButton); });
    if (roll < 79)
        return command(QStringLiteral("clear"), [&] { pressButton(ClearButton); });
    if (roll < 86) {
        const bool accept = m_random.bounded(3) != 0;
        const int r = int(m_random.bounded(256)), g = int(m_random.bounded(256)), b = int(m_random.bounded(256));
        const QString line = accept ? QStringLiteral("color %1 %2 %3").arg(r).arg(g).arg(b) : QStringLiteral("color cancel");
        const QString answer = accept ? QString::asprintf("#%02x%02x%02x", r, g, b) : QStringLiteral("cancel");
        return command(line, [&] { pressButton(ColorButton); }, true, answer);
    }
    const bool undo = roll < 94;
    m_x.focus(m_drawing);
    if (undo)
        m_x.keys({XK_Control_L, XK_z});
    else
        m_x.keys({XK_Control_L, XK_y});
    QStringList messages;
    if (!settle(messages))
        return false;
    if (!messages.isEmpty())
        return fail(QStringLiteral("%1 showed a message: %2").arg(undo ? "undo" : "redo", messages.join(QLatin1Char('|'))));
    logEvent(undo ? QStringLiteral("# undo") : QStringLiteral("# redo"));
    if (undo && !m_log.isEmpty())
        m_redo << m_log.takeLast();
    else if (!undo && !m_redo.isEmpty())
        m_log << m_redo.takeLast();
    return true;
}

bool Soak::run(int events)
{
    for (int i = 0; i < events; ++i) {
        if (!event(i))
            return fail(QStringLiteral("event %1 of %2").arg(i + 1).arg(events));
        if ((i + 1) % m_rssEvery == 0 || i + 1 == events)
            sampleRss(i + 1);
        if (m_afterCheckpointRss < 0 && m_log.size() == FirstCheckpoint - 1)
            m_beforeCheckpointRss = residentKb(m_app);
        else if (m_afterCheckpointRss < 0 && m_log.size() == FirstCheckpoint && m_beforeCheckpointRss >= 0)
            m_afterCheckpointRss = residentKb(m_app);
    }
    m_events.flush();
    return true;
}

bool Soak::check()
{
    QByteArray script;
    QStringList guiMessages;
    for (const Entry &e : m_log) {
        script += e.command.toUtf8() + '\n';
        guiMessages << e.messages;
    }
    const QString scriptPath = m_work + QStringLiteral("/session.script");
    const QString expectedPath = m_work + QStringLiteral("/expected.png");
    QFile file(scriptPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(script) != script.size())
        return fail(QStringLiteral("cannot write %1").arg(scriptPath));
    file.close();

    QProcess render;
    render.start(m_renderer, {scriptPath, QStringLiteral("-o"), expectedPath});
    if (!render.waitForFinished(600'000) || render.exitStatus() != QProcess::NormalExit || render.exitCode() != 0)
        return fail(QStringLiteral("splinepad-render failed: %1").arg(QString::fromUtf8(render.readAllStandardError())));
    QStringList rendererMessages;
    for (const QString &line : QString::fromUtf8(render.readAllStandardError()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (!line.startsWith(QLatin1String("splinepad-render: ")))
            rendererMessages << line;

    // Box pictures and texts, position by position, must correspond one to one.
    bool ok = true;
    QHash<QString, QString> textOf, pictureOf;
    int mismatches = 0;
    for (qsizetype i = 0; i < std::max(guiMessages.size(), rendererMessages.size()); ++i) {
        const QString picture = guiMessages.value(i), text = rendererMessages.value(i);
        const bool matches = !picture.isEmpty() && !text.isEmpty() && textOf.value(picture, text) == text
                             && pictureOf.value(text, picture) == picture;
        if (!matches && mismatches++ == 0) {
            ok = fail(QStringLiteral("message %1: the GUI's box %2 (earlier \"%3\") against the renderer's \"%4\" "
                                     "(earlier box %5); %6 boxes in the session, %7 messages from the renderer")
                          .arg(i + 1)
                          .arg(picture, textOf.value(picture), text, pictureOf.value(text))
                          .arg(guiMessages.size())
                          .arg(rendererMessages.size()));
            m_boxes.value(picture).save(m_work + QStringLiteral("/box-%1.png").arg(i + 1));
        }
        if (!picture.isEmpty() && !text.isEmpty()) {
            textOf.insert(picture, text);
            pictureOf.insert(text, picture);
        }
    }

    // The last repaint may still be on its way: look until it matches, then once more.
    const QImage expected = QImage(expectedPath).convertToFormat(QImage::Format_RGB32);
    QImage shown;
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    do {
        shown = m_x.capture(m_drawing, SurfaceSize, SurfaceSize);
        if (shown == expected)
            break;
        std::this_thread::sleep_for(100ms);
    } while (std::chrono::steady_clock::now() < deadline);
    std::this_thread::sleep_for(500ms);
    shown = m_x.capture(m_drawing, SurfaceSize, SurfaceSize);
    qsizetype differing = 0;
    for (int y = 0; y < SurfaceSize; ++y)
        for (int x = 0; x < SurfaceSize; ++x)
            differing += shown.isNull() || shown.pixel(x, y) != expected.pixel(x, y);
    if (differing) {
        shown.save(m_work + QStringLiteral("/gui.png"));
        ok = fail(QStringLiteral("the drawing window differs from splinepad-render's image in %1 pixels").arg(differing));
    }

    std::printf("soak: %lld commands in the session (%lld undone at the end); %d message boxes, %lld of them "
                "checked against the renderer, %d mismatched; %d distinct texts; pixels %s\n",
                static_cast<long long>(m_log.size()), static_cast<long long>(m_redo.size()), m_messages,
                static_cast<long long>(guiMessages.size()), mismatches, int(pictureOf.size()),
                differing ? "differ" : "equal");
    std::printf("soak: resident memory %ld kB at the start, %ld kB at the end (%+ld kB)\n", m_firstRss, m_lastRss,
                m_lastRss - m_firstRss);
    if (m_warmRss >= 0)
        std::printf("soak: resident memory %ld kB after %d events, %ld kB at the end (%+ld kB)\n", m_warmRss,
                    WarmUpEvents, m_lastRss, m_lastRss - m_warmRss);
    if (m_afterCheckpointRss >= 0)
        std::printf("soak: resident memory %ld kB at %lld commands, %ld kB at %lld, the log's first checkpoint "
                    "(%+ld kB)\n",
                    m_beforeCheckpointRss, static_cast<long long>(FirstCheckpoint - 1), m_afterCheckpointRss,
                    static_cast<long long>(FirstCheckpoint), m_afterCheckpointRss - m_beforeCheckpointRss);
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s SPLINEPAD SPLINEPAD_RENDER WORKDIR EVENTS [SEED] [RSS_EVERY]\n", argv[0]);
        return 2;
    }
    const int events = QByteArray(argv[4]).toInt();
    const quint32 seed = argc > 5 ? QByteArray(argv[5]).toUInt() : 1;
    const int rssEvery = argc > 6 ? QByteArray(argv[6]).toInt() : 100;
    Soak soak(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), seed,
              std::max(rssEvery, 1));
    const auto began = std::chrono::steady_clock::now();
    if (!soak.start() || !soak.run(events))
        return 1;
    const bool ok = soak.check();
    std::printf("soak: %d events, seed %u, %.0f s\n", events, seed,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
    return ok ? 0 : 1;
}
