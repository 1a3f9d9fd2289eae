#include "core/AlarmState.h"
#include "core/AppState.h"
#include "platform/Paths.h"

#include <QFileInfo>

AlarmState &AlarmState::instance()
{
    static AlarmState state;
    return state;
}

void AlarmState::arm(const QString &timeText, const QTime &time, const QString &soundFile)
{
    AppState::AlarmTimeText = timeText;
    AppState::AlarmTime = time;
    AppState::AlarmSoundFile = soundFile;
    AppState::AlarmOn = true;
    notifyChanged();
}

void AlarmState::disarm()
{
    const bool was = AppState::AlarmOn;
    AppState::AlarmOn = false;
    if (was)
        notifyChanged();
}

QString AlarmState::defaultSoundFile() { return platform::Paths::resource(QStringLiteral("Alarm.wav")); }

QString AlarmState::soundToPlay()
{
    // A chosen file that has gone since is no reason for a silent alarm.
    if (AppState::AlarmSoundFile.isEmpty() || !QFileInfo(AppState::AlarmSoundFile).isFile())
        return defaultSoundFile();
    return AppState::AlarmSoundFile;
}

void AlarmState::notifyChanged() { emit instance().changed(); }
