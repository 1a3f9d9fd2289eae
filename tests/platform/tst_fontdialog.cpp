// The program's font dialog: Qt's font list with a colour choice beside it.
// Driven as a user drives it, with keys on the real dialog.
#include "FontDialogUser.h"
#include "TestEnv.h"
#include "platform/FontColorDialog.h"
#include "platform/FontFamily.h"
#include "platform/Prompts.h"
#include "richtext/RichTextBox.h"
#include "richtext/SelectionFont.h"

#include <QApplication>
#include <QColorDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QLineEdit>
#include <QDialogButtonBox>
#include <QListView>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QCheckBox>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <functional>

using platform::FontChoice;
using platform::FontColorDialog;

namespace {

// One run of text as fillRuns writes it and as the tests expect to read it back: a family, a size
// in points, and the three switches, all set separately on each run.
struct Run {
    QString family;
    double points;
    bool bold, italic, underline;
};

// A note of three runs, one after the other, in one paragraph.
void fillRuns(RichTextBox *box, const QList<Run> &runs)
{
    // A new cursor stands at the start of the document, and each insertText moves it past what it
    // wrote. So with three runs the text reads "run1 run2 run3 ", each run with its trailing blank
    // in its own format.
    QTextCursor c(box->document());
    int n = 0;
    for (const Run &r : runs) {
        // A fresh format for each run, so nothing from the run before leaks into it. Black is set
        // outright because the cancelled-colour row compares each run's foreground against black.
        QTextCharFormat f;
        f.setFontFamilies(QStringList{r.family});
        f.setFontPointSize(r.points);
        // Only Bold or Normal is written; the tests read weight back as ">= DemiBold" and not as
        // an exact number.
        f.setFontWeight(r.bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(r.italic);
        f.setFontUnderline(r.underline);
        f.setForeground(QColor(Qt::black));
        c.insertText(QStringLiteral("run%1 ").arg(++n), f);
    }
}

// The format of each run, by the text it starts with.
QTextCharFormat formatAt(RichTextBox *box, int run)
{
    const QString text = box->toPlainText();
    // Finds the run by its text: in "run1 run2 run3 ", "run2" starts at index 5.
    const int at = int(text.indexOf(QStringLiteral("run%1").arg(run)));
    QTextCursor c(box->document());
    // QTextCursor::charFormat gives the format of the character before the cursor. Position at+1
    // (6 for run2) therefore reads the run's own 'r', not the blank that ends the run before it.
    c.setPosition(at + 1);
    return c.charFormat();
}

} // namespace

// Each *_data slot gives rows to the slot of the same name, which reads them with QFETCH.
class TestFontDialog : public QObject {
    Q_OBJECT
private slots:
    void plainFamilyNames_data();
    void plainFamilyNames();
    void untouchedFontComesBack_data();
    void untouchedFontComesBack();
    void typedSizeIsTaken();
    void colourPresetAndChosen();
    void cancelChangesNothing();
    void colourOnlyOnMixedSelectionKeepsEachRun();
    void colourByKeysOnMixedSelectionKeepsEachRun_data();
    void colourByKeysOnMixedSelectionKeepsEachRun();
    void enterRightAfterOpeningAccepts_data();
    void enterRightAfterOpeningAccepts();
    void missingFamilyShowsItsStyle_data();
    void missingFamilyShowsItsStyle();
};

void TestFontDialog::plainFamilyNames_data()
{
    QTest::addColumn<QString>("listed");
    QTest::addColumn<QString>("stored");
    // A trailing bracketed foundry is dropped together with the blanks before it.
    QTest::newRow("foundry") << "Nimbus Sans [urw]" << "Nimbus Sans";
    // Two blanks before the brackets and one after them are all trimmed, leaving "DejaVu Sans".
    QTest::newRow("foundry with blanks") << "DejaVu Sans  [PfEd] " << "DejaVu Sans";
    QTest::newRow("plain") << "Arial" << "Arial";
    // Brackets that are not at the end are part of the name and stay.
    QTest::newRow("brackets inside stay") << "Font [x] Pro" << "Font [x] Pro";
    // A name that is nothing but brackets is kept whole rather than emptied.
    QTest::newRow("only brackets") << "[odd]" << "[odd]";
}

void TestFontDialog::plainFamilyNames()
{
    QFETCH(QString, listed);
    QFETCH(QString, stored);
    QCOMPARE(platform::plainFamilyName(listed), stored);
}

void TestFontDialog::untouchedFontComesBack_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<double>("points");
    // Families of other machines' documents, not installed here, and one that is.
    QTest::newRow("Calibri bold italic underlined") << "Calibri" << true << true << true << 11.0;
    QTest::newRow("Times New Roman italic") << "Times New Roman" << false << true << false << 12.0;
    QTest::newRow("Arial bold") << "Arial" << true << false << false << 10.0;
    QTest::newRow("Segoe UI underlined") << "Segoe UI" << false << false << true << 9.0;
    QTest::newRow("installed DejaVu Sans bold italic") << "DejaVu Sans" << true << true << false << 14.0;
}

void TestFontDialog::untouchedFontComesBack()
{
    QFETCH(QString, family);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(bool, underline);
    QFETCH(double, points);
    // DejaVu Sans must be installed, or the row fails. Any other family that happens to be
    // installed skips its row, since those rows test families absent from this machine.
    const bool installed = QFontDatabase::families().contains(family);
    if (family == QLatin1String("DejaVu Sans"))
        QVERIFY2(installed, "fonts-dejavu-core is one of the test machine's packages");
    else if (installed)
        QSKIP("this machine has the family installed");

    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    // The colour goes in and must come back unchanged, because the dialog is only accepted and
    // nothing is picked.
    QColor color(0x12, 0x34, 0x56);
    QString shownFamily;
    // Set up before chooseFont is called, because the keys that close the dialog are sent from
    // this callback while chooseFont waits on it.
    whenShown<FontColorDialog>([&](FontColorDialog *dlg) {
        shownFamily = familyBox(dlg)->text();
        // Return is sent to whatever has focus when the dialog opens, and it must accept:
        // chooseFont has to return true.
        QTest::keyClick(focusedIn(dlg), Qt::Key_Return);
    });
    // The real prompts, as the windows call them.
    QVERIFY(platform::WidgetPrompts().chooseFont(nullptr, &font, &color));
    QCOMPARE(shownFamily, family); // as written in the document
    // The font keeps the uninstalled family's name rather than a substitute the dialog might match
    // it to.
    QCOMPARE(font.family(), family);
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.italic(), italic);
    QCOMPARE(font.underline(), underline);
    // QCOMPARE on doubles is a fuzzy compare, so 11.0 against the stored size is not thrown off by
    // rounding.
    QCOMPARE(font.pointSizeF(), points);
    QCOMPARE(color, QColor(0x12, 0x34, 0x56));
}

void TestFontDialog::typedSizeIsTaken()
{
    // What the user changes is taken; the rest stays as the text had it.
    QFont font(QStringLiteral("Calibri"));
    font.setPointSizeF(11);
    font.setBold(true);
    font.setItalic(true);
    whenShown<FontColorDialog>([](FontColorDialog *dlg) { typeSize(dlg, QStringLiteral("18")); });
    // No colour pointer: the font dialog is asked for a font alone.
    QVERIFY(platform::WidgetPrompts().chooseFont(nullptr, &font, nullptr));
    // The typed "18" becomes 18.0. Calibri, which is not installed, and bold and italic are kept
    // as the text had them.
    QCOMPARE(font.pointSizeF(), 18.0);
    QCOMPARE(font.family(), QString("Calibri"));
    QVERIFY(font.bold());
    QVERIFY(font.italic());
}

void TestFontDialog::colourPresetAndChosen()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10);
    QColor color(Qt::red);
    QColor shownSwatch;
    whenShown<FontColorDialog>([&](FontColorDialog *dlg) {
        QPushButton *button = dlg->colorButton();
        QVERIFY(button);
        // Samples pixel (8,8), the middle of the button's 16×16 icon: the swatch must show the
        // preset red before any choice is made.
        shownSwatch = button->icon().pixmap(16, 16).toImage().pixelColor(8, 8);
        // The colour dialog opens over it; its "HTML:" box takes a typed colour.
        pickColour(dlg, QStringLiteral("#00aa44"),
                   [](FontColorDialog *again) { QTest::keyClick(focusedIn(again), Qt::Key_Return); });
    });
    QVERIFY(platform::WidgetPrompts().chooseFont(nullptr, &font, &color));
    QCOMPARE(shownSwatch, QColor(Qt::red));
    // The typed "#00aa44" comes back as the components 0x00, 0xaa, 0x44.
    QCOMPARE(color, QColor(0x00, 0xaa, 0x44));
}

void TestFontDialog::cancelChangesNothing()
{
    QFont font(QStringLiteral("Calibri"));
    font.setPointSizeF(11);
    font.setBold(true);
    const QFont before = font;
    QColor color(Qt::blue);
    whenShown<FontColorDialog>([](FontColorDialog *dlg) { QTest::keyClick(focusedIn(dlg), Qt::Key_Escape); });
    // Escape rejects, so chooseFont returns false and the font must compare equal to the copy
    // taken before.
    QVERIFY(!platform::WidgetPrompts().chooseFont(nullptr, &font, &color));
    QCOMPARE(font, before);
    QCOMPARE(color, QColor(Qt::blue));
}

void TestFontDialog::colourOnlyOnMixedSelectionKeepsEachRun()
{
    // Two families of this machine and one of another's.
    QVERIFY(QFontDatabase::families().contains(QStringLiteral("DejaVu Sans")));
    QVERIFY(QFontDatabase::families().contains(QStringLiteral("DejaVu Serif")));
    // The third run needs a family not installed here, so a machine that has Cambria skips the
    // test.
    if (QFontDatabase::families().contains(QStringLiteral("Cambria")))
        QSKIP("this machine has Cambria installed");
    // Sizes 14/18/11, italic on/off/off and underline off/off/on make each of these mixed. Every
    // run is black, so colour is not mixed.
    const QList<Run> runs = {{QStringLiteral("DejaVu Sans"), 14, true, true, false},
                             {QStringLiteral("DejaVu Serif"), 18, true, false, false},
                             {QStringLiteral("Cambria"), 11, false, false, true}};
    RichTextBox box;
    fillRuns(&box, runs);
    QTextCursor all(box.document());
    all.select(QTextCursor::Document);
    // The full-document cursor is made the box's own selection before SelectionFontChoice is given
    // the box.
    box.setTextCursor(all);

    // Twice: a font used in one run of the dialog must not reach the next.
    for (const QString &hex : {QStringLiteral("#c00020"), QStringLiteral("#0030a0")}) {
        // The stand-in for what is mixed: another font altogether.
        FontChoice choice = SelectionFontChoice(box, QFont(QStringLiteral("Arial"), 8), QColor(Qt::black));
        QVERIFY(choice.mixed & FontChoice::Family);
        QVERIFY(choice.mixed & FontChoice::Size);
        QVERIFY(choice.mixed & FontChoice::Italic);
        QVERIFY(choice.mixed & FontChoice::Underline);
        QVERIFY(!(choice.mixed & FontChoice::Color));
        // "?" rather than empty, so a callback that never ran cannot pass as the blank fields the
        // test expects.
        QString shownFamily = QStringLiteral("?"), shownStyle = QStringLiteral("?"), shownSize = QStringLiteral("?");
        // Starts at Checked, so only the dialog setting the tristate box can make the
        // PartiallyChecked compare pass.
        Qt::CheckState shownUnderline = Qt::Checked;
        // hex is copied into the callback; everything else is captured by reference.
        whenShown<FontColorDialog>([&, hex](FontColorDialog *dlg) {
            // What the selection has no one value for shows blank.
            shownFamily = familyBox(dlg)->text();
            shownStyle = styleBox(dlg)->text();
            shownSize = sizeBox(dlg)->text();
            for (QCheckBox *b : dlg->fontDialog()->findChildren<QCheckBox *>())
                if (b->text().remove(QLatin1Char('&')) == QLatin1String("Underline"))
                    shownUnderline = b->checkState();
            pickColour(dlg, hex, [](FontColorDialog *again) {
                QPushButton *ok = okButton(again);
                QVERIFY(ok);
                QTest::mouseClick(ok, Qt::LeftButton);
            });
        });
        QVERIFY(platform::WidgetPrompts().chooseSelectionFont(nullptr, &choice));
        QCOMPARE(shownFamily, QString());
        QCOMPARE(shownStyle, QString());
        QCOMPARE(shownSize, QString());
        QCOMPARE(shownUnderline, Qt::PartiallyChecked);
        // changed must hold the Color bit alone, so ApplyFontChoice recolours and leaves every
        // other property of each run as it was.
        QCOMPARE(choice.changed, int(FontChoice::Color));
        ApplyFontChoice(&box, choice);

        for (int i = 0; i < runs.size(); ++i) {
            const QTextCharFormat f = formatAt(&box, i + 1);
            const Run &r = runs.at(i);
            QCOMPARE(f.fontFamilies().toStringList().value(0), r.family);
            QCOMPARE(f.fontPointSize(), r.points);
            // Weight is compared as a threshold, because fillRuns wrote only Bold or Normal.
            QCOMPARE(f.fontWeight() >= QFont::DemiBold, r.bold);
            QCOMPARE(f.fontItalic(), r.italic);
            QCOMPARE(f.fontUnderline(), r.underline);
            QCOMPARE(f.foreground().color(), QColor(hex));
        }
    }
}

void TestFontDialog::colourByKeysOnMixedSelectionKeepsEachRun_data()
{
    QTest::addColumn<QString>("hex"); // empty: the colour dialog is cancelled
    QTest::newRow("colour chosen") << "#c00020";
    QTest::newRow("colour dialog cancelled") << "";
}

// The user goes to "Color..." with Shift+Tab from the family list (the Shift
// key reaching the list on the way), picks a colour or cancels, and clicks
// OK: no run takes the family the dialog started from (the last dialog's).
void TestFontDialog::colourByKeysOnMixedSelectionKeepsEachRun()
{
    QFETCH(QString, hex);
    const QString standIn = QStringLiteral("DejaVu Sans Mono");
    QVERIFY(QFontDatabase::families().contains(standIn));
    if (QFontDatabase::families().contains(QStringLiteral("Cambria")))
        QSKIP("this machine has Cambria installed");
    const QList<Run> runs = {{QStringLiteral("DejaVu Sans"), 14, true, true, false},
                             {QStringLiteral("DejaVu Serif"), 18, true, false, false},
                             {QStringLiteral("Cambria"), 11, false, false, true}};
    RichTextBox box;
    fillRuns(&box, runs);
    // The selection is made with Ctrl+A on the focused box, as a user makes it, not by setting a
    // cursor.
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);

    FontChoice choice = SelectionFontChoice(box, QFont(standIn, 9), QColor(Qt::black));
    QVERIFY(choice.mixed & FontChoice::Family);
    QWidget *focusAtStart = nullptr;
    QString familyShownAfter = QStringLiteral("?");
    whenShown<FontColorDialog>([&](FontColorDialog *dlg) {
        pickColourByKeys(dlg, hex, [&](FontColorDialog *again) {
            familyShownAfter = familyBox(again)->text();
            QTest::mouseClick(okButton(again), Qt::LeftButton);
        });
        // Read after pickColourByKeys returns, so this only proves the dialog gave a family list.
        focusAtStart = dlg->familyList();
    });
    QVERIFY(platform::WidgetPrompts().chooseSelectionFont(nullptr, &choice));
    QVERIFY(focusAtStart);
    QCOMPARE(familyShownAfter, QString()); // still blank: no one family
    // A cancelled colour dialog leaves changed at 0; a chosen colour sets only the Color bit.
    QCOMPARE(choice.changed, hex.isEmpty() ? 0 : int(FontChoice::Color));
    ApplyFontChoice(&box, choice);
    for (int i = 0; i < runs.size(); ++i) {
        const QTextCharFormat f = formatAt(&box, i + 1);
        const Run &r = runs.at(i);
        QCOMPARE(f.fontFamilies().toStringList().value(0), r.family);
        QCOMPARE(f.fontPointSize(), r.points);
        QCOMPARE(f.fontWeight() >= QFont::DemiBold, r.bold);
        QCOMPARE(f.fontItalic(), r.italic);
        QCOMPARE(f.fontUnderline(), r.underline);
        // On cancel every run keeps the black that fillRuns gave it.
        QCOMPARE(f.foreground().color(), hex.isEmpty() ? QColor(Qt::black) : QColor(hex));
    }
}

void TestFontDialog::enterRightAfterOpeningAccepts_data()
{
    QTest::addColumn<QString>("keyAt");
    // Wherever the focus stands when the dialog opens, and in the font list,
    // whose own dialog would take Enter for itself.
    QTest::newRow("focus as opened") << "";
    QTest::newRow("family list") << "family";
    QTest::newRow("style list") << "style";
    QTest::newRow("size list") << "size";
}

void TestFontDialog::enterRightAfterOpeningAccepts()
{
    QFETCH(QString, keyAt);
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPointSizeF(13);
    font.setItalic(true);
    font.setUnderline(true);
    FontChoice choice;
    choice.font = font;
    choice.color = QColor(0x20, 0x40, 0x60);
    // fontsShownAfter starts true, but a callback that never ran still fails through fontsShown,
    // which starts false.
    bool fontsShown = false, fontsShownAfter = true;
    QPointer<FontColorDialog> seen;
    whenShown<FontColorDialog>([&](FontColorDialog *dlg) {
        seen = dlg;
        fontsShown = dlg->fontDialog()->isVisible();
        QWidget *target = focusedIn(dlg);
        if (keyAt == QLatin1String("family"))
            target = dlg->familyList();
        else if (keyAt == QLatin1String("style"))
            target = dlg->styleList();
        else if (keyAt == QLatin1String("size"))
            target = dlg->sizeList();
        QVERIFY(target);
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Return);
        // False only when Return hid the font part while the outer dialog stayed open. Staying
        // shown, or the whole dialog closing, passes.
        fontsShownAfter = dlg->fontDialog()->isVisible() || !dlg->isVisible();
        // Left open by the key, the dialog is closed here so that the test
        // reports the fault instead of waiting for ever.
        if (dlg->isVisible())
            dlg->reject();
    });
    // It must return true. A Return that did not accept leaves the dialog to the reject below, and
    // then this check fails.
    QVERIFY(platform::WidgetPrompts().chooseSelectionFont(nullptr, &choice));
    QVERIFY(fontsShown);
    QVERIFY(fontsShownAfter);
    // Nothing was edited, so no bit is set in changed and every font property and the colour come
    // back as they went in.
    QCOMPARE(choice.changed, 0);
    QCOMPARE(choice.font.family(), QString("DejaVu Serif"));
    QCOMPARE(choice.font.pointSizeF(), 13.0);
    QVERIFY(choice.font.italic());
    QVERIFY(choice.font.underline());
    QVERIFY(!choice.font.bold());
    QCOMPARE(choice.color, QColor(0x20, 0x40, 0x60));
}

void TestFontDialog::missingFamilyShowsItsStyle_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QString>("style");
    QTest::newRow("Calibri bold italic") << "Calibri" << true << true << "Bold Italic";
    QTest::newRow("Cambria bold") << "Cambria" << true << false << "Bold";
    QTest::newRow("Segoe UI italic") << "Segoe UI" << false << true << "Italic";
}

void TestFontDialog::missingFamilyShowsItsStyle()
{
    QFETCH(QString, family);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(QString, style);
    // These rows are about families absent from this machine, so an installed one skips its row.
    if (QFontDatabase::families().contains(family))
        QSKIP("this machine has the family installed");
    QFont font(family);
    font.setPointSizeF(12);
    font.setBold(bold);
    font.setItalic(italic);
    QString shownStyle, listed;
    QStringList styles;
    whenShown<FontColorDialog>([&](FontColorDialog *dlg) {
        shownStyle = styleBox(dlg)->text();
        QListView *list = dlg->styleList();
        QVERIFY(list);
        // The style list's current row, compared with the style text box below.
        listed = list->currentIndex().data().toString();
        for (int i = 0; i < list->model()->rowCount(); ++i)
            styles << list->model()->index(i, 0).data().toString();
        // Accepted with OK, changing nothing, so the checks after it can confirm the font comes
        // back as it went in.
        QTest::mouseClick(okButton(dlg), Qt::LeftButton);
    });
    QColor color(Qt::black);
    QVERIFY(platform::WidgetPrompts().chooseFont(nullptr, &font, &color));
    QCOMPARE(shownStyle, style);
    QCOMPARE(listed, style);
    // On failure the message lists every style the list offered, joined with commas.
    QVERIFY2(styles.contains(style), qPrintable(styles.join(QLatin1Char(','))));
    // Confirmed untouched, the text keeps its own family and style.
    QCOMPARE(font.family(), family);
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.italic(), italic);
}

// QTEST_MAIN builds a main that creates the application and runs each private slot, with its _data
// rows.
QTEST_MAIN(TestFontDialog)
#include "tst_fontdialog.moc"
