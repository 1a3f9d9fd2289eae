#pragma once
// The program's font dialog worked as a user works it: keys and mouse
// clicks on its real widgets while it runs modal.
#include "platform/FontColorDialog.h"
#include "platform/Prompts.h"

class RichTextBox;

#include <QApplication>
#include <QStringList>
#include <QTextDocument>
#include <QTimer>
#include <QtTest>

#include <functional>

#include <QLineEdit>
#include <QPushButton>

// Runs `user` on the dialog of type Dialog once it is up (modal, as the
// program opens it); `user` ends it with its keys or clicks.
template <class Dialog>
void whenShown(const std::function<void(Dialog *)> &user)
{
    QTimer::singleShot(0, [user] {
        Dialog *dlg = nullptr;
        QTRY_VERIFY((dlg = qobject_cast<Dialog *>(QApplication::activeModalWidget())) != nullptr);
        user(dlg);
    });
}

// Where the user's keys go: the widget with the focus inside the dialog.
QWidget *focusedIn(QWidget *dlg);

// The font dialog's boxes over its family, style and size lists.
QLineEdit *familyBox(platform::FontColorDialog *dlg);
QLineEdit *styleBox(platform::FontColorDialog *dlg);
QLineEdit *sizeBox(platform::FontColorDialog *dlg);
QPushButton *okButton(platform::FontColorDialog *dlg);

// Types `points` over the size box and presses Enter (the dialog's OK).
void typeSize(platform::FontColorDialog *dlg, const QString &points);

// Opens the colour dialog with a mouse click on "Color...", types `hex` into
// its "HTML:" box and confirms it with Enter; then `after` runs on the font
// dialog.
void pickColour(platform::FontColorDialog *dlg, const QString &hex,
                const std::function<void(platform::FontColorDialog *)> &after);

// The same with keys alone, as a user without the mouse goes: Shift+Tab
// from where the dialog put the focus to "Color...", Space; in the colour
// dialog `hex` typed into its "HTML:" box and Enter, or Escape when `hex` is
// empty; then `after` runs on the font dialog.
void pickColourByKeys(platform::FontColorDialog *dlg, const QString &hex,
                      const std::function<void(platform::FontColorDialog *)> &after);

// A user who, in every font dialog, only picks `colour` and confirms: the
// font comes back exactly as the dialog was preset. The presets are
// recorded in `shown` as ScriptedPrompts records them.
class ColourOnlyPrompts : public platform::ScriptedPrompts {
public:
    explicit ColourOnlyPrompts(const QColor &colour) : m_colour(colour) {}
    bool chooseFont(QWidget *, QFont *font, QColor *color) override;

private:
    QColor m_colour;
};

// The font, size, bold, italic and underline of each run of a box, in
// order, as text ("DejaVu Sans 14 b i -"), to compare before and after.
QStringList runFonts(const QTextDocument *doc);

// Three runs of three fonts, sizes and styles (one family not installed).
extern const char *const kMixedRunsRtf;

// Fills `box` with kMixedRunsRtf, selects it all with Ctrl+A and runs
// `openDialog` (a click on a window's font button) for a user who only picks
// a colour; checks that every run kept its font and took the colour.
// `restore` is put back as the prompts afterwards.
void checkColourOnlyKeepsRuns(RichTextBox *box, const std::function<void()> &openDialog, platform::Prompts *restore);
