#pragma once
#include <QWidget>

// The hub: the small window that opens the four sections.
class frmnotes : public QWidget {
    Q_OBJECT
public:
    frmnotes();
    // Loads the hub without showing it and puts its icon in the tray.
    void Pocni();
};
