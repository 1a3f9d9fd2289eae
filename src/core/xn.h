#pragma once
#include "core/StickerWindow.h"

// A note window: looks and behaves like a sticker. Its default instance
// (Forms::get<xn>()) is the alarm note; reminders and stickers' "New
// Sticker" button open new instances.
class xn : public StickerWindow {
    Q_OBJECT
public:
    explicit xn(QWidget *parent = nullptr);

    // Fills the note with the alarm message file in bold red and shows it.
    // A message file that cannot be read still shows the note, with the
    // armed time, so the alarm is never silent.
    void showAlarmMessage(const QString &messageFile);
};
