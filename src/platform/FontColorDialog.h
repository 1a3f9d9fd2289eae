#pragma once
#include <QColor>
#include <QDialog>
#include <QFont>

#include "platform/FontFamily.h"

class QFontDialog;
class QLineEdit;
class QPushButton;

namespace platform {

// The program's one font dialog: Qt's font dialog with a colour choice
// beside it. What the user did not change comes back as it was given:
// a family that is not installed here keeps its name (shown as written) and
// the text keeps its bold, italic, size and effects, instead of taking the
// stand-in font the list falls back to.
class FontColorDialog : public QDialog {
    Q_OBJECT
public:
    // `color` null: no colour choice is offered.
    FontColorDialog(const QFont &font, const QColor *color, QWidget *parent = nullptr);

    QFont chosenFont() const;
    QColor chosenColor() const { return m_color; }

    QFontDialog *fontDialog() const { return m_fonts; }
    QPushButton *colorButton() const { return m_colorButton; }

    // Runs the dialog; on OK *font (and *color when given) take the choice.
    static bool choose(QWidget *parent, QFont *font, QColor *color);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showColor();
    void showFamilyAsWritten();

    QFontDialog *m_fonts = nullptr;
    QPushButton *m_colorButton = nullptr;
    QLineEdit *m_familyEdit = nullptr;
    QFont m_given;       // as the caller gave it
    QFont m_shownAtStart; // as the font list took it
    QColor m_color;
    bool m_familyMissing = false;
};

} // namespace platform
