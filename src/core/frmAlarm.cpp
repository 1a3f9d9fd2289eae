#include "core/frmAlarm.h"
#include "core/AlarmState.h"
#include "core/AppState.h"
#include "core/ScreenPlace.h"
#include "platform/Sound.h"

#include <QFileInfo>

#include <QCloseEvent>
#include <QPainter>

frmAlarm::frmAlarm()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    // A fixed face: nothing to maximise.
    setWindowTitle(QStringLiteral("Malvorin Alarm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(280, 196);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0x40, 0x40, 0x40));
    setPalette(p);
}

frmAlarm::~frmAlarm() { silence(); }

void frmAlarm::ring()
{
    if (!isVisible() && !m_placed) {
        // Centred when it first opens; later where the user left it.
        m_placed = true;
        ScreenPlace::centre(this);
    }
    ScreenPlace::showRaised(this);
    m_notice.clear();
    m_trying.clear();
    update();
    m_ringing = true;
    platform::Sound &sound = platform::Sound::current();
    QObject::disconnect(m_failedConn);
    const QString noOutput = sound.whyNoOutput();
    if (!noOutput.isEmpty()) {
        // Nothing can be heard: say so, and let the system beep.
        showNotice(AlarmState::noOutputNotice(noOutput));
        sound.play(AlarmState::defaultSoundFile(), true);
        return;
    }
    const QString chosen = AppState::AlarmSoundFile;
    if (chosen.isEmpty()) {
        m_trying = AlarmState::defaultSoundFile();
        listenForFailure();
        sound.play(m_trying, true);
        return;
    }
    // An alarm is never silent: a chosen sound that is gone, or that the
    // player cannot play audibly, gives way to "Alarm.wav".
    if (!QFileInfo(chosen).isFile()) {
        fallBack(AlarmState::missingSound(chosen));
        return;
    }
    const QString why = sound.whyNotPlayable(chosen);
    if (!why.isEmpty()) {
        fallBack(AlarmState::unplayedSound(chosen, why));
        return;
    }
    m_trying = chosen;
    listenForFailure();
    sound.play(chosen, true);
}

// The sound being tried fails while it plays: the chosen one gives way to
// "Alarm.wav"; "Alarm.wav" itself only gets the reason on the face.
void frmAlarm::listenForFailure()
{
    m_failedConn = connect(&platform::Sound::current(), &platform::Sound::failed, this,
                           [this](const QString &path, const QString &why) {
                               if (!m_ringing || m_trying.isEmpty() || path != m_trying)
                                   return;
                               if (path == AlarmState::defaultSoundFile()) {
                                   m_trying.clear();
                                   showNotice(AlarmState::unplayedSound(path, why) + QLatin1Char('.'));
                                   return;
                               }
                               fallBack(AlarmState::unplayedSound(path, why));
                           });
}

void frmAlarm::fallBack(const QString &fault)
{
    QObject::disconnect(m_failedConn);
    m_trying.clear();
    showNotice(AlarmState::playInstead(AppState::AlarmSoundFile, fault, true));
}

void frmAlarm::showNotice(const QString &text)
{
    m_notice = text;
    setToolTip(text);
    update();
}

void frmAlarm::silence()
{
    QObject::disconnect(m_failedConn);
    m_trying.clear();
    if (!m_ringing)
        return;
    m_ringing = false;
    platform::Sound::current().stop();
}

void frmAlarm::Form_Unload() { silence(); }

void frmAlarm::closeEvent(QCloseEvent *event)
{
    silence();
    event->accept();
}

void frmAlarm::paintEvent(QPaintEvent *)
{
    // The player's face: a display with the time-of-alarm bell and a row of
    // transport keys.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect screen(16, 16, width() - 32, 104);
    p.setPen(QColor(0x20, 0x20, 0x20));
    p.setBrush(QColor(0x10, 0x30, 0x18));
    p.drawRoundedRect(screen, 6, 6);
    p.setPen(QColor(0x60, 0xF0, 0x80));
    QFont f = font();
    f.setPointSize(20);
    f.setBold(true);
    p.setFont(f);
    if (m_notice.isEmpty()) {
        p.drawText(screen, Qt::AlignCenter, QStringLiteral("ALARM"));
    } else {
        // The bell's word above, what became of the chosen sound below.
        p.drawText(screen.adjusted(0, 4, 0, -60), Qt::AlignCenter, QStringLiteral("ALARM"));
        QFont small = font();
        small.setPixelSize(11);
        p.setFont(small);
        p.drawText(screen.adjusted(8, 46, -8, -4), Qt::AlignCenter | Qt::TextWordWrap, m_notice);
    }
    p.setPen(QColor(0x20, 0x20, 0x20));
    p.setBrush(QColor(0x90, 0x90, 0x90));
    for (int i = 0; i < 5; ++i)
        p.drawRoundedRect(QRect(24 + i * 48, 140, 40, 32), 4, 4);
    p.setBrush(QColor(0x30, 0x30, 0x30));
    // play, pause, stop, back, forward
    p.drawPolygon(QPolygon({QPoint(38, 148), QPoint(38, 164), QPoint(52, 156)}));
    p.drawRect(84, 148, 5, 16);
    p.drawRect(93, 148, 5, 16);
    p.drawRect(133, 149, 14, 14);
    p.drawPolygon(QPolygon({QPoint(194, 148), QPoint(194, 164), QPoint(182, 156)}));
    p.drawPolygon(QPolygon({QPoint(232, 148), QPoint(232, 164), QPoint(244, 156)}));
}
