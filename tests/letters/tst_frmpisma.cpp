// The Letters Templates window with the real Notes window: opening from the
// Notes toolbar, placement, the tree's click and the kind buttons, the
// caption, the editor's font, inserting into the note, and every road that
// closes the window.
#include "TestEnv.h"
#include "components/QvCommand.h"
#include "core/CheckTimer.h"
#include "core/Forms.h"
#include "core/SharedRoutines.h"
#include "core/TrayIcon.h"
#include "letters/LettersSection.h"
#include "letters/TemplateCatalogue.h"
#include "letters/frmpisma.h"
#include "notes/NotesDocument.h"
#include "notes/frmnotes2.h"
#include "richtext/RichTextBox.h"

#include <QApplication>
#include <QGroupBox>
#include <QRadioButton>
#include <QTextBlock>
#include <QTreeWidget>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QtTest>
#include <memory>

using M = TemplateMode;

namespace {

QString catalogueText(const QString &topic, M kind)
{
    const TemplateText *t = TemplateCatalogue::find(topic, kind);
    return t ? t->text() : QString();
}

// Every character format of the box's text, as (family, size) pairs.
QSet<QPair<QString, double>> fontsOf(RichTextBox *box, int from, int to)
{
    QSet<QPair<QString, double>> out;
    for (QTextBlock b = box->document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.position() + f.length() <= from || f.position() >= to)
                continue;
            const QStringList fam = f.charFormat().fontFamilies().toStringList();
            out.insert({fam.value(0), f.charFormat().fontPointSize()});
        }
    return out;
}

} // namespace

class tst_frmpisma : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    frmnotes2 *notes = nullptr;

    frmpisma *open()
    {
        QTest::mouseClick(notes->imgFind, Qt::LeftButton);
        return Forms::loaded<frmpisma>();
    }
    QTreeWidgetItem *node(frmpisma *w, const QString &text)
    {
        const auto items = w->TV1->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        if (items.isEmpty())
            return nullptr;
        if (items.first()->parent())
            w->TV1->expandItem(items.first()->parent());
        return items.first();
    }
    void clickNode(frmpisma *w, const QString &text)
    {
        QTreeWidgetItem *item = node(w, text);
        QVERIFY2(item, qPrintable(text));
        w->TV1->scrollToItem(item);
        QTest::mouseClick(w->TV1->viewport(), Qt::LeftButton, {}, w->TV1->visualItemRect(item).center());
    }
    void clickKind(frmpisma *w, int index)
    {
        QRadioButton *b = w->optLet[index];
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnv>();
        TestTrayIcon::install();
        CheckTimer::setManual(true);
        InstallLettersSection();
        notes = Forms::get<frmnotes2>();
        notes->move(120, 60);
        notes->show();
    }
    void cleanup()
    {
        env.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TestTrayIcon::uninstall();
        notes = nullptr;
    }

    void captionNotCovered()
    {
        frmpisma *w = open();
        QVERIFY(w && QTest::qWaitForWindowExposed(w));
        // Where the style puts the frame's caption, and where the text of
        // "Templates" reaches: nothing lies over it and the window shows it whole.
        QStyleOptionGroupBox opt;
        opt.initFrom(w->frmLet);
        opt.text = w->frmLet->title();
        opt.lineWidth = 1;
        opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        opt.textAlignment = w->frmLet->alignment();
        const QRect label =
            w->frmLet->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, w->frmLet);
        const QFontMetrics fm(w->frmLet->font());
        QVERIFY(label.width() >= fm.horizontalAdvance(QStringLiteral("Templates")));
        QVERIFY(label.height() >= fm.height());
        QVERIFY(QRect(QPoint(0, 0), w->size()).contains(label.translated(w->frmLet->pos())));
        for (QWidget *child : w->frmLet->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (child->isVisible())
                QVERIFY2(!child->geometry().intersects(label),
                         qPrintable(QStringLiteral("%1 at y %2, caption %3..%4").arg(child->objectName()).arg(child->y()).arg(label.top()).arg(label.bottom())));
    }

    void opensFromNotes()
    {
        frmpisma *w = open();
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QCOMPARE(w->parentWidget(), static_cast<QWidget *>(notes));
        QVERIFY(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(w->windowTitle(), QStringLiteral("Letters Templates"));
        QCOMPARE(w->frmLet->title(), QStringLiteral("Templates "));
        QCOMPARE(w->Command1->Caption(), QStringLiteral("Insert"));
        QCOMPARE(w->Command2->Caption(), QStringLiteral("Cancel"));
        QCOMPARE(w->size(), QSize(290, 399));
        QVERIFY(w->optLet[0]->isChecked());
        QCOMPARE(w->optLet[1]->text(), QStringLiteral("&Sentences"));
        QVERIFY(w->rtp->Text().isEmpty());
        QVERIFY(w->rtp->isReadOnly());
        QCOMPARE(w->focusWidget(), static_cast<QWidget *>(w->TV1));

        // The tree: six collapsed categories, 46 nodes, nothing selected.
        QCOMPARE(w->TV1->topLevelItemCount(), 6);
        int count = 0;
        const QList<TemplateNode> &nodes = TemplateCatalogue::nodes();
        for (int c = 0; c < w->TV1->topLevelItemCount(); ++c) {
            QTreeWidgetItem *cat = w->TV1->topLevelItem(c);
            QVERIFY(!cat->isExpanded());
            QCOMPARE(cat->data(0, frmpisma::KeyRole).toString(), QStringLiteral("cvor%1").arg(c));
            QCOMPARE(cat->data(0, frmpisma::ImageRole).toInt(), 9);
            QCOMPARE(cat->text(0), nodes.at(count++).text);
            for (int t = 0; t < cat->childCount(); ++t) {
                QCOMPARE(cat->child(t)->text(0), nodes.at(count++).text);
                QCOMPARE(cat->child(t)->data(0, frmpisma::ImageRole).toInt(), 4);
            }
        }
        QCOMPARE(count, 46);
        QVERIFY(w->TV1->selectedItems().isEmpty());

        // Against the Notes window: right edges in line, the top at the
        // bottom of its "Reminder" label.
        auto *lblNot = notes->findChild<QWidget *>(QStringLiteral("lblNot"));
        QVERIFY(lblNot);
        QCOMPARE(w->frameGeometry().right(), notes->geometry().right());
        QCOMPARE(w->frameGeometry().top(), notes->y() + lblNot->y() + lblNot->height());

        // A second click only brings it to the front: same window, same state.
        clickNode(w, "Example 1");
        clickKind(w, 2);
        const QString shown = w->rtp->Text();
        w->move(10, 10);
        QCOMPARE(open(), w);
        QCOMPARE(w->rtp->Text(), shown);
        QCOMPARE(w->pos(), QPoint(10, 10));
        QVERIFY(w->optLet[2]->isChecked());
        QCOMPARE(w->windowTitle(), QStringLiteral("Example 1"));
    }

    void treeClickAndKinds()
    {
        frmpisma *w = open();
        QVERIFY(w);
        // Nothing selected yet: a kind button shows nothing, the caption stays.
        clickKind(w, 1);
        QVERIFY(w->rtp->Text().isEmpty());
        QCOMPARE(w->windowTitle(), QStringLiteral("Letters Templates"));
        QVERIFY(w->optLet[1]->isChecked());

        // A click in the tree shows the Letters text, once, and comes back to Letters.
        clickNode(w, "Example 1");
        QVERIFY(w->optLet[0]->isChecked());
        QCOMPARE(w->rtp->Text(), catalogueText("Example 1", M::Letters));
        QCOMPARE(w->windowTitle(), QStringLiteral("Example 1"));

        // Sentences and Phrases leave the caption; both show the key phrases.
        clickKind(w, 1);
        QCOMPARE(w->rtp->Text(), catalogueText("Example 1", M::Sentences));
        clickKind(w, 2);
        QCOMPARE(w->rtp->Text(), catalogueText("Example 1", M::Phrases));
        QCOMPARE(w->windowTitle(), QStringLiteral("Example 1"));
        clickKind(w, 0);
        QCOMPARE(w->rtp->Text(), catalogueText("Example 1", M::Letters));

        // With Sentences chosen, a click in the tree shows Letters again.
        clickKind(w, 1);
        clickNode(w, "Outline");
        QVERIFY(w->optLet[0]->isChecked());
        QCOMPARE(w->rtp->Text(), catalogueText("Outline", M::Letters)); // three writes, the text once
        QCOMPARE(w->windowTitle(), QStringLiteral("Outline"));

        // The arrow keys move the selection only; the next click shows it.
        w->TV1->setFocus();
        QTest::keyClick(w->TV1, Qt::Key_Down);
        QCOMPARE(w->TV1->selectedItems().value(0)->text(0), QStringLiteral("Example 1"));
        QCOMPARE(w->rtp->Text(), catalogueText("Outline", M::Letters));
        QCOMPARE(w->windowTitle(), QStringLiteral("Outline"));
        QTest::mouseClick(w->TV1->viewport(), Qt::LeftButton, {},
                          QPoint(5, w->TV1->viewport()->height() - 3)); // below the nodes
        QCOMPARE(w->rtp->Text(), catalogueText("Example 1", M::Letters));
        QCOMPARE(w->windowTitle(), QStringLiteral("Example 1"));

        // A category node: an empty box; the caption follows it in Letters only.
        QTest::keyClick(w->TV1, Qt::Key_Up);
        QTest::keyClick(w->TV1, Qt::Key_Up); // "Cover Letter"
        clickKind(w, 2);
        QVERIFY(w->rtp->Text().isEmpty());
        QCOMPARE(w->windowTitle(), QStringLiteral("Example 1"));
        clickNode(w, "Accept");
        QVERIFY(w->rtp->Text().isEmpty());
        QCOMPARE(w->windowTitle(), QStringLiteral("Accept"));
    }

    void editorFont()
    {
        notes->rt1->setSelFontName(QStringLiteral("DejaVu Serif"));
        notes->rt1->setSelFontSize(15);
        frmpisma *w = open();
        QVERIFY(w);
        // Loading takes the editor's font already.
        QCOMPARE(w->rtp->SelFontName().toString(), QStringLiteral("DejaVu Serif"));
        clickNode(w, "Example 2");
        const int end = w->rtp->document()->characterCount() - 1;
        QCOMPARE(fontsOf(w->rtp, 0, end), (QSet<QPair<QString, double>>{{"DejaVu Serif", 15.0}}));

        // The editor's font changes: the next kind button shows the new one.
        notes->rt1->setSelFontName(QStringLiteral("DejaVu Sans Mono"));
        notes->rt1->setSelFontSize(11);
        clickKind(w, 1);
        QCOMPARE(fontsOf(w->rtp, 0, w->rtp->document()->characterCount() - 1),
                 (QSet<QPair<QString, double>>{{"DejaVu Sans Mono", 11.0}}));

        // A selection in the editor holding two fonts: the box keeps its own.
        notes->rt1->setText(QStringLiteral("ab"));
        notes->rt1->setSelStart(0);
        notes->rt1->setSelLength(1);
        notes->rt1->setSelFontName(QStringLiteral("DejaVu Serif"));
        notes->rt1->setSelLength(2);
        QVERIFY(!notes->rt1->SelFontName().isValid());
        clickKind(w, 0);
        QCOMPARE(w->rtp->Text(), catalogueText("Example 2", M::Letters));
        QCOMPARE(fontsOf(w->rtp, 0, w->rtp->document()->characterCount() - 1).size(), 1);
    }

    void insertIntoNote()
    {
        notes->rt1->setText(QStringLiteral("Hello world"));
        notes->rt1->setSelStart(6);
        notes->rt1->setSelLength(5);
        notes->rt1->setSelBold(true);
        notes->rt1->setSelStart(6);
        QVERIFY(notes->document()->saveTo(env->file(QStringLiteral("note.rtf"))));
        QVERIFY(!notes->document()->changed());
        frmpisma *w = open();
        QVERIFY(w);
        clickNode(w, "Example 1");
        w->rtp->setSelStart(0);
        w->rtp->setSelLength(12); // "Cover Letter"
        const auto boxFont = fontsOf(w->rtp, 0, 12);

        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QCOMPARE(notes->rt1->Text(), QStringLiteral("Hello Cover Letterworld"));
        QCOMPARE(notes->rt1->SelStart(), 18);
        QCOMPARE(fontsOf(notes->rt1, 6, 18), boxFont);
        QVERIFY(notes->document()->changed()); // the unsaved-changes question will ask
        // The rest of the note keeps its formatting.
        notes->rt1->setSelStart(18);
        notes->rt1->setSelLength(5);
        QCOMPARE(notes->rt1->SelBold(), QVariant(true));
        notes->rt1->setSelStart(18);
        // The window stays, with its text and selection; Insert again inserts again.
        QVERIFY(Forms::loaded<frmpisma>());
        QCOMPARE(w->rtp->SelText(), QStringLiteral("Cover Letter"));
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QCOMPARE(notes->rt1->Text(), QStringLiteral("Hello Cover LetterCover Letterworld"));

        // A selection in the editor is replaced.
        notes->rt1->setSelStart(0);
        notes->rt1->setSelLength(5);
        w->Command1_Click();
        QCOMPARE(notes->rt1->Text(), QStringLiteral("Cover Letter Cover LetterCover Letterworld"));

        // Several whole lines with a bullet and a no-break space go in as they are.
        const QString lines = QStringLiteral("Head\r\n\r\n") + QChar(0x2022) + QStringLiteral(" one\r\n")
                              + QChar(0x00a0) + QStringLiteral("two\r\n");
        TemplateText withBullets;
        withBullets.runs = QStringList{lines};
        w->WriteTemplateText(withBullets);
        QCOMPARE(w->rtp->Text(), lines);
        w->rtp->selectAll();
        notes->rt1->setText(QStringLiteral("A\r\nB"));
        notes->rt1->setSelStart(2);
        w->Command1_Click();
        QCOMPARE(notes->rt1->Text(), QStringLiteral("A\r\n") + lines + QStringLiteral("B"));
    }

    void insertNeedsSelection()
    {
        notes->rt1->setText(QStringLiteral("Keep me"));
        frmpisma *w = open();
        QVERIFY(w);
        for (int round = 0; round < 2; ++round) {
            if (round == 1) {
                clickNode(w, "Outline");
                w->rtp->setSelStart(3);
            }
            env->prompts.clear();
            QTest::mouseClick(w->Command1, Qt::LeftButton);
            QCOMPARE(env->prompts.shown.size(), 1);
            QCOMPARE(env->prompts.shown[0].text, QStringLiteral("Select text you want to insert."));
            QCOMPARE(env->prompts.shown[0].icon, int(platform::Prompts::Information));
            QCOMPARE(env->prompts.shown[0].buttons, int(platform::Prompts::OkOnly));
            QCOMPARE(env->prompts.shown[0].title, QStringLiteral("Malvorin"));
            QCOMPARE(notes->rt1->Text(), QStringLiteral("Keep me"));
        }
    }

    void writesInRunsAndPieces()
    {
        frmpisma *w = open();
        QVERIFY(w);
        // A later write may begin with the line end of the one before.
        TemplateText runs;
        runs.runs = QStringList{"Head\r\nOne", "\r\nTwo\r\n"};
        w->rtp->setText(QStringLiteral("old"));
        w->WriteTemplateText(runs);
        QCOMPARE(w->rtp->Text(), QStringLiteral("Head\r\nOne\r\nTwo\r\n"));

        // Pieces: the same characters; all after the first piece black.
        const TemplateText pieces = templateText("Outline", {M::Phrases}, "Head\n\n~~~\nOne\n~~~\nTwo\n",
                                                 TemplateText::Write::Pieces);
        QCOMPARE(pieces.runs.size(), 3);
        w->rtp->setSelColor(QColor(Qt::red));
        w->WriteTemplateText(pieces);
        QCOMPARE(w->rtp->Text(), QStringLiteral("Head\r\n\r\nOne\r\nTwo\r\n"));
        const QTextDocument *doc = w->rtp->document();
        QCOMPARE(doc->findBlockByNumber(0).begin().fragment().charFormat().foreground().color(), QColor(Qt::red));
        for (int b : {2, 3}) {
            const QTextCharFormat f = doc->findBlockByNumber(b).begin().fragment().charFormat();
            QVERIFY(f.hasProperty(QTextFormat::ForegroundBrush));
            QCOMPARE(f.foreground().color(), QColor(Qt::black));
        }

        // The catalogue's text written in pieces, from the tree and the kind button.
        const TemplateText *jobOffer = TemplateCatalogue::find("Job offer...", M::Phrases);
        QVERIFY(jobOffer);
        QCOMPARE(jobOffer->write, TemplateText::Write::Pieces);
        clickNode(w, "Job offer...");
        clickKind(w, 2);
        QCOMPARE(w->rtp->Text(), jobOffer->text());
        // CR LF is one paragraph end in the box.
        const int fromT1 = int(jobOffer->runs.first().size() - jobOffer->runs.first().count(QStringLiteral("\r\n")));
        QCOMPARE(doc->findBlock(fromT1).position(), fromT1);
        for (QTextBlock b = doc->findBlock(fromT1); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat f = it.fragment().charFormat();
                QVERIFY(f.hasProperty(QTextFormat::ForegroundBrush));
                QCOMPARE(f.foreground().color(), QColor(Qt::black));
            }
    }

    // Every text of the catalogue: the box shows exactly its characters, and
    // all of it inserted into an empty note gives the same characters back.
    void everyTextShownAndInserted()
    {
        frmpisma *w = open();
        QVERIFY(w);
        for (const TemplateText &t : TemplateCatalogue::texts()) {
            const QByteArray where = (t.topic + QLatin1Char('/') + QString::number(int(t.kinds.first()))).toUtf8();
            w->rtp->setText(QStringLiteral("before"));
            w->WriteTemplateText(t);
            QVERIFY2(w->rtp->Text() == t.text(), where.constData());
            w->rtp->selectAll();
            notes->rt1->setText(QString());
            w->Command1_Click();
            QVERIFY2(notes->rt1->Text() == t.text(), where.constData());
        }
    }

    void closingRoads()
    {
        // Cancel.
        frmpisma *w = open();
        QVERIFY(w);
        QTest::mouseClick(w->Command2, Qt::LeftButton);
        QTRY_VERIFY(!Forms::isLoaded(QStringLiteral("frmpisma")));

        // Esc, from the tree and from the text, as in every dialog.
        for (const char *from : {"tree", "text"}) {
            w = open();
            QVERIFY(w);
            QWidget *focus = qstrcmp(from, "tree") == 0 ? static_cast<QWidget *>(w->TV1) : w->rtp;
            QTest::keyClick(focus, Qt::Key_Escape);
            QTRY_VERIFY2(!Forms::isLoaded(QStringLiteral("frmpisma")), from);
        }

        // The close box.
        w = open();
        QVERIFY(w);
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!Forms::isLoaded(QStringLiteral("frmpisma")));

        // The Notes window's section link: it goes with the Notes window and
        // comes back fresh.
        w = open();
        clickNode(w, "Outline");
        QTest::mouseClick(notes->findChild<QWidget *>(QStringLiteral("lblNot")), Qt::LeftButton);
        QVERIFY(!notes->isVisible());
        QVERIFY(!Forms::isLoaded(QStringLiteral("frmpisma")));
        notes->move(200, 90);
        notes->show();
        w = open();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Letters Templates"));
        QVERIFY(w->rtp->Text().isEmpty());
        QCOMPARE(w->frameGeometry().right(), notes->geometry().right());

        // The tray.
        QTest::mouseClick(notes->imgMini, Qt::LeftButton);
        QVERIFY(!notes->isVisible());
        QVERIFY(!Forms::isLoaded(QStringLiteral("frmpisma")));
        notes->RestoreFromTray();

        // The end of the program.
        QVERIFY(open());
        ShutDownAll();
        QVERIFY(!Forms::isLoaded(QStringLiteral("frmpisma")));
        QVERIFY(!Forms::isLoaded(QStringLiteral("frmnotes2")));
        notes = nullptr;
    }
};

QTEST_MAIN(tst_frmpisma)
#include "tst_frmpisma.moc"
