#include "core/frmStart.h"
#include "core/Check.h"
#include "core/Settings.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {
// After the first paint of the window it watches, has the start window read
// the stored reminders, then goes.
class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget *window, frmStart *start) : QObject(window), m_start(start) {}
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            // Posted from inside the paint: it runs once the paint is on
            // the screen.
            QTimer::singleShot(0, m_start, [start = m_start] { start->loadStoredRemindersOnce(); });
            deleteLater();
        }
        return false;
    }

private:
    QPointer<frmStart> m_start;
    bool m_done = false;
};
} // namespace

std::function<void()> frmStart::showHub;
std::function<void()> frmStart::hubToTray;
std::function<void()> frmStart::loadStoredReminders;

frmStart::frmStart()
{
    setObjectName(QStringLiteral("frmStart"));
}

void frmStart::Form_Load()
{
    // The timer is on from the load: a hub sent to the tray below switches
    // it off again, and must not find it switched on after it.
    Timer23.start();
    m_remindersLoaded = false;
    const QVariant start = GetRegSetting(QStringLiteral("Malvorin"), QStringLiteral("Reg"),
                                         QStringLiteral("Start"), QStringLiteral("0"));
    bool ok = false;
    const double n = start.toString().trimmed().toDouble(&ok);
    if (ok && n == 1.0) {
        if (hubToTray)
            hubToTray();
    } else if (showHub) {
        showHub();
    }
    // The hub does not show the reminders: they are read once it has been
    // painted, so its window comes up without waiting for a long list.
    QWidget *shown = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && !w->testAttribute(Qt::WA_DontShowOnScreen))
            shown = w;
    if (shown)
        shown->installEventFilter(new FirstPaintWatch(shown, this));
    else
        loadStoredRemindersOnce();
}

void frmStart::loadStoredRemindersOnce()
{
    if (m_remindersLoaded)
        return;
    m_remindersLoaded = true;
    if (loadStoredReminders)
        loadStoredReminders();
}

void frmStart::Form_Unload() { Timer23.stop(); }
