#include "core/SessionEnd.h"
#include "core/AppState.h"
#include "core/Closing.h"
#include "core/SharedRoutines.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <memory>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_UNIX
int g_pipe[2] = {-1, -1};

// Only async-signal-safe calls here: a byte into the pipe.
void onSignal(int sig)
{
    const int saved = errno;
    const char c = char(sig);
    (void)!::write(g_pipe[1], &c, 1);
    errno = saved;
}
#endif

// Closes what runs an event loop of its own (a message box, a file dialog,
// a menu); true when there was one.
bool closeNestedLoops()
{
    bool any = false;
    if (QWidget *popup = QApplication::activePopupWidget()) {
        popup->close();
        any = true;
    }
    if (QWidget *modal = QApplication::activeModalWidget()) {
        // Closed as by its close box (a message box answers with its
        // escape button); a dialog that refuses that is rejected.
        modal->close();
        if (auto *dialog = qobject_cast<QDialog *>(modal); dialog && dialog->isVisible())
            dialog->reject();
        any = true;
    }
    return any;
}

// A dialog or menu is up, or an event loop runs inside the main one.
bool nestedLoopOpen()
{
    return QThread::currentThread()->loopLevel() > 1 || QApplication::activeModalWidget()
           || QApplication::activePopupWidget();
}

// Whether the end waits for a loop to unwind (never for more than a few seconds).
bool g_ending = false;

class QuitFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        // The session ends the program (its unsaved work was asked about
        // at its request to save): the same end as Exit.
        if (watched == qApp && e->type() == QEvent::Quit && !AppState::ShuttingDown) {
            ShutDownAll();
            return true;
        }
        return QObject::eventFilter(watched, e);
    }
};

} // namespace

namespace SessionEnd {

void endOnSignal()
{
    if (AppState::ShuttingDown || g_ending)
        return;
    g_ending = true;
    // A dialog's own loop is on the stack: its caller must return first,
    // or the windows it works on would be destroyed under it.
    auto *wait = new QTimer;
    wait->setInterval(20);
    auto tries = std::make_shared<int>(0);
    const auto step = [wait, tries] {
        if (nestedLoopOpen() && ++*tries < 250) {
            closeNestedLoops();
            return;
        }
        wait->stop();
        wait->deleteLater();
        g_ending = false;
        ShutDownAll();
    };
    QObject::connect(wait, &QTimer::timeout, step);
    if (nestedLoopOpen()) {
        closeNestedLoops();
        wait->start();
    } else {
        step();
    }
}

void installSignalHandlers()
{
#ifdef Q_OS_UNIX
    if (g_pipe[0] >= 0)
        return;
    if (::pipe(g_pipe) != 0)
        return;
    for (int fd : g_pipe) {
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
    auto *notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
        char buf[64];
        while (::read(g_pipe[0], buf, sizeof buf) > 0) {
        }
        endOnSignal();
    });
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction old {};
        ::sigaction(sig, nullptr, &old);
        if (sig != SIGTERM && old.sa_handler == SIG_IGN)
            continue;
        struct sigaction sa {};
        sa.sa_handler = onSignal;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESTART;
        ::sigaction(sig, &sa, nullptr);
    }
#endif
}

bool answerSaveRequest() { return Closing::askAll(); }

void install(QGuiApplication &app)
{
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &app, [](QSessionManager &manager) {
        // Questions only where the session lets us show them.
        if (manager.allowsInteraction()) {
            if (!answerSaveRequest())
                manager.cancel();
            manager.release();
        }
    }, Qt::DirectConnection);
    app.installEventFilter(new QuitFilter(&app));
    installSignalHandlers();
}

} // namespace SessionEnd
