/*
 * Fills note windows with text and shows them raised: the alarm message, or a fallback naming the
 * armed time, in red; appended notices in black; and a new reminder note in blue built by
 * ReminderCheck::noteText. Each of the three methods ends with ScreenPlace::showRaised.
 */
#include "core/xn.h"
#include "core/AppState.h"
#include "core/ReminderCheck.h"
#include "core/ScreenPlace.h"
#include "platform/TextFile.h"

#include <QTextCursor>

xn::xn(QWidget *parent) : StickerWindow(parent)
{
    // One line taller than a sticker.
    resize(width(), 148);
}

void xn::showAlarmMessage(const QString &messageFile)
{
    QString text;
    if (!platform::readTextFile(messageFile, &text)) {
        text = QStringLiteral("Alarm time: ") + AppState::AlarmTimeText;
    }
    setMessage(text, QColor(255, 0, 0));
    ScreenPlace::showRaised(this);
}

void xn::addNotice(const QString &text)
{
    QTextCursor c(Text1->document());
    c.movePosition(QTextCursor::End);
    QTextCharFormat f;
    f.setFontWeight(QFont::Normal);
    f.setForeground(QColor(Qt::black));
    // Two line breaks separate a notice from earlier text; an empty document gets none, so the
    // first notice starts at the top.
    c.insertText((Text1->document()->isEmpty() ? QString() : QStringLiteral("\n\n")) + text, f);
    ScreenPlace::showRaised(this);
}

xn *xn::showReminder(const QString &message, const QString &due)
{
    auto *note = new xn;
    note->setMessage(ReminderCheck::noteText(message, due), QColor(0, 0, 255));
    ScreenPlace::showRaised(note);
    return note;
}
