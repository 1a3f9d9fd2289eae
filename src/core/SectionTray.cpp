#include "core/SectionTray.h"
#include "core/AppState.h"
#include "core/Closing.h"
#include "core/Forms.h"
#include "core/frmOptions.h"
#include "core/frmStart.h"
#include "core/frmstick.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

std::function<void()> SectionTray::NewSticker = [] {
    auto *sticker = new frmstick;
    sticker->show();
};
std::function<void()> SectionTray::ShowOptions = [] {
    frmOptions *w = Forms::get<frmOptions>();
    w->show();
    w->raise();
    w->activateWindow();
};

namespace {
// Menu keys.
const QString kOpen = QStringLiteral("open");
const QString kSticker = QStringLiteral("nalep");
const QString kOptions = QStringLiteral("options");
const QString kDisable = QStringLiteral("disable");
const QString kClose = QStringLiteral("close");

void setStartTimer(bool on)
{
    frmStart *s = Forms::loaded<frmStart>();
    if (!s)
        return;
    if (on)
        s->Timer23.start();
    else
        s->Timer23.stop();
}
} // namespace

SectionTray::SectionTray(QWidget *window, const QString &trayName)
    : QObject(window), m_window(window), m_name(trayName)
{
    if (window)
        window->installEventFilter(this);
}

SectionTray::~SectionTray()
{
    if (m_frmSysTray)
        m_frmSysTray->Unload();
}

QString SectionTray::tipWithoutAlarm() const { return QLatin1Char(' ') + m_name + QLatin1Char(' '); }

QString SectionTray::tipWithAlarm(const QString &alarm) const
{
    return QLatin1Char(' ') + m_name + QStringLiteral(" - ") + QStringLiteral("Alarm set at ") + alarm;
}

QString SectionTray::firstMenuItem() const { return QStringLiteral("Show ") + m_name; }

const QIcon &SectionTray::trayPicture(int i)
{
    if (imgIcon[i].isNull() && pictureSource)
        imgIcon[i] = pictureSource(i);
    if (imgIcon[i].isNull())
        imgIcon[i] = TrayPicture(i == 1);
    return imgIcon[i];
}

void SectionTray::TrayStep()
{
    setStartTimer(false);
    MinimizeToTray();
}

void SectionTray::MinimizeToTray()
{
    const QString alarm = alarmShown ? alarmShown() : QString();
    // A window never gets a second icon: the one it has takes the new menu.
    if (!inTray()) {
        m_frmSysTray = new frmSysTray(this);
        connect(m_frmSysTray, &frmSysTray::SysTrayMouseDown, this, &SectionTray::onMouseDown);
        connect(m_frmSysTray, &frmSysTray::SysTrayDoubleClick, this, &SectionTray::onDoubleClick);
        connect(m_frmSysTray, &frmSysTray::SysTrayMouseMove, this, &SectionTray::onMouseMove);
        connect(m_frmSysTray, &frmSysTray::MenuClick, this, &SectionTray::onMenuClick);
        // Not every desktop tells when the pointer rests on the icon: the
        // tip is brought up to date with every check instead.
        connect(&m_frmSysTray->Timer1, &CheckTimerSwitch::timeout, this, &SectionTray::onMouseMove);
        // The notification area can go away (its panel crashed or was
        // removed): the window must not stay hidden out of reach.
        connect(&m_frmSysTray->Timer1, &CheckTimerSwitch::timeout, this, &SectionTray::followTrayArea);
        emit trayIconChanged(m_frmSysTray);
    } else {
        m_frmSysTray->ResetMenu();
    }
    frmSysTray *t = m_frmSysTray;
    t->AddMenuItem(firstMenuItem(), kOpen, true);
    t->AddMenuItem(QStringLiteral("-"), QString(), false);
    t->AddMenuItem(QStringLiteral("Create Sticker"), kSticker, false);
    t->AddMenuItem(QStringLiteral("-"), QString(), false);
    if (alarm.isEmpty()) {
        t->AddMenuItem(QStringLiteral("Options"), kOptions, false);
        t->AddMenuItem(QStringLiteral("-"), QString(), false);
        t->AddMenuItem(QStringLiteral("Exit"), kClose, false);
        t->setToolTip(tipWithoutAlarm());
        t->setIconHandle(trayPicture(0));
    } else {
        t->AddMenuItem(QStringLiteral("Disable Alarm"), kDisable, false);
        t->AddMenuItem(QStringLiteral("-"), QString(), false);
        t->AddMenuItem(QStringLiteral("Options"), kOptions, false);
        t->AddMenuItem(QStringLiteral("-"), QString(), false);
        t->AddMenuItem(QStringLiteral("Exit"), kClose, false);
        t->setToolTip(tipWithAlarm(alarm));
        t->setIconHandle(trayPicture(1));
    }
    if (!m_window)
        return;
    if (t->areaAvailable()) {
        m_window->hide();
    } else {
        // No notification area: minimised, the window stays within reach
        // (and the icon appears by itself once an area turns up).
        minimiseWhenMapped();
    }
}

void SectionTray::minimiseWhenMapped()
{
    // A window that was never on screen cannot start minimised on every
    // desktop (the window manager maps it normal and says so): show it,
    // and minimise it once the desktop has it. The state reports on the
    // way are not the user bringing it back.
    m_minimising = true;
    if (!m_window->isVisible())
        m_window->show();
    auto *poll = new QTimer(this);
    poll->setInterval(50);
    int *left = new int(60);
    connect(poll, &QTimer::timeout, this, [this, poll, left] {
        QWindow *handle = m_window ? m_window->windowHandle() : nullptr;
        if (handle && !handle->isExposed() && --*left > 0)
            return;
        poll->stop();
        poll->deleteLater();
        delete left;
        if (m_window && inTray())
            m_window->showMinimized();
        m_minimising = false;
    });
    poll->start();
}

void SectionTray::followTrayArea()
{
    frmSysTray *t = tray();
    if (!t || !m_window || m_minimising || m_window->isVisible())
        return;
    // Back minimised, as when there was no area at start; the icon itself
    // returns when an area appears again.
    if (!t->areaAvailable())
        minimiseWhenMapped();
}

void SectionTray::UpdateTrayTip()
{
    frmSysTray *t = tray();
    if (!t)
        return;
    if (t->mnuSysTray.size() > 5 && t->mnuSysTray.at(4).key == kDisable) {
        t->mnuSysTray[4].visible = false;
        t->mnuSysTray[5].visible = false;
    }
    t->setToolTip(tipWithoutAlarm());
    t->setIconHandle(trayPicture(0));
}

void SectionTray::Restore()
{
    if (m_restoring)
        return;
    m_restoring = true;
    QPointer<frmSysTray> t = m_frmSysTray;
    m_frmSysTray.clear();
    if (m_window) {
        if (m_window->isMinimized())
            m_window->showNormal();
        else
            m_window->show();
        m_window->raise();
        m_window->activateWindow();
    }
    if (t) {
        t->Unload();
        emit trayIconChanged(nullptr);
    }
    setStartTimer(true);
    m_restoring = false;
}

void SectionTray::comeBack()
{
    if (restoreStep)
        restoreStep();
    else
        Restore();
}

void SectionTray::onMouseDown(int eButton)
{
    if (eButton != 2)
        return;
    frmSysTray *t = tray();
    if (!t)
        return;
    // The tip is current whenever the menu opens.
    onMouseMove();
    t->ShowMenu();
}

void SectionTray::onDoubleClick(int eButton)
{
    if (eButton != 2)
        comeBack();
}

void SectionTray::onMouseMove()
{
    if (!AppState::AlarmOn)
        UpdateTrayTip();
}

void SectionTray::onMenuClick(int, const QString &sKey)
{
    if (sKey == kOpen) {
        comeBack();
    } else if (sKey == kClose) {
        TrayExit();
    } else if (sKey == kDisable) {
        if (clearAlarmDisplay)
            clearAlarmDisplay();
        else
            AppState::AlarmOn = false;
        UpdateTrayTip();
    } else if (sKey == kOptions) {
        if (ShowOptions)
            ShowOptions();
    } else if (sKey == kSticker) {
        if (NewSticker)
            NewSticker();
    }
}

bool SectionTray::eventFilter(QObject *watched, QEvent *event)
{
    // The window came back some other way than through its icon (from the
    // task bar where it was only minimised, or shown by another part of the
    // program): that is the way back too, or the icon and its check would
    // linger with the window on screen.
    if (watched == m_window && inTray() && !m_restoring && !m_minimising
        && (event->type() == QEvent::Show || event->type() == QEvent::WindowStateChange)) {
        if (m_window->isVisible() && !m_window->isMinimized())
            comeBack();
    }
    return QObject::eventFilter(watched, event);
}
