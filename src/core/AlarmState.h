#pragma once
#include <QObject>
#include <QString>
#include <QTime>

// The one alarm of the program. Its fields live in AppState (AlarmTimeText,
// AlarmTime, AlarmOn, AlarmSoundFile); this is where it is armed and
// disarmed, and it tells every alarm display when that happens, so no window
// keeps showing an alarm that no longer exists.
class AlarmState : public QObject {
    Q_OBJECT
public:
    static AlarmState &instance();

    // Arms the alarm at `timeText` ("hh:mm:00") with this sound (empty:
    // "Alarm.wav").
    static void arm(const QString &timeText, const QTime &time, const QString &soundFile);
    // Disarms it (fired, stopped by the user, or disabled from the tray).
    static void disarm();

    // "Alarm.wav" shipped with the program.
    static QString defaultSoundFile();
    // What the alarm's note says when "Alarm.wav" played in place of the
    // chosen sound: the file was not there, or it could not be played (`why`,
    // when known, says what was wrong with it).
    static QString missingSoundNotice(const QString &soundFile);
    static QString failedSoundNotice(const QString &soundFile, const QString &why = QString());

    // For code that writes the AppState fields itself.
    static void notifyChanged();

signals:
    void changed();
};
