#pragma once
#include "core/StickerWindow.h"

// A desktop sticker, opened anew each time (tray, Reminder window).
class frmstick : public StickerWindow {
    Q_OBJECT
public:
    explicit frmstick(QWidget *parent = nullptr) : StickerWindow(parent) {}
};
