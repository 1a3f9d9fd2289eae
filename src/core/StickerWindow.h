#pragma once
#include <QColor>
#include "core/NoteText.h"
#include "core/WindowDrag.h"

#include <QPoint>
#include <QTimer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QvCommand;
class QToolButton;

// What stickers (frmstick) and note windows (xn) share: a small borderless
// note that stays on top, with a title, the note, a clock to drag it by, a
// pin and three buttons (font, new note window, close). Nothing of it is
// ever saved. Each one takes the next sticker number and counts among the
// open stickers while it exists.
class StickerWindow : public QWidget {
    Q_OBJECT
public:
    explicit StickerWindow(QWidget *parent = nullptr);
    ~StickerWindow() override;

    QvCommand *Image3;       // Font
    QvCommand *Image1;       // New Sticker
    QLineEdit *txtLabel1;    // title
    QvCommand *Image2;       // Close
    NoteTextBox *Text1;      // the note
    QToolButton *imgOff;     // shown while on top; click: let go
    QToolButton *imgOn;      // shown while not on top; click: keep on top
    QLabel *lblVreme;        // clock and drag handle
    QTimer Timer1;           // clock tick, 1000 ms

    int number() const { return m_number; }
    bool isTopMost() const;

    void Image2_Click();
    // Opens a new note window; returns it.
    QWidget *Image1_Click();
    void Image3_Click();
    void imgOff_Click();
    void imgOn_Click();
    void Timer1_Timer();

    // Replaces the note with `text` in bold and `color`.
    void setMessage(const QString &text, const QColor &color);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeAtStart();

    int m_number = 0;
    WindowDrag m_drag;
    QColor m_dialogColor = Qt::white; // the font dialog's colour until a selection gives one
};
