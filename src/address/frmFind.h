#pragma once
#include <QPointer>
#include <QWidget>
#include <memory>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class PrintSearch;
class frmPrint;

// The Find dialog of the Address Print window: finds and replaces in that
// window's text only. A small tool window above the others, owned by the
// print window; closing it discards it, so the next one starts empty.
class frmFind : public QWidget {
    Q_OBJECT
public:
    // Without an owner it serves the print window (created when needed).
    explicit frmFind(frmPrint *owner = nullptr);
    ~frmFind() override;

    int FindPos() const;
    int options() const; // Check2 whole word 2, Check1 match case 4

    void FindButton_Click();
    void FindNextButton_Click();
    void ReplaceButton_Click();
    void ReplaceAllButton_Click();
    void Command5_Click();

    QFrame *Frame1;
    QLabel *Label1, *Label2;
    QLineEdit *Text1, *Text2;
    QCheckBox *Check1, *Check2;
    QPushButton *FindButton, *FindNextButton, *ReplaceButton, *ReplaceAllButton, *Command5;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateButtons();
    void focusText();

    QPointer<frmPrint> m_owner;
    std::unique_ptr<PrintSearch> m_search;
};
