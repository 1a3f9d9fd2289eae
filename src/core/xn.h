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
    // A line below the message, in plain black (what became of the alarm's
    // sound); shows the note when it was closed.
    void addNotice(const QString &text);

    // A fired reminder's note: a new window each time, "REMINDER:", the
    // due time of a late one, an empty line and the message, in bold blue.
    static xn *showReminder(const QString &message, const QString &due = QString());
};
