// The program's font dialog: Qt's font list with a colour choice beside it.
// Driven as a user drives it, with keys on the real dialog.
#include "TestEnv.h"
#include "platform/FontColorDialog.h"
#include "platform/FontFamily.h"
#include "platform/Prompts.h"

#include <QApplication>
#include <QColorDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

using platform::FontColorDialog;

namespace {

// Runs `user` on the dialog once it is up (modal, as the program opens it),
// then lets `user` end it with its keys.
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
QWidget *focused(QWidget *dlg)
{
    QWidget *f = QApplication::focusWidget();
    return f && dlg->isAncestorOf(f) ? f : dlg;
}

QLineEdit *familyBox(FontColorDialog *dlg) { return dlg->fontDialog()->findChild<QLineEdit *>(); }

// The size box: the font dialog's third line edit (family, style, size).
QLineEdit *sizeBox(FontColorDialog *dlg)
{
    const QList<QLineEdit *> edits = dlg->fontDialog()->findChildren<QLineEdit *>();
    return edits.size() >= 3 ? edits.at(2) : nullptr;
}

} // namespace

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
};

void TestFontDialog::plainFamilyNames_data()
{
    QTest::addColumn<QString>("listed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("foundry") << "Nimbus Sans [urw]" << "Nimbus Sans";
    QTest::newRow("foundry with blanks") << "DejaVu Sans  [PfEd] " << "DejaVu Sans";
    QTest::newRow("plain") << "Arial" << "Arial";
    QTest::newRow("brackets inside stay") << "Font [x] Pro" << "Font [x] Pro";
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
    QColor color(0x12, 0x34, 0x56);
    QString shownFamily;
    whenShown<FontColorDialog>([&](FontColorDialog *dlg) {
        shownFamily = familyBox(dlg)->text();
        QTest::keyClick(focused(dlg), Qt::Key_Return);
    });
    // The real prompts, as the windows call them.
    QVERIFY(platform::WidgetPrompts().chooseFont(nullptr, &font, &color));
    QCOMPARE(shownFamily, family); // as written in the document
    QCOMPARE(font.family(), family);
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.italic(), italic);
    QCOMPARE(font.underline(), underline);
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
    whenShown<FontColorDialog>([](FontColorDialog *dlg) {
        QLineEdit *size = sizeBox(dlg);
        QVERIFY(size);
        size->setFocus();
        size->selectAll();
        QTest::keyClicks(size, QStringLiteral("18"));
        QTest::keyClick(size, Qt::Key_Return);
    });
    QVERIFY(platform::WidgetPrompts().chooseFont(nullptr, &font, nullptr));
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
        shownSwatch = button->icon().pixmap(16, 16).toImage().pixelColor(8, 8);
        // The colour dialog opens over it; its "HTML:" box takes a typed colour.
        whenShown<QColorDialog>([](QColorDialog *colors) {
            QLineEdit *html = nullptr;
            for (QLineEdit *e : colors->findChildren<QLineEdit *>())
                if (e->text().startsWith(QLatin1Char('#')))
                    html = e;
            QVERIFY(html);
            html->setFocus();
            html->selectAll();
            QTest::keyClicks(html, QStringLiteral("#00aa44"));
            QTest::keyClick(html, Qt::Key_Return); // the colour dialog's OK
            QTimer::singleShot(0, [] {
                FontColorDialog *dlg = nullptr;
                QTRY_VERIFY((dlg = qobject_cast<FontColorDialog *>(QApplication::activeModalWidget())) != nullptr);
                QTest::keyClick(focused(dlg), Qt::Key_Return);
            });
        });
        QTest::mouseClick(button, Qt::LeftButton);
    });
    QVERIFY(platform::WidgetPrompts().chooseFont(nullptr, &font, &color));
    QCOMPARE(shownSwatch, QColor(Qt::red));
    QCOMPARE(color, QColor(0x00, 0xaa, 0x44));
}

void TestFontDialog::cancelChangesNothing()
{
    QFont font(QStringLiteral("Calibri"));
    font.setPointSizeF(11);
    font.setBold(true);
    const QFont before = font;
    QColor color(Qt::blue);
    whenShown<FontColorDialog>([](FontColorDialog *dlg) { QTest::keyClick(focused(dlg), Qt::Key_Escape); });
    QVERIFY(!platform::WidgetPrompts().chooseFont(nullptr, &font, &color));
    QCOMPARE(font, before);
    QCOMPARE(color, QColor(Qt::blue));
}

QTEST_MAIN(TestFontDialog)
#include "tst_fontdialog.moc"
