// Start-up benchmark: time from process start to its first window being
// mapped on the X display, and the peak resident memory at that point, for
// malvorin and for a bare Qt window program, in one run: first with an empty
// data folder, then with a large one (30,000 addresses, 10,000 reminders, a
// 2 MB To-Do list). Each program is then closed as a user closes a window
// (the window manager's close message) and must end by itself.
//   startup [runs]        (needs DISPLAY, no window manager; run under xvfb-run)
#include "../support/BenchSupport.h"
#include "address/AddressFile.h"
#include "core/GridFile.h"
#include "core/ReminderKey.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <vector>
#include <cstring>
#include <xcb/xcb.h>

namespace {
struct Sample { double ms; long kb; bool quit; double quitMs; };

// The large data folder: what a user of some years keeps.
void fillLarge(const QString &home)
{
    QVector<AddressRecord> book;
    for (int i = 0; i < 30000; ++i) {
        AddressRecord r;
        r[AddressRecord::FirstName] = QStringLiteral("First%1").arg(i % 997);
        r[AddressRecord::SecondName] = QStringLiteral("Second%1").arg(i);
        r[AddressRecord::Address] = QStringLiteral("%1 High Street\nSpringfield").arg(i);
        r[AddressRecord::Email] = QStringLiteral("someone%1@example.org").arg(i);
        r[AddressRecord::Notes] = QStringLiteral("Met at the club.");
        book << r;
    }
    QFile a(home + QStringLiteral("/address1.dat"));
    if (a.open(QIODevice::WriteOnly))
        a.write(AddressFile::format(book, int(book.size())));
    GridModel reminders;
    const int count = 10000;
    reminders.setSize(1 + 2 * count, 1);
    const QDateTime start = QDateTime::currentDateTime().addDays(30);
    for (int i = 0; i < count; ++i) {
        reminders.setText(1 + 2 * i, 0, ReminderKey::format(start.addSecs(60LL * i)));
        reminders.setText(2 + 2 * i, 0, QStringLiteral("Reminder number %1").arg(i));
    }
    QFile r(home + QStringLiteral("/tmp2.brf"));
    if (r.open(QIODevice::WriteOnly))
        r.write(GridFile::encode(reminders));
    QFile t(home + QStringLiteral("/Vazno.rtf"));
    if (t.open(QIODevice::WriteOnly))
        t.write(bench::makeRtf(2 * 1048576));
}

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(r);
    return a;
}

// What a window manager sends when the user clicks a window's close button.
void closeWindow(xcb_connection_t *c, xcb_window_t w)
{
    xcb_client_message_event_t ev{};
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = w;
    ev.type = atom(c, "WM_PROTOCOLS");
    ev.data.data32[0] = atom(c, "WM_DELETE_WINDOW");
    ev.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(c, 0, w, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&ev));
    xcb_flush(c);
}

long peakKb(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

bool measure(xcb_connection_t *c, xcb_window_t root, const QString &exe, bool large, Sample *out)
{
    QTemporaryDir home;
    if (large)
        fillLarge(home.path());
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("MALVORIN_HOME"), home.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer t;
    t.start();
    p.start(exe, {});
    if (!p.waitForStarted())
        return false;
    bool mapped = false;
    xcb_window_t window = 0;
    while (!mapped && t.elapsed() < 20000) {
        xcb_generic_event_t *e = xcb_poll_for_event(c);
        if (!e) {
            struct timespec ts{0, 200000};
            nanosleep(&ts, nullptr);
            continue;
        }
        if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            mapped = true;
            window = reinterpret_cast<xcb_map_notify_event_t *>(e)->window;
        }
        free(e);
    }
    out->ms = t.nsecsElapsed() / 1e6;
    // Let it settle for a moment so the peak covers the first paint.
    QThread::msleep(300);
    out->kb = peakKb(p.processId());
    QElapsedTimer q;
    q.start();
    if (mapped)
        closeWindow(c, window);
    out->quit = mapped && p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit;
    out->quitMs = q.nsecsElapsed() / 1e6;
    if (!out->quit) {
        p.kill();
        p.waitForFinished();
    }
    // Drain what the window's end produced.
    while (xcb_generic_event_t *e = xcb_poll_for_event(c))
        free(e);
    Q_UNUSED(root);
    return mapped;
}

Sample median(std::vector<Sample> v)
{
    std::sort(v.begin(), v.end(), [](const Sample &a, const Sample &b) { return a.ms < b.ms; });
    Sample s = v[v.size() / 2];
    std::vector<long> kb;
    for (const Sample &x : v)
        kb.push_back(x.kb);
    std::sort(kb.begin(), kb.end());
    s.kb = kb[kb.size() / 2];
    for (const Sample &x : v)
        s.quit = s.quit && x.quit;
    return s;
}
} // namespace


int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "startup: no X display (run under xvfb-run)\n");
        return 2;
    }
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);

    // One start of each, not counted: the first start of a program after a
    // while pays for loading its libraries from disk, which would fall on
    // whichever group runs first.
    for (const char *exe : {BARE_EXE, MALVORIN_EXE}) {
        Sample warm{};
        measure(c, screen->root, QString::fromUtf8(exe), false, &warm);
    }

    bool ok = true;
    for (const bool large : {false, true}) {
        std::vector<Sample> mal, bare;
        for (int i = 0; i < runs; ++i) {
            Sample s{};
            if (!measure(c, screen->root, QStringLiteral(BARE_EXE), large, &s)) {
                std::fprintf(stderr, "bare window never showed\n");
                return 1;
            }
            bare.push_back(s);
            if (!measure(c, screen->root, QStringLiteral(MALVORIN_EXE), large, &s)) {
                std::fprintf(stderr, "malvorin never showed a window\n");
                return 1;
            }
            mal.push_back(s);
        }
        const Sample m = median(mal), b = median(bare);
        const char *folder = large ? "large data folder" : "empty data folder";
        std::printf("%s:\n%-10s %12s %14s\n", folder, "program", "first window", "peak memory");
        std::printf("%-10s %9.1f ms %11ld kB\n", "bare", b.ms, b.kb);
        std::printf("%-10s %9.1f ms %11ld kB, closed by the window's close: %s (%.0f ms)\n", "malvorin", m.ms, m.kb,
                    m.quit ? "ended" : "DID NOT END", m.quitMs);
        const QByteArray time = QByteArray("start-up, ") + folder + ", first window";
        const QByteArray memory = QByteArray("start-up, ") + folder + ", peak memory";
        ok = bench::row(time.constData(), m.ms, b.ms, 1.5) && ok;
        ok = bench::row(memory.constData(), m.kb / 1024.0, b.kb / 1024.0, 1.3, "MB") && ok;
        std::printf("ROW|quit by closing the window, %s|%s|-|-|ends|%s\n", folder, m.quit ? "ended" : "did not end",
                    m.quit ? "met" : "NOT MET");
        ok = ok && m.quit;
    }
    xcb_disconnect(c);
    return ok ? 0 : 1;
}
