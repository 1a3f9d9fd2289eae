#pragma once
#include "core/GridModel.h"
#include "reminder/TodoFinder.h"

#include <QColor>
#include <QWidget>
#include <functional>

class GridTableModel;
class HoverPicture;
class QAction;
class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStackedWidget;
class QTableView;
class QvCommand;
class RichTextBox;

// Everything inside the Reminder window's frame: the message composer and
// reminder panel, the To-Do find panel, the calendar, the four pages (Remind
// List, Priority List, To-Do List, Weekly Planner) and the toolbar. The
// window (frmnotes1) hosts it and passes its public operations on.
class ReminderContent : public QWidget {
    Q_OBJECT
public:
    explicit ReminderContent(QWidget *parent = nullptr);

    // --- controls (other windows and the tests reach them by name) ---
    QLineEdit *txt1;
    QGroupBox *Frame1, *Frame2, *Frame3;
    RichTextBox *rt1;
    QCheckBox *chkTop, *chkRemind, *chkSound;
    QvCommand *Command2;
    QComboBox *Combo1, *Combo2;
    QLabel *Label5, *Label9;
    QLineEdit *rtMs2;
    QvCommand *Button1, *Button2;
    QLabel *Label4;
    QLineEdit *Text1;
    QCheckBox *Check1, *Check2;
    QvCommand *FindButton, *FindNextButton, *imgBack;
    QCalendarWidget *MonthView1;
    QvCommand *cmdmenu[4];
    QStackedWidget *OwnerFrame;
    QTableView *MS3Grid, *MS1Grid;
    QPushButton *imgso, *imgsoo, *imstodo;
    RichTextBox *rt1a, *rt2;
    QvCommand *Button4, *imgOpen, *imgoe, *Button5, *Button6;
    HoverPicture *imgNew, *imgSave, *imgDel, *imgFind, *imgNot;
    // The clear menu and its items (the menu holder's).
    QMenu *mnibrisi;
    QAction *mnusamo, *mnusve, *mnuclpr1, *mnuclpr2, *mnuclr1, *mnuclr2;

    // The lists: Priority (MS1) and Remind (MS3). The views show them.
    GridModel MS1, MS3;
    // The change mark of the message body: "promena" after a change.
    QString rt1Tag;
    TodoFinder finder;

    // Creates a sticker (the sticker picture); filled in by the window.
    std::function<void()> createSticker;

    // --- window ---
    void Form_Load();
    // The window came on screen again: the calendar shows today, and the
    // date label with it, so the date saved is the date shown.
    void Form_Activate();
    void ShowPage(int index);
    bool pageActive(int index) const;
    void Sacremi();
    // Close's own step: asks to save an unsaved message (Yes, No, Cancel).
    // False on Cancel, or when the message could not be saved: the window
    // must stay.
    bool askSaveBeforeQuit();
    void ResetHoverImages();

    // --- composer (message, reminder panel) ---
    void RemindMeClicked();
    void timeBoxChanged(QComboBox *box);
    void timeBoxChosen();
    bool ReminderOK();
    void ReminderCancel();
    void DateClick();
    void FontDialog();
    void NewMessage();
    // False when the reminder's time cannot fire (nothing is saved then).
    bool SaveMessage();

    // --- lists ---
    bool MatSave1(const GridModel &grid);
    bool MatSave2(const GridModel &grid);
    void MatLoad1(GridModel *grid);
    void MatLoad2(GridModel *grid);
    bool sv1();
    bool sv3();
    void saveRemindPage();
    // A key typed into the current cell of a list: Enter (13), Backspace
    // (8) or a character's code.
    void typeInList(bool remind, int code);
    // Text typed into the current cell: a key's whole text or an input
    // method's commit (an accent from a dead key, a composed character, an
    // emoji). Control characters are left out.
    void typeTextInList(bool remind, const QString &text);
    void clearSelectedPriority();
    void clearAllPriorities();
    void clearSelectedReminder();
    void clearAllReminders();
    void clearSelectedEntry(bool remind);
    void clearAllEntries(bool remind);
    int currentRow(bool remind) const;
    void setCurrentRow(bool remind, int row);
    // Pops the clear menu of the menu holder at the pointer.
    void popupClearMenu();
    // The check's step after reminders fired: the entries leave the Remind
    // List, which is stored once ("tmp2.brf") and copied to the hidden copy.
    Q_INVOKABLE bool RemoveFiredReminders(const QStringList &keys, const QStringList &messages);

    // --- To-Do page ---
    bool saveTodo();
    void clearTodoSelection();
    void clearTodoList();
    void openFind();
    void closeFind();
    void find();
    void findNext();
    void showFound(int at);

    // --- Weekly planner ---
    void todo1();
    void todo2();
    bool todo3();
    void todo4();
    void todo5();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    // The font dialogs' colours where a selection holds several (composer, planner).
    QColor m_fontDialogColor = Qt::black;
    QColor m_plannerDialogColor = Qt::black;
    void build();
    void fillTimeBoxes();
    QString timeLabelText() const;
    bool loadDocument(RichTextBox *box, const QString &name);
    bool saveDocument(RichTextBox *box, const QString &path, const QString &what);
    void reportSaveFailure(const QString &file, const QString &error);
    bool saveList(const QString &file, const GridModel &grid);
    void refreshView(bool remind, int row);
    // The current cell may be typed into; a Remind List key row says why not.
    bool cellEditable(bool remind, int row);
    // Typed text as a cell keeps it: without control characters.
    static QString cellText(QString text);
    // A message as a list row keeps it: form feed and vertical tab (the list
    // file's line-break marks) become line breaks; *marksTaken is then set.
    static QString listText(QString text, bool *marksTaken);
    QDate today() const;

    GridTableModel *m_ms1Model = nullptr;
    GridTableModel *m_ms3Model = nullptr;
    QStringList m_blockedDocs; // unreadable documents that could not be copied aside
    bool m_settingTime = false;
};
