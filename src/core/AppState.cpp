/*
 * Defines the shared state with the values of a fresh start; reset writes those same values back,
 * so the two must change together.
 */
#include "core/AppState.h"

QString AppState::AlarmTimeText;
QTime AppState::AlarmTime;
bool AppState::AlarmOn = false;
QString AppState::AlarmSoundFile;
int AppState::StickerSerial = 0;
int AppState::OpenStickerCount = 0;
bool AppState::RemindPending = false;
bool AppState::ShuttingDown = false;

void AppState::reset()
{
    AlarmTimeText.clear();
    AlarmTime = QTime();
    AlarmOn = false;
    AlarmSoundFile.clear();
    StickerSerial = 0;
    OpenStickerCount = 0;
    RemindPending = false;
    ShuttingDown = false;
}
