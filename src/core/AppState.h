#pragma once
#include <QString>
#include <QTime>

// The process-wide state that several windows share: the alarm, the sticker
// counts and whether reminders are waiting.
struct AppState {
    // Alarm: armed time as "hh:mm:00", the same as a time of day, the armed
    // flag and the file opened when it fires (empty: "Alarm.wav").
    static QString AlarmTimeText;
    static QTime AlarmTime;
    static bool AlarmOn;
    static QString AlarmSoundFile;

    // Sticker and note windows opened since start / open now.
    static int StickerSerial;
    static int OpenStickerCount;

    // Reminders are waiting in the hidden copy of the Remind List.
    static bool RemindPending;

    // ShutDownAll has begun: the windows now close without their roads.
    static bool ShuttingDown;

    // Back to the state of a fresh start (tests).
    static void reset();
};
