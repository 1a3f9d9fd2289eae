#pragma once
#include <QColor>
#include <QDialog>
#include <QFont>

#include "platform/FontChoice.h"
#include "platform/FontFamily.h"

class QCheckBox;
class QFontDialog;
class QLineEdit;
class QListView;
class QPushButton;

namespace platform {

// The program's one font dialog: Qt's font dialog with a colour choice
// beside it. What the user did not change comes back as it was given:
// a family that is not installed here keeps its name (shown as written) and
// the text keeps its bold, italic, size and effects, instead of taking the
// stand-in font the list falls back to. Attributes a selection has no one
// value for show blank until the user sets them.
class FontColorDialog : public QDialog {
    Q_OBJECT
public:
    // `color` null: no colour choice is offered.
    FontColorDialog(const QFont &font, const QColor *color, QWidget *parent = nullptr);
    explicit FontColorDialog(const FontChoice &preset, QWidget *parent = nullptr);

    QFont chosenFont() const;
    QColor chosenColor() const { return m_color; }
    // The FontChoice attributes the user set.
    int changedAttributes() const;

    QFontDialog *fontDialog() const { return m_fonts; }
    QPushButton *colorButton() const { return m_colorButton; }
    QListView *familyList() const { return m_familyList; }
    QListView *styleList() const { return m_styleList; }
    QListView *sizeList() const { return m_sizeList; }

    // Runs the dialog; on OK *font (and *color when given) take the choice.
    static bool choose(QWidget *parent, QFont *font, QColor *color);
    // On OK choice->font, ->color and ->changed take the choice.
    static bool choose(QWidget *parent, FontChoice *choice);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build(bool withColor);
    void showColor();
    void showFamilyAsWritten();
    void showStyleAsWritten();
    void blankMixed();

    QFontDialog *m_fonts = nullptr;
    QPushButton *m_colorButton = nullptr;
    QLineEdit *m_familyEdit = nullptr;
    QLineEdit *m_styleEdit = nullptr;
    QLineEdit *m_sizeEdit = nullptr;
    QListView *m_familyList = nullptr;
    QListView *m_styleList = nullptr;
    QListView *m_sizeList = nullptr;
    QCheckBox *m_strikeOut = nullptr;
    QCheckBox *m_underline = nullptr;
    QFont m_given;       // as the caller gave it
    QFont m_shownAtStart; // as the font list took it
    QColor m_color;
    QColor m_givenColor;
    bool m_familyMissing = false;
    int m_mixed = 0;   // FontChoice attributes without one value
    int m_touched = 0; // the parts of the dialog the user worked
    bool m_blanking = false;
    bool m_forwarding = false; // a key being given to a list by eventFilter
};

} // namespace platform
