#pragma once
#include <QColor>
#include <QFont>
#include <QWidget>

class QAction;
class QToolBar;
class RichTextBox;

// The Address Print window: address entries laid out as formatted text,
// edited freely, searched, saved as RTF or text, reopened and printed. An
// ordinary sizable window; its text lives only while it is open (closing it
// discards the window).
class frmPrint : public QWidget {
    Q_OBJECT
public:
    frmPrint();
    ~frmPrint() override;

    // Print Current: the entry the Address window shows, as it stands there,
    // at the caret; bold stays on after it. Then shows the window.
    void stampa();
    // Print All: every stored entry with its numbered separator, the copy
    // "address1tmp.dat", the caption with the count. Then shows the window.
    void stampaAll();

    // The toolbar commands by key: "print", "open", "save", "add", "font",
    // "del", "find".
    void tb1_ButtonClick(const QString &key);
    void PrintText();
    void OpenFile();
    void SaveAs();
    void FontDialog();
    void ClearSelection();
    void ShowFind();

    QAction *button(const QString &key) const;

    QToolBar *tb1 = nullptr;
    RichTextBox *rtb = nullptr;

    // Outer size below which the window snaps back, in pixels (6630 x 5340 twips).
    static QSize snapSize() { return QSize(6630 / 15, 5340 / 15); }
    // Its size as designed; smaller where the screen's free area is.
    static QSize designSize();

public slots:
    // Closes the Find dialog with the window.
    void Form_Unload();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void showWindow();
    void layoutBox();
    void snapSizeLater();
    bool reload(const QString &path, bool rtf);

    QFont m_printFont;
    QColor m_dialogColor = Qt::black; // the font dialog's colour where the selection holds several
    bool m_placed = false;
    bool m_snapPending = false;
};
