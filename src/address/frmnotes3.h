#pragma once
#include "address/AddressRecord.h"
#include "core/SectionWindow.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QProgressBar;
class QvCommand;
class RichTextBox;

// The Address window: one entry of the address list at a time, its editing
// (New, Add, Save, Delete, a picture), the moves, sort and search, the mail,
// web and phone actions, the backup and the print menu.
class frmnotes3 : public SectionWindow {
    Q_OBJECT
public:
    frmnotes3();

    // The entry as the window's controls show it, unsaved edits included
    // (what Print Current lays out).
    AddressRecord shownEntry() const;
    // Writes the list to "address1tmp.dat" in the data folder.
    void UpisiTmp();
    // Progress of Print All; hidden otherwise.
    QProgressBar *PB1 = nullptr;

    // Entry controls, one a field; Text4 to Text8 are hidden.
    QLineEdit *Text1, *Text2;
    QComboBox *Combo1;
    RichTextBox *Text3;
    QLineEdit *Text4, *Text5, *Text6, *Text7, *Text8, *Text9, *Text10, *Text11, *Text12;
    RichTextBox *Text13;
    MouseLabel *imgAdresa1; // the entry's picture; a click chooses one
    MouseLabel *imgAdresa2; // hidden, holds the default picture
    QLabel *lblPicture;     // "Click on to insert picture"

    // Toolbar, navigation and contact pictures.
    MouseLabel *imgNew, *imgAdd, *imgSave, *imgDel, *imgPrint, *imgBack, *imgSort;
    MouseLabel *Command2, *Command3, *Command4, *Command5; // First, Previous, Next, Last
    MouseLabel *imgEmail, *imgNet, *imgPhone;

    // The search panel.
    QGroupBox *Frame2;
    QComboBox *Combo3; // search text, its list mirrors the chosen field
    QComboBox *Combo2; // search field: "First", "Second"
    QCheckBox *chCase;
    QvCommand *cmdFind;

    // Index of the entry on screen, and the flag of a new entry not yet added.
    qint16 CurrentItem = 0;
    bool NewItemMode = false;

    // The line edit of a one-line field (Text1, Text2, Text4 .. Text12), else nullptr.
    QLineEdit *lineField(int field) const;
    // Shows entry CurrentItem.
    void ShowItem();
    // The path of the picture on screen (empty: the default picture).
    QString shownPicture() const { return m_shownPicture; }

    // Editing.
    void imgNew_Click();
    void imgAdd_Click();
    void imgSave_Click();
    void imgDel_Click();
    void imgAdresa1_Click();
    // Moves.
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    // Sort and search.
    void imgSort_Click();
    void SortItems();
    void SortItemsQuiet();
    void ResetSearch();
    void Combo2_Click(int index);
    void cmdFind_Click();
    // Contact actions.
    void imgEmail_Click();
    void imgNet_Click();
    void imgPhone_Click();
    QString Nadjiga();
    // Backup and print.
    void imgBack_Click();
    void imgPrint_MouseDown(Qt::MouseButton button);

    // The entry on screen differs from the one stored (typed, or a picture
    // chosen, and not yet added or saved).
    bool hasUnsavedEntry() const;
    // A change to the list could not be written and is only in memory.
    bool hasUnwrittenList() const { return m_unwritten; }
    // Asked before the program ends by any of its roads: a list that could
    // not be written is tried once more, then the user is asked about what
    // is still not saved. False: Cancel, the program keeps running.
    bool askBeforeEnd();
    // Unload: a list that could not be written is tried once more (also on
    // the ends that ask nothing).
    Q_INVOKABLE void Form_Unload();

    // Frame steps with this window's own part: the Print window goes.
    void imgMini_Click() override;
    void switchTo(const QString &target) override;

private:
    bool namesGiven();
    void wirePrintMenu();
    void buildEntry();
    void buildPictures();
    void buildSearch();
    void load();
    void move(int move);
    // The controls' values as an entry, field 14 as given.
    AddressRecord entryFromWindow(const QString &picture) const;
    void putEntry(const AddressRecord &r);
    // Shows the picture file; false (picture unchanged) when it cannot be loaded.
    bool showPicture(const QString &path);
    void showDefaultPicture();
    bool sortByFirst() const;

    // The entry as stored, shown last (what hasUnsavedEntry compares with).
    void markShownAsStored();
    // Records whether a write of the list failed.
    bool noteSave(bool saved);

    QString m_shownPicture;
    QString m_lastDialogName;
    AddressRecord m_stored;
    bool m_unwritten = false;
};
