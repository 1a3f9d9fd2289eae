/*
 * Helpers that work the program's font and colour dialogs through their real widgets while they
 * run modal, plus a check that a font choice which only changes the colour leaves a box's mixed
 * runs alone. Because the click or key that opens a modal dialog does not return until that dialog
 * closes, each answer is queued with whenShown before the opening action. The colour answer then
 * queues `after` for the font dialog, which is modal again once the colour dialog closes. Widgets
 * are found by search: line edits by position or a '#' prefix, and OK in the visible button box.
 * ColourOnlyPrompts is installed only around the one dialog in checkColourOnlyKeepsRuns.
 */
#include "FontDialogUser.h"
#include "richtext/RichTextBox.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBlock>

using platform::FontColorDialog;

QWidget *focusedIn(QWidget *dlg)
{
    // Falls back to the dialog itself when nothing has the focus or the focus is outside it, so a
    // key click always goes to a widget of the dialog.
    QWidget *f = QApplication::focusWidget();
    return f && dlg->isAncestorOf(f) ? f : dlg;
}

// The font dialog's line edits: family, style, size.
static QLineEdit *edit(FontColorDialog *dlg, int i)
{
    // The index follows the order findChildren returns. With fewer than three line edits, every
    // index gives nullptr.
    const QList<QLineEdit *> edits = dlg->fontDialog()->findChildren<QLineEdit *>();
    return edits.size() >= 3 ? edits.at(i) : nullptr;
}

QLineEdit *familyBox(FontColorDialog *dlg) { return edit(dlg, 0); }
QLineEdit *styleBox(FontColorDialog *dlg) { return edit(dlg, 1); }
QLineEdit *sizeBox(FontColorDialog *dlg) { return edit(dlg, 2); }

QPushButton *okButton(FontColorDialog *dlg)
{
    // The first visible button box decides, and its OK button may itself be nullptr. With no
    // visible box the result is nullptr.
    for (QDialogButtonBox *box : dlg->findChildren<QDialogButtonBox *>())
        if (box->isVisible())
            return box->button(QDialogButtonBox::Ok);
    return nullptr;
}

void typeSize(FontColorDialog *dlg, const QString &points)
{
    QLineEdit *size = sizeBox(dlg);
    QVERIFY(size);
    size->setFocus();
    // Selecting all first makes the typed points replace the old size rather than join it. Return
    // then confirms the dialog.
    size->selectAll();
    QTest::keyClicks(size, points);
    QTest::keyClick(size, Qt::Key_Return);
}

// In the colour dialog: `hex` typed into its "HTML:" box and Enter, or
// Escape when `hex` is empty; then `after` on the font dialog again.
static void answerColourDialog(const QString &hex, const std::function<void(FontColorDialog *)> &after)
{
    whenShown<QColorDialog>([hex, after](QColorDialog *colors) {
        if (hex.isEmpty()) {
            QTest::keyClick(focusedIn(colors), Qt::Key_Escape);
        } else {
            QLineEdit *html = nullptr;
            // The HTML box is the line edit whose text starts with '#'. When several match, the
            // last one found wins.
            for (QLineEdit *e : colors->findChildren<QLineEdit *>())
                if (e->text().startsWith(QLatin1Char('#')))
                    html = e;
            QVERIFY(html);
            html->setFocus();
            html->selectAll();
            QTest::keyClicks(html, hex);
            QTest::keyClick(html, Qt::Key_Return);
        }
        // Queued only once the colour dialog has been answered, so when it fires the font dialog
        // is the active modal window again.
        whenShown<FontColorDialog>(after);
    });
}

void pickColour(FontColorDialog *dlg, const QString &hex, const std::function<void(FontColorDialog *)> &after)
{
    // The answer is queued first, because the click does not return until the colour dialog has
    // closed.
    answerColourDialog(hex, after);
    QTest::mouseClick(dlg->colorButton(), Qt::LeftButton);
}

void pickColourByKeys(FontColorDialog *dlg, const QString &hex, const std::function<void(FontColorDialog *)> &after)
{
    // Keys go where the focus is once the dialog is the active window.
    QVERIFY(QTest::qWaitForWindowActive(dlg));
    QVERIFY(QApplication::focusWidget());
    // At most 20 Shift+Tab presses back through the focus chain. If colorButton is still not
    // reached, the QCOMPARE below fails the test.
    for (int i = 0; i < 20 && QApplication::focusWidget() != dlg->colorButton(); ++i)
        QTest::keyClick(focusedIn(dlg), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(dlg->colorButton()));
    answerColourDialog(hex, after);
    QTest::keyClick(dlg->colorButton(), Qt::Key_Space);
}

bool ColourOnlyPrompts::chooseFont(QWidget *, QFont *font, QColor *color)
{
    // Records the preset family and font, and the incoming colour or an invalid QColor when none
    // is passed. `font` is left as preset, and true is returned as if the user pressed OK.
    shown.append(Shown{QStringLiteral("font"), {}, font->family(), 0, 0, *font, color ? *color : QColor()});
    if (color)
        *color = m_colour;
    return true;
}

QStringList runFonts(const QTextDocument *doc)
{
    QStringList out;
    // One entry per fragment of each block, in document order. A weight of DemiBold or heavier
    // counts as bold. For example, "one " in kMixedRunsRtf (f0, \fs28 half-points, \b, \i) gives
    // "DejaVu Sans 14 b i -".
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            out << QStringLiteral("%1 %2 %3 %4 %5")
                       .arg(f.fontFamilies().toStringList().value(0))
                       .arg(f.fontPointSize())
                       .arg(QLatin1String(f.fontWeight() >= QFont::DemiBold ? "b" : "-"),
                            QLatin1String(f.fontItalic() ? "i" : "-"), QLatin1String(f.fontUnderline() ? "u" : "-"));
        }
    return out;
}

const char *const kMixedRunsRtf =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 DejaVu Sans;}{\\f1 DejaVu Serif;}{\\f2 Cambria;}}"
    "\\pard\\f0\\fs28\\b\\i one \\f1\\fs36\\i0 two \\f2\\fs22\\b0\\ul three\\ul0\\par}";

void checkColourOnlyKeepsRuns(RichTextBox *box, const std::function<void()> &openDialog, platform::Prompts *restore)
{
    // The three runs are taken before the dialog. Ctrl+A selects them all, and the user's prompts
    // are installed only around openDialog, then `restore` is put back. Exactly one font dialog
    // must be asked for, and every run must come back unchanged.
    QVERIFY(box->setTextRTF(QString::fromLatin1(kMixedRunsRtf)));
    const QStringList before = runFonts(box->document());
    QCOMPARE(before.size(), 3);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    ColourOnlyPrompts user(QColor(200, 0, 0));
    platform::Prompts::install(&user);
    openDialog();
    platform::Prompts::install(restore);
    QCOMPARE(user.shown.size(), 1);
    QCOMPARE(runFonts(box->document()), before);
    // Selects all again before reading SelColor, so the colour is read over the whole text rather
    // than wherever the dialog left the selection.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(box->SelColor().value<QColor>(), QColor(200, 0, 0));
}
