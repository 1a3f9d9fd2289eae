// Start-up benchmark: time from process start to its first window being
// mapped on the X display, and the peak resident memory at that point, for
// malvorin and for a bare Qt window program, in one run.
//   startup [runs]        (needs DISPLAY; run under xvfb-run)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <vector>
#include <xcb/xcb.h>

namespace {
struct Sample { double ms; long kb; };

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

bool measure(xcb_connection_t *c, xcb_window_t root, const QString &exe, Sample *out)
{
    QTemporaryDir home;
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
    while (!mapped && t.elapsed() < 20000) {
        xcb_generic_event_t *e = xcb_poll_for_event(c);
        if (!e) {
            struct timespec ts{0, 200000};
            nanosleep(&ts, nullptr);
            continue;
        }
        if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY)
            mapped = true;
        free(e);
    }
    out->ms = t.nsecsElapsed() / 1e6;
    // Let it settle for a moment so the peak covers the first paint.
    QThread::msleep(300);
    out->kb = peakKb(p.processId());
    p.kill();
    p.waitForFinished();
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

    std::vector<Sample> mal, bare;
    for (int i = 0; i < runs; ++i) {
        Sample s{};
        if (!measure(c, screen->root, QStringLiteral(BARE_EXE), &s)) {
            std::fprintf(stderr, "bare window never showed\n");
            return 1;
        }
        bare.push_back(s);
        if (!measure(c, screen->root, QStringLiteral(MALVORIN_EXE), &s)) {
            std::fprintf(stderr, "malvorin never showed a window\n");
            return 1;
        }
        mal.push_back(s);
    }
    const Sample m = median(mal), b = median(bare);
    std::printf("%-10s %12s %14s\n", "program", "first window", "peak memory");
    std::printf("%-10s %9.1f ms %11ld kB\n", "bare", b.ms, b.kb);
    std::printf("%-10s %9.1f ms %11ld kB\n", "malvorin", m.ms, m.kb);
    const double tr = m.ms / b.ms, mr = double(m.kb) / double(b.kb);
    std::printf("ratio: time %.2fx (target <= 1.5x), memory %.2fx (target <= 1.3x)  %s\n", tr, mr,
                (tr <= 1.5 && mr <= 1.3) ? "within target" : "OVER TARGET");
    xcb_disconnect(c);
    return 0;
}
