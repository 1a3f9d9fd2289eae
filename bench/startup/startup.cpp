// Start-up benchmark: for malvorin and for a bare Qt window program, side by
// side, the time from process start to its first window being mapped on the
// X display and to that window's first paint (each program notes it when
// MALVORIN_FIRST_PAINT_NOTE asks), with the peak resident memory at each of
// those points and after the first one-second check (the stored reminders
// are read between the first paint and that check). Three data folders: empty; large (30,000 addresses, 10,000
// reminders, a 2 MB To-Do list); 50,000 reminders in the Remind List (each of
// ordinary length, 55 characters), the
// list the program reads at start. Runs repeat until the medians settle
// (a row that does not says "noisy"). Each program is then closed as a user
// closes a window (the window manager's close message) and must end by
// itself.
//   startup [least runs]   (needs DISPLAY, no window manager; run under xvfb-run)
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
#include <ctime>
#include <xcb/xcb.h>

namespace {
enum Folder { EmptyFolder, LargeFolder, ManyReminders };

void writeReminders(const QString &home, int count)
{
    GridModel reminders;
    reminders.setSize(1 + 2 * count, 1);
    const QDateTime start = QDateTime::currentDateTime().addDays(30);
    for (int i = 0; i < count; ++i) {
        reminders.setText(1 + 2 * i, 0, ReminderKey::format(start.addSecs(60LL * i)));
        // Of ordinary length: 55 characters.
        reminders.setText(2 + 2 * i, 0,
                          QStringLiteral("Reminder %1: call the garage about the winter tyres.").arg(i, 5, 10, QLatin1Char('0')));
    }
    QFile r(home + QStringLiteral("/tmp2.brf"));
    if (r.open(QIODevice::WriteOnly))
        r.write(GridFile::encode(reminders));
}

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
    writeReminders(home, 10000);
    QFile t(home + QStringLiteral("/Vazno.rtf"));
    if (t.open(QIODevice::WriteOnly))
        t.write(bench::makeRtf(2 * 1048576));
}

// Each start gets a fresh copy of the folder's files.
void copyFolder(const QString &from, const QString &to)
{
    for (const QString &name : QDir(from).entryList(QDir::Files))
        QFile::copy(from + QLatin1Char('/') + name, to + QLatin1Char('/') + name);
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

qint64 monotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// What one start gives: to the window mapped and to its first paint, the
// time and the peak memory at that point.
// The peak once more after the program's first check (a second after its
// start): what it read right after its first paint counts there.
struct Sample { double mappedMs = 0, paintMs = 0; long mappedKb = 0, paintKb = 0, checkedKb = 0; bool quit = false; };

constexpr qint64 kAfterFirstCheckNs = 1500000000LL;

bool measure(xcb_connection_t *c, const QString &exe, const QString &folder, Sample *out)
{
    QTemporaryDir home;
    copyFolder(folder, home.path());
    const QString note = home.path() + QStringLiteral("/first-paint");
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("MALVORIN_HOME"), home.path());
    env.insert(QStringLiteral("MALVORIN_FIRST_PAINT_NOTE"), note);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const qint64 started = monotonicNs();
    p.start(exe, {});
    if (!p.waitForStarted())
        return false;
    xcb_window_t window = 0;
    qint64 painted = 0;
    while ((!window || !painted) && monotonicNs() - started < 20000000000LL) {
        if (!painted) {
            QFile f(note);
            if (f.open(QIODevice::ReadOnly)) {
                painted = f.readAll().trimmed().toLongLong();
                if (painted)
                    out->paintKb = peakKb(p.processId());
            }
        }
        xcb_generic_event_t *e = xcb_poll_for_event(c);
        if (!e) {
            struct timespec ts{0, 200000};
            nanosleep(&ts, nullptr);
            continue;
        }
        if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY && !window) {
            out->mappedMs = (monotonicNs() - started) / 1e6;
            out->mappedKb = peakKb(p.processId());
            window = reinterpret_cast<xcb_map_notify_event_t *>(e)->window;
        }
        free(e);
    }
    out->paintMs = painted ? (painted - started) / 1e6 : 0;
    const qint64 wait = started + kAfterFirstCheckNs - monotonicNs();
    if (wait > 0) {
        struct timespec ts{time_t(wait / 1000000000), long(wait % 1000000000)};
        nanosleep(&ts, nullptr);
    }
    out->checkedKb = peakKb(p.processId());
    if (window)
        closeWindow(c, window);
    out->quit = window && p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit;
    if (!out->quit) {
        p.kill();
        p.waitForFinished();
    }
    // Drain what the window's end produced.
    while (xcb_generic_event_t *e = xcb_poll_for_event(c))
        free(e);
    return window && painted;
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

    QTemporaryDir folders[3];
    fillLarge(folders[LargeFolder].path());
    writeReminders(folders[ManyReminders].path(), 50000);

    // One start of each, not counted: the first start of a program after a
    // while pays for loading its libraries from disk, which would fall on
    // whichever group runs first.
    for (const char *exe : {BARE_EXE, MALVORIN_EXE}) {
        Sample warm{};
        measure(c, QString::fromUtf8(exe), folders[EmptyFolder].path(), &warm);
    }

    bool ok = true, failed = false;
    const char *names[] = {"empty data folder", "large data folder", "50,000 reminders"};
    for (const Folder folder : {EmptyFolder, LargeFolder, ManyReminders}) {
        bool allQuit = true;
        // Bare, then malvorin: mapped, first paint (ms), their peak memory,
        // and after the first check (kB).
        const bench::Steady s = bench::untilSteady(10, [&](std::vector<double> &v) {
            Sample b{}, m{};
            if (failed)
                return;
            if (!measure(c, QStringLiteral(BARE_EXE), folders[folder].path(), &b)
                || !measure(c, QStringLiteral(MALVORIN_EXE), folders[folder].path(), &m)) {
                failed = true;
                return;
            }
            allQuit = allQuit && m.quit;
            v = {b.mappedMs, m.mappedMs, b.paintMs, m.paintMs, double(b.mappedKb), double(m.mappedKb),
                 double(b.paintKb), double(m.paintKb), double(b.checkedKb), double(m.checkedKb)};
        }, runs);
        if (failed) {
            std::fprintf(stderr, "a program never showed or never painted its window\n");
            return 1;
        }
        const auto &x = s.medians;
        const char *name = names[folder];
        std::printf("%s (%d runs):\n%-10s %14s %14s %16s %16s %16s\n", name, s.runs, "program", "window mapped",
                    "first paint", "memory, mapped", "memory, painted", "memory, checked");
        std::printf("%-10s %11.1f ms %11.1f ms %13.0f kB %13.0f kB %13.0f kB\n", "bare", x[0], x[2], x[4], x[6], x[8]);
        std::printf("%-10s %11.1f ms %11.1f ms %13.0f kB %13.0f kB %13.0f kB, closed by the window's close: %s\n",
                    "malvorin", x[1], x[3], x[5], x[7], x[9], allQuit ? "ended" : "DID NOT END");
        const auto rowOf = [&](const char *what, int i, double target, const char *unit, double scale) {
            const QByteArray label = QByteArray("start-up, ") + name + ", " + what;
            return bench::row(label.constData(), x[i + 1] / scale, x[i] / scale, target, unit,
                              s.noisy[i] || s.noisy[i + 1]);
        };
        ok = rowOf("window mapped", 0, 1.5, "ms", 1) && ok;
        ok = rowOf("first paint", 2, 1.5, "ms", 1) && ok;
        ok = rowOf("peak memory, mapped", 4, 1.3, "MB", 1024) && ok;
        ok = rowOf("peak memory, first paint", 6, 1.3, "MB", 1024) && ok;
        ok = rowOf("peak memory, after the first check", 8, 1.3, "MB", 1024) && ok;
        std::printf("ROW|quit by closing the window, %s|%s|-|-|ends|%s\n", name, allQuit ? "ended" : "did not end",
                    allQuit ? "met" : "NOT MET");
        ok = ok && allQuit;
    }
    xcb_disconnect(c);
    return ok ? 0 : 1;
}
