// The Cover Letter texts: headings, exact lengths, the shape of their lines,
// placeholders, bullets and how many writes each takes.
#include "letters/TemplateCatalogue.h"

#include <QRegularExpression>
#include <QtTest>

using M = TemplateMode;

namespace {

const QString kBullet = QString(QChar(0x2022));

QStringList linesOf(const QString &text)
{
    QStringList lines = text.split(QStringLiteral("\r\n"));
    lines.removeLast(); // after the last line end
    return lines;
}

// One character a line: "_" empty, "*" a bullet line, "T" anything else.
QString shapeOf(const QStringList &lines)
{
    QString s;
    for (const QString &l : lines)
        s += l.isEmpty() ? QLatin1Char('_') : l.startsWith(kBullet) ? QLatin1Char('*') : QLatin1Char('T');
    return s;
}

int countRuns(const QString &text, int dots)
{
    const QRegularExpression re(QStringLiteral("(?<!\\.)\\.{%1}(?!\\.)").arg(dots));
    return int(text.count(re));
}

const TemplateText *coverText(const QString &topic, M kind)
{
    for (const TemplateText &t : coverLetterTemplates())
        if (t.topic == topic && t.kinds.contains(kind)) {
            // The catalogue holds the same text.
            const TemplateText *c = TemplateCatalogue::find(topic, kind);
            return c && c->text() == t.text() ? c : nullptr;
        }
    return nullptr;
}

int words(const QString &line) { return int(line.split(QLatin1Char(' '), Qt::SkipEmptyParts).size()); }

} // namespace

class tst_coverlettertemplates : public QObject {
    Q_OBJECT
private slots:
    void texts_data();
    void texts();
    void outlineLines();
    void sampleLetters();
    void keyPhrases_data();
    void keyPhrases();
};

void tst_coverlettertemplates::texts_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QList<int>>("kinds");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("writes");
    QTest::addColumn<int>("xx");
    QTest::addColumn<int>("yourName");
    QTest::addColumn<int>("fourDots");
    QTest::addColumn<int>("threeDots");
    QTest::addColumn<QString>("shape"); // blanks inside are for reading only

    QTest::newRow("Outline") << "Outline" << QList<int>{0, 1, 2} << "Cover Letter Outline" << 1773 << 3 << 2 << 1
                             << 0 << 0
                             << "T_ TTT T_TTTT T_TTT_T T_TT T_TT_TTTT_ T_TT_TTTTTT_ T_T_TT _T_TT_T";
    QTest::newRow("Example 1 letter") << "Example 1" << QList<int>{0} << "Cover Letter: Example 1" << 1340 << 1 << 2
                                      << 1 << 0 << 0 << "T_T_ TTT__ TTT__ T_ T_T_T_T__ T_T_T";
    QTest::newRow("Example 1 phrases") << "Example 1" << QList<int>{1, 2} << "Useful Key Phrases" << 433 << 1 << 0
                                       << 0 << 1 << 3 << "T*****";
    QTest::newRow("Example 2 letter") << "Example 2" << QList<int>{0} << "Cover Letter: Example 2" << 1228 << 1 << 2
                                      << 1 << 0 << 0 << "T_T_ TTT__ TTT__ T_ TT_T_T_ T_T_T";
    QTest::newRow("Example 2 phrases") << "Example 2" << QList<int>{1, 2} << "Useful Key Phrases" << 434 << 1 << 0
                                       << 0 << 2 << 3 << "T_******";
}

void tst_coverlettertemplates::texts()
{
    QFETCH(QString, topic);
    QFETCH(QList<int>, kinds);
    QFETCH(QString, heading);
    QFETCH(int, length);
    QFETCH(int, writes);
    QFETCH(int, xx);
    QFETCH(int, yourName);
    QFETCH(int, fourDots);
    QFETCH(int, threeDots);
    QFETCH(QString, shape);

    const TemplateText *t = coverText(topic, M(kinds.first()));
    QVERIFY(t);
    QList<int> served;
    for (M m : t->kinds)
        served << int(m);
    QCOMPARE(served, kinds);
    const QString text = t->text();
    QCOMPARE(int(text.size()), length);
    QVERIFY(text.endsWith(QStringLiteral("\r\n")));
    QVERIFY(!text.endsWith(QStringLiteral("\r\n\r\n")));
    const QStringList lines = linesOf(text);
    QCOMPARE(lines.first(), heading);
    QCOMPARE(shapeOf(lines), QString(shape).remove(QLatin1Char(' ')));
    QCOMPARE(int(text.count(QStringLiteral("XX"))), xx);
    QCOMPARE(int(text.count(QStringLiteral("Your Name"))), yourName);
    QCOMPARE(countRuns(text, 4), fourDots);
    QCOMPARE(countRuns(text, 3), threeDots);
    QVERIFY(!text.contains(QRegularExpression(QStringLiteral("\\.{5}"))));
    QCOMPARE(t->write, TemplateText::Write::Whole);
    QCOMPARE(int(t->runs.size()), writes);
    for (const QString &run : t->runs)
        QVERIFY(run.endsWith(QStringLiteral("\r\n")));
}

void tst_coverlettertemplates::outlineLines()
{
    const TemplateText *t = coverText("Outline", M::Letters);
    QVERIFY(t);
    const QStringList l = linesOf(t->text());
    // Introduction: first and third line end with a blank.
    QVERIFY(l[2].endsWith(' ') && !l[3].endsWith(' ') && l[4].endsWith(' '));
    // Step numbers: three with a blank, three without.
    const QStringList steps = {"1. ", "2.", "3. ", "4. ", "5.", "6."};
    QStringList found;
    for (const QString &line : l)
        if (QRegularExpression(QStringLiteral("^[0-9]\\. ?$")).match(line).hasMatch())
            found << line;
    QCOMPARE(found, steps);
    // 1: the writer's address and date, each ending with a blank, and a 20-word hint.
    int i = int(l.indexOf("1. "));
    for (int k = i + 2; k < i + 5; ++k)
        QVERIFY2(l[k].endsWith(' ') && !l[k].startsWith(' '), qPrintable(l[k]));
    QVERIFY(l[i + 5].startsWith('(') && l[i + 5].endsWith(')'));
    QCOMPARE(words(l[i + 5]), 20);
    // 2: the recipient block, the first two lines indented by a blank.
    i = int(l.indexOf("2."));
    QVERIFY(l[i + 2].startsWith(' ') && l[i + 2].contains("XX") && l[i + 2].contains("Personnel Manager"));
    QVERIFY(l[i + 3].startsWith(' ') && l[i + 3].endsWith(' '));
    QVERIFY(!l[i + 4].startsWith(' ') && l[i + 4].endsWith(' '));
    QCOMPARE(l[i + 6], QStringLiteral("(Use complete title and address; don't abbreviate.)"));
    // 3: the salutation and a 14-word hint.
    i = int(l.indexOf("3. "));
    QVERIFY(l[i + 2].startsWith("Dear ") && l[i + 2].endsWith("XX: "));
    QVERIFY(l[i + 3].startsWith('(') && l[i + 3].endsWith(')'));
    QCOMPARE(words(l[i + 3]), 14);
    // 4 and 5: a title, a "- " line asking for one of the items, the items.
    i = int(l.indexOf("4. "));
    QCOMPARE(l[i + 2], QStringLiteral("Opening paragraph "));
    QVERIFY(l[i + 3].startsWith("- ") && l[i + 3].endsWith(':'));
    QCOMPARE(l.mid(i + 5, 4), (QStringList{"   Summarize the opening ", "   Name the opening ", "   Request an opening ",
                                           "   Question the availability of an opening "}));
    i = int(l.indexOf("5."));
    QCOMPARE(l[i + 2], QStringLiteral("Middle paragraph(s)"));
    QVERIFY(l[i + 3].startsWith("- ") && l[i + 3].endsWith(':'));
    QCOMPARE(l.mid(i + 5, 6),
             (QStringList{"   Education ", "   Work experience ", "   Ability to work with others and/or alone ",
                          "   Interest in your field ", "   Interest in the company ",
                          "   Responsibilities in previous positions "}));
    // 6: the closing paragraph, its "- " line and a 49-word hint.
    i = int(l.indexOf("6."));
    QCOMPARE(l[i + 2], QStringLiteral("Closing paragraph "));
    QVERIFY(l[i + 4].startsWith("- "));
    QVERIFY(l[i + 5].startsWith('(') && l[i + 5].endsWith(')'));
    QCOMPARE(words(l[i + 5]), 49);
    QCOMPARE(l.mid(i + 6), (QStringList{"", "Sincerely, ", "", "Your Name", "(Always sign letters.)", "", "Enclosure "}));
    // The three writes end after the hint of step 3 and the items of step 5.
    QVERIFY(t->runs[0].endsWith(l[int(l.indexOf("4. ")) - 1] + QStringLiteral("\r\n")));
    QVERIFY(t->runs[2].startsWith(QStringLiteral("6.\r\n")));
}

void tst_coverlettertemplates::sampleLetters()
{
    QStringList first;
    for (const char *topic : {"Example 1", "Example 2"}) {
        const TemplateText *t = coverText(topic, M::Letters);
        QVERIFY(t);
        const QStringList l = linesOf(t->text());
        // The introduction sends the reader to Sentences first.
        QVERIFY(l[2].contains("click on Sentences"));
        QVERIFY(!l[2].endsWith(' '));
        // Above the body only the street, the recipient's name line and the
        // salutation end with a blank.
        const QStringList sender = l.mid(4, 3), recipient = l.mid(9, 3);
        QVERIFY(sender[0].endsWith(' ') && !sender[1].endsWith(' ') && !sender[2].endsWith(' '));
        QVERIFY(recipient[0].endsWith(' ') && recipient[0].contains("XX") && recipient[0].contains("Personnel Manager"));
        QVERIFY(!recipient[1].endsWith(' ') && !recipient[2].endsWith(' '));
        QVERIFY(l[14].startsWith("Dear ") && l[14].endsWith("XX: "));
        // Every line of the body and the closing ends with a blank.
        for (int k = 16; k < l.size(); ++k)
            if (!l[k].isEmpty())
                QVERIFY2(l[k].endsWith(' '), qPrintable(l[k]));
        QCOMPARE(l.mid(l.size() - 5), (QStringList{"Sincerely, ", "", "Your Name ", "", "Enclosure "}));
        // The two letters share their address blocks.
        if (first.isEmpty())
            first = l.mid(4, 8);
        else
            QCOMPARE(l.mid(4, 8), first);
    }
}

void tst_coverlettertemplates::keyPhrases_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<int>("plainBullet"); // the one bullet line without a trailing blank, from the end
    QTest::newRow("Example 1") << "Example 1" << 1;
    QTest::newRow("Example 2") << "Example 2" << 2;
}

void tst_coverlettertemplates::keyPhrases()
{
    QFETCH(QString, topic);
    QFETCH(int, plainBullet);
    const TemplateText *t = coverText(topic, M::Sentences);
    QVERIFY(t);
    QCOMPARE(TemplateCatalogue::find(topic, M::Phrases), t);
    QStringList bullets;
    for (const QString &line : linesOf(t->text()))
        if (line.startsWith(kBullet))
            bullets << line;
    for (int k = 0; k < bullets.size(); ++k) {
        const QString &b = bullets[k];
        // The bullet, one blank, the phrase.
        QVERIFY2(b.size() > 3 && b[1] == ' ' && b[2] != ' ', qPrintable(b));
        QCOMPARE(b.endsWith(' '), k != bullets.size() - plainBullet);
    }
}

QTEST_APPLESS_MAIN(tst_coverlettertemplates)
#include "tst_coverlettertemplates.moc"
