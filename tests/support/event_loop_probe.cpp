// Measures how long a program's event loop stops answering, from outside,
// through the window manager's ping: a window that lists _NET_WM_PING in its
// WM_PROTOCOLS answers a ping sent to it by sending it back to the root
// window, from the thread that runs its event loop (Qt's xcb windows do).
//
//   event_loop_probe WINDOW
//
// Pings WINDOW (an X window id, decimal or 0x...) one at a time, a new one
// when the last was answered and 10 ms have passed since it was sent, and
// keeps the longest time any ping waited for its answer. Prints "probing"
// once the first ping was answered (the program answers pings at all), and
// on SIGTERM, SIGINT or SIGHUP prints "longest N ms, M pings" and ends; a
// ping still unanswered then counts with the time it has waited so far, so a
// program that never answers again shows as one long wait. Exit 2 when the
// window is gone, 1 on other errors.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <poll.h>

namespace {

volatile sig_atomic_t stopAsked = 0;
void askStop(int) { stopAsked = 1; }

bool windowGone = false;
int noteError(Display *, XErrorEvent *e)
{
    if (e->error_code == BadWindow)
        windowGone = true;
    return 0;
}

using Clock = std::chrono::steady_clock;
long long msSince(Clock::time_point t)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t).count();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: %s WINDOW\n", argv[0]);
        return 1;
    }
    char *end = nullptr;
    const Window target = strtoul(argv[1], &end, 0);
    if (!end || *end || !target) {
        fprintf(stderr, "not a window id: %s\n", argv[1]);
        return 1;
    }
    Display *d = XOpenDisplay(nullptr);
    if (!d) {
        fprintf(stderr, "no display\n");
        return 1;
    }
    XSetErrorHandler(noteError);
    struct sigaction sa = {};
    sa.sa_handler = askStop;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGHUP, &sa, nullptr);

    const Window root = DefaultRootWindow(d);
    const Atom protocols = XInternAtom(d, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(d, "_NET_WM_PING", False);
    // The answer is sent to the root window for those who select substructure
    // events there; Qt 6.4 sends it for structure events: both are selected.
    XSelectInput(d, root, SubstructureNotifyMask | StructureNotifyMask);

    // The ping carries a server time, as a window manager's does; ours is a
    // real one taken once and moved on by our own clock. It also tells our
    // pings from any the window manager sends.
    Window own = XCreateSimpleWindow(d, root, 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(d, own, PropertyChangeMask);
    XChangeProperty(d, own, XA_WM_NAME, XA_STRING, 8, PropModeReplace, reinterpret_cast<const unsigned char *>("probe"), 5);
    XEvent e;
    do
        XNextEvent(d, &e);
    while (e.type != PropertyNotify);
    const Time serverStart = e.xproperty.time;
    const Clock::time_point start = Clock::now();

    bool waiting = false; // a ping is out, unanswered
    unsigned long sentStamp = 0;
    Clock::time_point sentAt = start;
    long long longest = 0;
    long answered = 0;
    const int fd = ConnectionNumber(d);
    while (!stopAsked && !windowGone) {
        if (!waiting && msSince(sentAt) >= 10) {
            // A new stamp every ping, even within one millisecond.
            const unsigned long stamp = serverStart + static_cast<unsigned long>(msSince(start));
            sentStamp = stamp > sentStamp ? stamp : sentStamp + 1;
            XEvent p = {};
            p.xclient.type = ClientMessage;
            p.xclient.window = target;
            p.xclient.message_type = protocols;
            p.xclient.format = 32;
            p.xclient.data.l[0] = static_cast<long>(ping);
            p.xclient.data.l[1] = static_cast<long>(sentStamp);
            p.xclient.data.l[2] = static_cast<long>(target);
            XSendEvent(d, target, False, NoEventMask, &p);
            XFlush(d);
            sentAt = Clock::now();
            waiting = true;
        }
        while (XPending(d)) {
            XNextEvent(d, &e);
            if (e.type != ClientMessage || e.xclient.window != root || e.xclient.message_type != protocols
                || static_cast<Atom>(e.xclient.data.l[0]) != ping
                || static_cast<Window>(e.xclient.data.l[2]) != target)
                continue;
            if (!waiting || static_cast<unsigned long>(e.xclient.data.l[1]) != sentStamp)
                continue;
            waiting = false;
            const long long took = msSince(sentAt);
            if (took > longest)
                longest = took;
            if (++answered == 1) {
                printf("probing\n");
                fflush(stdout);
            }
        }
        pollfd pfd = {fd, POLLIN, 0};
        const long long due = waiting ? 10 : 10 - msSince(sentAt);
        if (poll(&pfd, 1, static_cast<int>(due > 0 ? due : 0)) < 0 && errno != EINTR)
            break;
    }
    XSync(d, False);
    if (windowGone) {
        fprintf(stderr, "window 0x%lx is gone\n", target);
        return 2;
    }
    if (waiting && msSince(sentAt) > longest)
        longest = msSince(sentAt);
    printf("longest %lld ms, %ld pings\n", longest, answered);
    fflush(stdout);
    return 0;
}
