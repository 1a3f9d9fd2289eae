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

QString AlarmState::missingSoundNotice(const QString &soundFile)
{
    return QStringLiteral("The sound file \"%1\" was not found; \"Alarm.wav\" played instead.")
        .arg(QFileInfo(soundFile).fileName());
}

QString AlarmState::failedSoundNotice(const QString &soundFile, const QString &why)
{
    const QString name = QFileInfo(soundFile).fileName();
    if (why.isEmpty())
        return QStringLiteral("The sound \"%1\" could not be played; \"Alarm.wav\" played instead.").arg(name);
    return QStringLiteral("The sound \"%1\" could not be played (%2); \"Alarm.wav\" played instead.")
        .arg(name, why);
}

void AlarmState::notifyChanged() { emit instance().changed(); }
