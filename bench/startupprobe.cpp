// splinepad-startup-probe: launches a program on the X display in $DISPLAY and reports,
// on one line, how long it took until its two windows ("Interpolation" and "Control
// Panel") were both mapped and painted, and the program's peak resident memory at that
// moment:
//
//     splinepad-startup-probe PROGRAM [ARGUMENTS...]   →   "<milliseconds> <VmHWM in kB>"
//
// Painted means that every one of a few sample pixels spread over the window differs
// from the root window's black (start the server with -br): a window shows black until
// its program has drawn into it. The probe polls the window tree and those pixels every
// 0.5 ms; with no window manager, the programs' top-level windows are children of the
// root. Exits non-zero, with a message, when the windows do not appear within 30 s.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

namespace {

const char *const Titles[] = {"Interpolation", "Control Panel"};
constexpr int TitleCount = 2;

// 1 if the window is viewable and every sample pixel is drawn, 0 otherwise.
bool painted(Display *display, Window window)
{
    XWindowAttributes a;
    if (!XGetWindowAttributes(display, window, &a) || a.map_state != IsViewable || a.width < 4 || a.height < 4)
        return false;
    const int xs[] = {a.width / 2, a.width / 4, 3 * a.width / 4, a.width / 4, 3 * a.width / 4};
    const int ys[] = {a.height / 2, a.height / 4, a.height / 4, 3 * a.height / 4, 3 * a.height / 4};
    for (int i = 0; i < 5; ++i) {
        XImage *image = XGetImage(display, window, xs[i], ys[i], 1, 1, AllPlanes, ZPixmap);
        if (!image)
            return false;
        const unsigned long pixel = XGetPixel(image, 0, 0);
        XDestroyImage(image);
        if ((pixel & 0xffffff) == 0)
            return false;
    }
    return true;
}

// Which of the titles have a painted top-level window now.
int paintedTitles(Display *display)
{
    Window root, parent, *children = nullptr;
    unsigned count = 0;
    int found = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return 0;
    for (unsigned i = 0; i < count; ++i) {
        char *name = nullptr;
        if (!XFetchName(display, children[i], &name) || !name)
            continue;
        for (int t = 0; t < TitleCount; ++t)
            if (std::strcmp(name, Titles[t]) == 0 && painted(display, children[i]))
                found |= 1 << t;
        XFree(name);
    }
    if (children)
        XFree(children);
    return found;
}

long peakResidentKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

int ignoreErrors(Display *, XErrorEvent *)
{
    return 0; // a window may vanish between listing it and looking at it
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "%s: cannot open display %s\n", argv[0], XDisplayName(nullptr));
        return 2;
    }
    XSetErrorHandler(ignoreErrors);

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[1], argv + 1);
        std::perror(argv[1]);
        _exit(127);
    }

    int status = 0;
    while (paintedTitles(display) != (1 << TitleCount) - 1) {
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "%s: %s ended before both windows were painted\n", argv[0], argv[1]);
            return 1;
        }
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(30)) {
            std::fprintf(stderr, "%s: no windows from %s within 30 s\n", argv[0], argv[1]);
            kill(pid, SIGKILL);
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const long kb = peakResidentKb(pid);

    kill(pid, SIGTERM);
    waitpid(pid, &status, 0);
    XCloseDisplay(display);
    std::printf("%.1f %ld\n", ms, kb);
    return 0;
}
