// Takes the CLIPBOARD selection (or, given "PRIMARY", the selection a middle
// click pastes) and never answers a request for it: a program that hung
// while it held the clipboard. Prints "owner" once the X server has made it
// the owner, then waits until it is ended.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <cstdio>
#include <unistd.h>

int main(int argc, char **argv)
{
    Display *d = XOpenDisplay(nullptr);
    if (!d) {
        fprintf(stderr, "no display\n");
        return 1;
    }
    Window w = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
    Atom clipboard = XInternAtom(d, argc > 1 ? argv[1] : "CLIPBOARD", False);
    // A real timestamp: a property change on our own window reports it.
    XSelectInput(d, w, PropertyChangeMask);
    XChangeProperty(d, w, XA_WM_NAME, XA_STRING, 8, PropModeReplace, reinterpret_cast<const unsigned char *>("owner"), 5);
    XEvent e;
    do
        XNextEvent(d, &e);
    while (e.type != PropertyNotify);
    XSetSelectionOwner(d, clipboard, w, e.xproperty.time);
    if (XGetSelectionOwner(d, clipboard) != w) {
        fprintf(stderr, "could not take the clipboard\n");
        return 1;
    }
    printf("owner\n");
    fflush(stdout);
    // Requests queue up unread from here on.
    for (;;)
        pause();
}
