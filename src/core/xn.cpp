#include "core/xn.h"
#include "core/AppState.h"
#include "platform/TextFile.h"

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
    show();
    raise();
    activateWindow();
}
