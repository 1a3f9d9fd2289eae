/*
 * Keeps the alarm settings in AppState's static fields and announces each change through the
 * singleton's changed signal. arm always notifies, while disarm notifies only when the alarm was
 * on. The remaining functions build the user-facing messages about sound files. playInstead plays
 * the bundled Alarm.wav after a failure and phrases the result from the fault, the availability of
 * output and whether the fallback can be played.
 */
#include "core/AlarmState.h"
#include "core/AppState.h"
#include "platform/Paths.h"
#include "platform/Sound.h"

#include <QFileInfo>

AlarmState &AlarmState::instance()
{
    // A function-local static, created on first use.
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

namespace {
bool isDefaultSound(const QString &soundFile)
{
    // Compares absolute paths, so relative and absolute spellings of the same file match.
    return QFileInfo(soundFile).absoluteFilePath() == QFileInfo(AlarmState::defaultSoundFile()).absoluteFilePath();
}
QString capitalized(QString text)
{
    if (!text.isEmpty())
        text[0] = text.at(0).toUpper();
    return text;
}
} // namespace

QString AlarmState::missingSound(const QString &soundFile)
{
    return QStringLiteral("The sound file \"%1\" was not found").arg(QFileInfo(soundFile).fileName());
}

QString AlarmState::unplayedSound(const QString &soundFile, const QString &why)
{
    const QString name = QFileInfo(soundFile).fileName();
    // Only the desktop's player fails without a reason of ours; with
    // "Alarm.wav" itself that is all there is to say of it.
    if (why.isEmpty() && isDefaultSound(soundFile))
        return QStringLiteral("The desktop's player could not play \"%1\"").arg(name);
    if (why.isEmpty())
        return QStringLiteral("The sound \"%1\" could not be played").arg(name);
    return QStringLiteral("The sound \"%1\" could not be played (%2)").arg(name, why);
}

QString AlarmState::noOutputNotice(const QString &why)
{
    return capitalized(why) + QStringLiteral(", so the alarm could not sound.");
}

QString AlarmState::playInstead(const QString &soundFile, const QString &fault, bool loop)
{
    platform::Sound &sound = platform::Sound::current();
    const QString fallback = defaultSoundFile();
    const QString noOutput = sound.whyNoOutput();
    // Playability is only asked when there is output, and before playing.
    const QString why = noOutput.isEmpty() ? sound.whyNotPlayable(fallback) : QString();
    // Played all the same: where nothing can be heard it beeps.
    sound.play(fallback, loop);
    if (!noOutput.isEmpty())
        return fault + QStringLiteral(", and ") + noOutput + QStringLiteral(", so the alarm could not sound.");
    const bool same = isDefaultSound(soundFile);
    // Example: when Alarm.wav itself is missing, the fault is "The sound file "Alarm.wav" was not
    // found" and only a full stop is added.
    if (same && fault == missingSound(soundFile)) // nothing more to tell of it
        return fault + QLatin1Char('.');
    if (!why.isEmpty())
        return fault + (same ? QStringLiteral("; the program's own player could not play it either (%1).")
                             : QStringLiteral("; \"Alarm.wav\" could not be played either (%1)."))
                           .arg(why);
    return fault + (same ? QStringLiteral("; the program's own player played it.")
                         : QStringLiteral("; \"Alarm.wav\" played instead."));
}

// Emits through instance(), so static members can signal the one shared object.
void AlarmState::notifyChanged() { emit instance().changed(); }
