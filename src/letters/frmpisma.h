#pragma once
#include "letters/TemplateCatalogue.h"

#include <QList>
#include <QPixmap>
#include <QWidget>

class QGroupBox;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;
class QvCommand;
class RichTextBox;
class frmnotes2;

// The Letters Templates window: the template catalogue beside the Notes
// editor. A click in the tree shows the chosen topic's Letters text, the
// kind buttons switch to its Sentences or Phrases; "Insert" copies the part
// of the text the user selected, with its font, into the Notes editor.
// It keeps no data of its own.
class frmpisma : public QWidget {
    Q_OBJECT
public:
    // The Notes window opens it and owns it.
    explicit frmpisma(QWidget *owner = nullptr);

    QGroupBox *frmLet;
    QTreeWidget *TV1;
    RichTextBox *rtp;
    QvCommand *Command1;   // "Insert"
    QvCommand *Command2;   // "Cancel"
    QWidget *Picture1;     // holds the kind buttons
    QRadioButton *optLet[3]; // index = TemplateMode

    // The tree's nine pictures, drawn here (1-based numbers in the nodes).
    static QPixmap ImageList1(int image);
    // Roles of the tree items: the node's key and its picture number.
    static constexpr int KeyRole = Qt::UserRole;
    static constexpr int ImageRole = Qt::UserRole + 1;

    // The kind of text selected now.
    TemplateMode kind() const;

    // The selected node's text for each kind; Letters also sets the caption.
    void ShowLetterTemplate();
    void ShowSentenceTemplate();
    void ShowPhraseTemplate();
    // Writes one text into rtp, replacing what it held.
    void WriteTemplateText(const TemplateText &text);

    // Event steps (the tree's click, a kind button, the two buttons).
    void TV1_Click();
    void optLet_Click(int index);
    void Command1_Click();
    void Command2_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // Esc is Cancel, as in every dialog of the program.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildTree();
    void placeAgainstNotes();
    void takeEditorFont();
    void copyEditorFont();
    void showTemplate(TemplateMode mode);
    QTreeWidgetItem *selectedNode() const;
    static frmnotes2 *notes();

    bool m_shownOnce = false;
    int m_placedWidth = -1; // outer width the last placement counted with
};
