#pragma once
#include "core/SectionWindow.h"
#include "notes/NotesCommands.h"

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QToolBar;
class QvCommand;
class RichTextBox;
class NotesDocument;
class NoteSearch;

// The Notes window: an editor page that is written, formatted and saved,
// a viewer page that files open into, two formatting bars, a find and
// replace panel, printing, mail, pictures and the date and time.
class frmnotes2 : public SectionWindow {
    Q_OBJECT
public:
    frmnotes2();
    ~frmnotes2() override;

    // Pages.
    QLabel *Label3;          // editor title
    RichTextBox *rt1;        // the editor
    QLabel *Label1;          // viewer title
    QvCommand *Button1;      // "Edit": the viewer into the editor
    RichTextBox *rt1a;       // the viewer
    // Toolbar pictures.
    MouseLabel *imgNew, *imgOpen, *imgSave, *imgPrint, *imgSlika, *imgFind, *imgMail;
    // Formatting bars.
    QToolBar *Toolbar1, *Toolbar2;
    QAction *tbLeft, *tbCenter, *tbRight, *tbBold, *tbItalic, *tbUnderline, *tbCut, *tbCopy, *tbPaste, *tbUndo;
    QAction *tbFont, *tbColor, *tbIndentMore, *tbIndentLess, *tbFind, *tbDouble, *tbSingle, *tbWrap, *tbBullets;
    // Find and replace panel.
    QFrame *Frame1;
    QLineEdit *Text1, *Text2;
    QCheckBox *Check3, *Check4;   // whole word, case sensitive
    QvCommand *FindButton, *ReplaceButton, *FindNextButton, *ReplaceAllButton, *Command5;

    NotesDocument *document() const { return m_doc; }
    NoteSearch *search() const { return m_search; }
    const NotesToolbarState &toolbarState() const { return m_tb; }

    // Public routines other windows call.
    void Sad(int kad);
    void PrintRTF(RichTextBox *box, int leftMargin, int topMargin, int rightMargin, int bottomMargin);
    // The unsaved-changes question with OK and Cancel; false on Cancel.
    bool confirmDiscard();

    // Editor commands.
    RichTextBox *m_ActiveText() const { return rt1; }
    void Undo();
    void Cut();
    void Copy();
    void Paste();
    bool CanUndo() const;
    bool CanPaste() const;
    bool CanCopy() const;
    void UpdateTB();
    void AdjustButtons2();
    void ResetFormatting();
    void IndentMore();
    void IndentLess();
    void SetWordWrap(int mode);

    // Toolbar picture and button operations.
    void imgNew_Click();
    void imgOpen_Click();
    void imgSave_Click();
    void imgPrint_Click();
    void imgSlika_Click();
    void imgFind_Click();
    void imgMail_Click();
    void Button1_MouseDown();
    void fontDialog();
    void colorDialog();
    void doublePage();
    void singlePage();
    // Find panel.
    void openFindPanel();
    void FindButton_Click();
    void FindNextButton_Click();
    void ReplaceButton_Click();
    void ReplaceAllButton_Click();
    void Command5_Click();

    // Close's own step (also asked by every other road that ends the
    // program): the unsaved-changes question; false on Cancel.
    // Frame steps with this window's own parts.
    void imgMini_Click() override;
    void switchTo(const QString &target) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildPages();
    void buildToolbars();
    void buildFindPanel();
    void buildPictures();
    void wireDateMenu();
    void applyToolbarState();
    void updateFindButtons();
    void updateTitles();
    int findOptions() const;
    void formatted();

    NotesDocument *m_doc = nullptr;
    NoteSearch *m_search = nullptr;
    NotesToolbarState m_tb;
    QFont m_lastDialogFont;
    QColor m_lastColor = Qt::black;
    QString m_lastPicture;
};
