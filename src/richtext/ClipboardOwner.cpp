/*
 * Asks the X server directly, on a private xcb connection with a hidden input-only window, who
 * owns the clipboard or the primary selection. It also asks whether that owner responds to a
 * TARGETS conversion in time. connection() holds the single state, opened lazily. owner() reads
 * the selection owner, and answers() sends a conversion request and polls for the SelectionNotify
 * reply. When the platform is not xcb, or connecting fails, open() returns false and the callers
 * give Unknown or true.
 */
#include "richtext/ClipboardOwner.h"

#include <QDeadlineTimer>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <poll.h>
#include <cstdlib>
#include <cstring>

namespace clipboardowner {
namespace {

// One connection for the process, opened on first use, used from the
// user-interface thread only; none of Qt's own requests go through it.
struct Connection {
    xcb_connection_t *c = nullptr;
    xcb_window_t window = 0;
    xcb_atom_t clipboard = 0, primary = XCB_ATOM_PRIMARY, targets = 0, property = 0;
    // Set after a failed connect, so later calls stop trying again.
    bool failed = false;

    xcb_atom_t atom(const char *name)
    {
        // Gives 0 when the server sends no reply, and open() treats any 0 atom as failure.
        xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : 0;
        std::free(r);
        return a;
    }

    bool open()
    {
        // Already opened: the connection is usable only while it has no error.
        if (c)
            return !xcb_connection_has_error(c);
        if (failed || QGuiApplication::platformName() != QLatin1String("xcb"))
            return false;
        int screenNumber = 0;
        c = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(c)) {
            // xcb_connect returns a connection object even on failure, and that object must still
            // be disconnected.
            xcb_disconnect(c);
            c = nullptr;
            failed = true;
            return false;
        }
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
        // Moves to the screen that the display named, and it.rem > 1 keeps the iterator on the
        // last screen when the number is out of range.
        for (int i = 0; i < screenNumber && it.rem > 1; ++i)
            xcb_screen_next(&it);
        window = xcb_generate_id(c);
        // The one-by-one window exists only to receive the conversion's reply property and its
        // SelectionNotify event.
        xcb_create_window(c, XCB_COPY_FROM_PARENT, window, it.data->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, it.data->root_visual, 0, nullptr);
        clipboard = atom("CLIPBOARD");
        targets = atom("TARGETS");
        // The private property that the owner writes its answer into.
        property = atom("MALVORIN_CLIPBOARD_PROBE");
        return clipboard && targets && property;
    }

    // Selection maps to PRIMARY, and any other value to CLIPBOARD.
    xcb_atom_t selection(Which which) const { return which == Selection ? primary : clipboard; }
};

Connection &connection()
{
    static Connection conn;
    return conn;
}

} // namespace

State owner(Which which)
{
    Connection &x = connection();
    if (!x.open())
        return Unknown;
    xcb_get_selection_owner_reply_t *r =
        xcb_get_selection_owner_reply(x.c, xcb_get_selection_owner(x.c, x.selection(which)), nullptr);
    if (!r)
        return Unknown;
    const State s = r->owner == XCB_NONE ? Nobody : Someone;
    std::free(r);
    return s;
}

bool answers(int ms, Which which)
{
    Connection &x = connection();
    // Without a connection nothing can be learned here, so the paste is let through.
    if (!x.open())
        return true;
    // What an earlier request that was given up on left behind.
    while (xcb_generic_event_t *old = xcb_poll_for_event(x.c))
        std::free(old);
    // Asks the owner to convert the selection to TARGETS into our property. When nobody owns it,
    // the server itself answers at once.
    xcb_convert_selection(x.c, x.window, x.selection(which), x.targets, x.property, XCB_CURRENT_TIME);
    xcb_flush(x.c);
    const QDeadlineTimer deadline(ms);
    for (;;) {
        // Drains every queued event. The mask strips the high bit that X sets on events sent by
        // another client, which is how the owner's reply arrives.
        while (xcb_generic_event_t *e = xcb_poll_for_event(x.c)) {
            // The server answers for an owner that is gone (no property).
            const bool notify = (e->response_type & 0x7f) == XCB_SELECTION_NOTIFY;
            std::free(e);
            if (notify) {
                // Deletes the reply so the property holds nothing between requests.
                xcb_delete_property(x.c, x.window, x.property);
                xcb_flush(x.c);
                return true;
            }
        }
        if (xcb_connection_has_error(x.c))
            return true; // nothing more can be known here: Qt's own request decides
        const qint64 left = deadline.remainingTime();
        // No answer before the deadline means the owner is treated as not responding. A late reply
        // is thrown away at the start of the next call.
        if (left <= 0)
            return false;
        // Sleeps until the connection has data or the time left runs out, then loops to read it.
        pollfd p{xcb_get_file_descriptor(x.c), POLLIN, 0};
        ::poll(&p, 1, int(left));
    }
}

} // namespace clipboardowner
