/*
 * Drives an X server through one Xlib connection that the constructor opens and every later call
 * shares. Windows are looked up by polling the root's children, and their ids are then handed to
 * the calls that move, raise, focus, click or capture. Calls that change something end in sync(),
 * so the server has processed the request by the time they return. When the connection fails the
 * constructor stops early, and ok() must be checked before anything else is called.
 */
#include "xsession.h"

#include <thread>

#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::microseconds PollInterval(500);

// Xlib allocates the name, so it is copied into a QString and released here; a window without a
// name gives a null string.
QString windowTitle(Display *display, Window window)
{
    char *name = nullptr;
    if (!XFetchName(display, window, &name) || !name)
        return QString();
    const QString title = QString::fromUtf8(name);
    XFree(name);
    return title;
}

// Errors such as BadWindow for a window that went away while we looked are expected.
int ignoreErrors(Display *, XErrorEvent *)
{
    return 0;
}

} // namespace

XSession::XSession()
{
    m_display = XOpenDisplay(nullptr);
    if (!m_display)
        return;
    // The handler holds for the whole process. Xlib's default one would exit the program on the
    // first BadWindow.
    XSetErrorHandler(ignoreErrors);
    m_root = DefaultRootWindow(m_display);
    m_own = XCreateSimpleWindow(m_display, m_root, 0, 0, 1, 1, 0, 0, 0);
    m_clipboard = XInternAtom(m_display, "CLIPBOARD", False);
}

XSession::~XSession()
{
    if (m_display)
        XCloseDisplay(m_display);
}

Window XSession::findWindow(const QString &title) const
{
    Window rootReturn, parent, *children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    if (!XQueryTree(m_display, m_root, &rootReturn, &parent, &children, &count))
        return 0;
    // XQueryTree lists children from bottom to top, so counting down finds the topmost of several
    // windows with the same title. With count 3 it visits 2, 1, 0; with count 0 it visits none.
    for (unsigned int i = count; i-- > 0 && !found;) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(m_display, children[i], &attributes) && attributes.map_state == IsViewable
            && windowTitle(m_display, children[i]) == title)
            found = children[i];
    }
    if (children)
        XFree(children);
    return found;
}

Window XSession::waitForWindow(const QString &title, std::chrono::milliseconds timeout) const
{
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        // Looking comes before the deadline check, so even a zero timeout gets one look.
        if (const Window w = findWindow(title))
            return w;
        if (Clock::now() > deadline)
            return 0;
        std::this_thread::sleep_for(PollInterval);
    }
}

bool XSession::waitUntilGone(const QString &title, std::chrono::milliseconds timeout) const
{
    const auto deadline = Clock::now() + timeout;
    // findWindow sees only viewable windows, so one that is merely unmapped counts as gone too.
    while (findWindow(title)) {
        if (Clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(PollInterval);
    }
    return true;
}

void XSession::moveWindow(Window window, int x, int y)
{
    XMoveWindow(m_display, window, x, y);
    sync();
}

void XSession::raise(Window window)
{
    XRaiseWindow(m_display, window);
    sync();
}

void XSession::click(Window window, int x, int y, int button)
{
    int rootX = 0, rootY = 0;
    Window child;
    // XTEST moves the pointer in root coordinates, so the window's own are translated first.
    XTranslateCoordinates(m_display, window, m_root, x, y, &rootX, &rootY, &child);
    XTestFakeMotionEvent(m_display, -1, rootX, rootY, CurrentTime);
    XTestFakeButtonEvent(m_display, unsigned(button), True, CurrentTime);
    XTestFakeButtonEvent(m_display, unsigned(button), False, CurrentTime);
    sync();
}

void XSession::parkPointer()
{
    XTestFakeMotionEvent(m_display, -1, DisplayWidth(m_display, 0) - 1, DisplayHeight(m_display, 0) - 1, CurrentTime);
    sync();
}

void XSession::focus(Window window)
{
    XSetInputFocus(m_display, window, RevertToParent, CurrentTime);
    sync();
}

void XSession::keys(std::initializer_list<unsigned long> keysyms)
{
    for (const unsigned long k : keysyms)
        XTestFakeKeyEvent(m_display, XKeysymToKeycode(m_display, k), True, CurrentTime);
    // Releasing in reverse keeps modifiers down until the last: Shift and # go Shift down, # down,
    // # up, Shift up.
    for (auto k = std::rbegin(keysyms); k != std::rend(keysyms); ++k)
        XTestFakeKeyEvent(m_display, XKeysymToKeycode(m_display, *k), False, CurrentTime);
    sync();
}

void XSession::type(const QString &text)
{
    for (const QChar c : text) {
        if (c == QLatin1Char('#'))
            keys({XK_Shift_L, XK_numbersign});
        else
            keys({XStringToKeysym(QString(c).toLatin1().constData())});
    }
}

void XSession::takeClipboard()
{
    XSetSelectionOwner(m_display, m_clipboard, m_own, CurrentTime);
    sync();
}

bool XSession::clipboardTaken() const
{
    return XGetSelectionOwner(m_display, m_clipboard) != m_own;
}

QImage XSession::capture(Window window, int width, int height) const
{
    // One missing dimension replaces both with the window's own size.
    if (width <= 0 || height <= 0) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(m_display, window, &attributes))
            return QImage();
        width = attributes.width;
        height = attributes.height;
    }
    XImage *x = XGetImage(m_display, window, 0, 0, unsigned(width), unsigned(height), AllPlanes, ZPixmap);
    if (!x)
        return QImage();
    QImage image(width, height, QImage::Format_RGB32);
    // Keeps the low 24 bits and forces the top byte opaque: 0x123456 becomes 0xff123456.
    for (int row = 0; row < height; ++row)
        for (int col = 0; col < width; ++col)
            image.setPixel(col, row, 0xff000000u | (XGetPixel(x, col, row) & 0xffffffu));
    XDestroyImage(x);
    return image;
}

void XSession::sync() const
{
    // False leaves queued events in place instead of discarding them.
    XSync(m_display, False);
}
