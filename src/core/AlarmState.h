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
    // What became of a chosen sound that did not play: the file was not
    // there, or it could not be played (`why`, when known, says what was
    // wrong with it). The first words of a notice (playInstead).
    static QString missingSound(const QString &soundFile);
    static QString unplayedSound(const QString &soundFile, const QString &why = QString());
    // Plays "Alarm.wav" in place of a sound that did not play (`fault`, from
    // the two above) and returns the notice for the user: the fault, then
    // what became of "Alarm.wav" as the sound player tells before playing
    // it, so a notice never says that a sound played that could not be heard.
    static QString playInstead(const QString &soundFile, const QString &fault, bool loop);
    // The notice when nothing can be heard at all (`why`: Sound::whyNoOutput).
    static QString noOutputNotice(const QString &why);

    // For code that writes the AppState fields itself.
    static void notifyChanged();

signals:
    void changed();
};
