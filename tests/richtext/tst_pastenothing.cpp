// A paste with nothing a box can take (an empty clipboard, as on X11 when
// nobody holds it; one holding only a format no box reads; an empty text)
// changes nothing and ends nothing, in every kind of box of the program and
// by every road: the paste keys, the edit menu's Paste and a drop.
#include "TestEnv.h"
#include "richtext/RichTextBox.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace {

// A box of one kind in a window of its own, holding a text with part of it
// selected, as the user left it.
struct Box {
    std::unique_ptr<QWidget> window;
    QWidget *widget = nullptr;
    std::function<QString()> text, selected;
};

Box makeBox(const QString &kind)
{
    Box b;
    b.window = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(b.window.get());
    if (kind.endsWith(QLatin1String("text box"))) {
        auto *box = new RichTextBox;
        box->setAcceptRichText(kind.startsWith(QLatin1String("rich")));
        b.widget = box;
        b.text = [box] { return box->Text(); };
        b.selected = [box] { return box->SelText(); };
    } else if (kind == QLatin1String("line box")) {
        auto *box = new QLineEdit;
        b.widget = box;
        b.text = [box] { return box->text(); };
        b.selected = [box] { return box->selectedText(); };
    } else if (kind == QLatin1String("combo box")) {
        auto *box = new QComboBox;
        box->setEditable(true);
        b.widget = box;
        b.text = [box] { return box->currentText(); };
        b.selected = [box] { return box->lineEdit()->selectedText(); };
    } else {
        auto *box = new QSpinBox;
        box->setRange(0, 999);
        b.widget = box;
        b.text = [box] { return box->text(); };
        b.selected = [box] { return box->findChild<QLineEdit *>()->selectedText(); };
    }
    layout->addWidget(b.widget);
    b.window->resize(300, 160);
    return b;
}

} // namespace

class TestPasteNothing : public QObject {
    Q_OBJECT
private slots:
    void pasteChangesNothing_data();
    void pasteChangesNothing();
    void dropChangesNothing_data();
    void dropChangesNothing();
};

void TestPasteNothing::pasteChangesNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("road");
    const QStringList kinds{"rich text box", "plain text box", "line box", "combo box", "spin box"};
    for (const QString &kind : kinds) {
        QStringList contents{"nothing", "an unknown format", "an empty text"};
        // A picture is no text: a box of one line has no use for it.
        if (!kind.endsWith(QLatin1String("text box")))
            contents << QStringLiteral("a picture");
        for (const QString &content : contents)
            for (const char *road : {"Ctrl+V", "Shift+Insert", "the menu's Paste"})
                QTest::addRow("%s, %s, %s", qPrintable(kind), qPrintable(content), road) << kind << content << road;
    }
}

void TestPasteNothing::pasteChangesNothing()
{
    QFETCH(QString, kind);
    QFETCH(QString, content);
    QFETCH(QString, road);
    TestEnv env;
    Box b = makeBox(kind);
    QVERIFY(showForUser(b.window.get()));
    const bool number = kind == QLatin1String("spin box");
    QVERIFY(typeOver(b.widget, number ? QStringLiteral("427") : QStringLiteral("keep this")));
    QTest::keyClick(b.widget, Qt::Key_End);
    for (int i = 0; i < 2; ++i)
        QTest::keyClick(b.widget, Qt::Key_Left, Qt::ShiftModifier);
    const QString text = b.text();
    const QString selected = b.selected();
    QCOMPARE(selected, number ? QStringLiteral("27") : QStringLiteral("is"));

    QGuiApplication::clipboard()->setMimeData(contentWithNothingToPaste(content));
    // By the menu: the program's own, built without asking the clipboard;
    // its Paste is greyed where the clipboard is known to hold nothing to
    // paste, and clicked where it is not.
    QVERIFY(pasteBy(b.widget, road));
    QCOMPARE(b.text(), text);
    QCOMPARE(b.selected(), selected);
    // The box still takes keys.
    QTest::keyClick(b.widget, Qt::Key_End);
    QTest::keyClicks(b.widget, number ? QStringLiteral("1") : QStringLiteral("!"));
    QCOMPARE(b.text(), number ? text : text + QLatin1Char('!'));
}

void TestPasteNothing::dropChangesNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("content");
    for (const char *kind : {"rich text box", "plain text box", "line box"})
        for (const char *content : {"nothing", "an unknown format", "an empty text"})
            QTest::addRow("%s, %s", kind, content) << kind << content;
}

void TestPasteNothing::dropChangesNothing()
{
    QFETCH(QString, kind);
    QFETCH(QString, content);
    TestEnv env;
    Box b = makeBox(kind);
    QVERIFY(showForUser(b.window.get()));
    QVERIFY(typeOver(b.widget, QStringLiteral("keep this")));
    const QString text = b.text();
    // What another program drags in, as the window system hands it over.
    auto *scroll = qobject_cast<QAbstractScrollArea *>(b.widget);
    QWidget *target = scroll ? scroll->viewport() : b.widget;
    const std::unique_ptr<QMimeData> data(contentWithNothingToPaste(content));
    const QPointF at = QRectF(target->rect()).center();
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at.toPoint(), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    QCOMPARE(b.text(), text);
}

QTEST_MAIN(TestPasteNothing)
#include "tst_pastenothing.moc"
