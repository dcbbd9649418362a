#pragma once

#include <QImage>
#include <QString>

#include <chrono>
#include <initializer_list>
#include <optional>

// The soak's view of the X server: find the program's top-level windows by title, press
// buttons and keys through XTEST, own the CLIPBOARD selection and see who took it,
// capture a window.
// No window manager runs, so top-level windows are children of the root and go where
// they are moved.
struct _XDisplay;

class XSession
{
public:
    // An X window id (Xlib's Window, kept out of this header: Xlib's macros clash with Qt's).
    using Window = unsigned long;

    XSession();
    ~XSession();
    XSession(const XSession &) = delete;
    XSession &operator=(const XSession &) = delete;

    bool ok() const { return m_display != nullptr; }

    // The viewable top-level window with exactly this title, or 0.
    Window findWindow(const QString &title) const;
    // Waits up to timeout for findWindow to find it (or, with gone, to find none).
    Window waitForWindow(const QString &title, std::chrono::milliseconds timeout) const;
    bool waitUntilGone(const QString &title, std::chrono::milliseconds timeout) const;

    void moveWindow(Window window, int x, int y);
    // Puts the window on top of the others, so that a capture shows it and nothing else.
    void raise(Window window);
    // A press and release of button (1 left, 2 middle, 3 right) at (x, y) of window.
    void click(Window window, int x, int y, int button);
    // Parks the pointer where no window is, so that no tooltip comes up.
    void parkPointer();
    // Gives window the keyboard focus.
    void focus(Window window);
    // Presses and releases the keys of keysyms together, in order (modifiers first).
    void keys(std::initializer_list<unsigned long> keysyms);
    // Types ASCII text on a US keyboard (Shift for the shifted symbols).
    void type(const QString &text);

    // The CLIPBOARD selection: taken by this session, and asked who has it now.
    void takeClipboard();
    bool clipboardTaken() const;

    // The window's pixels (client area); the whole window when width or height is 0.
    QImage capture(Window window, int width = 0, int height = 0) const;

    void sync() const;

private:
    _XDisplay *m_display = nullptr;
    Window m_root = 0;
    Window m_own = 0; // an unmapped window of ours, to own the clipboard
    unsigned long m_clipboard = 0;
};
