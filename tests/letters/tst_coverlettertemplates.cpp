// The Cover Letter texts: headings, exact lengths, the shape of their lines,
// placeholders, bullets and how many writes each takes.
#include "helper_templateform.h"
#include "letters/TemplateCatalogue.h"

#include <QRegularExpression>
#include <QtTest>

using M = TemplateMode;

namespace {

const QString kBullet = QString(QChar(0x2022));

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

// The rows: the outline, then each example's letter and its key phrases.
const QList<TemplateForm> &rows()
{
    static const QList<TemplateForm> list = {
        {"Outline", "LSP", "Cover Letter Outline", 1773, 3,
         "H/_/1+/1/1+/T+/_/3+/2/_/1/2+/_/1/T+/_/1+/1/T+/_/1+/1/_/4+/_/1/_/2/_/6+/_/1/_/1+/_/2/_/1+/_/2/_/1+",
         {"1. ", "3. ", "4. "}, // "2.", "5." and "6." are lines of their own kind: no blank after the stop
         "XX=2;Your Name=1"},
        {"Example 1", "L", "Cover Letter: Example 1", 1340, 1,
         "H/_/1/_/1+/2/_/_/1+/2/_/_/1+/_/1+/_/1+/_/1+/_/1+/_/_/1+/_/1+/_/1+", {}, "XX=2;Your Name=1"},
        {"Example 1", "SP", "Useful Key Phrases", 433, 1, "H/B+/B+/B+/B+/B", {}, "....=1;...=3"},
        {"Example 2", "L", "Cover Letter: Example 2", 1228, 1,
         "H/_/1/_/1+/2/_/_/1+/2/_/_/1+/_/2+/_/1+/_/1+/_/1+/_/1+/_/1+", {}, "XX=2;Your Name=1"},
        {"Example 2", "SP", "Useful Key Phrases", 434, 1, "H/_/B+/B+/B+/B+/B/B+", {}, "....=2;...=3"},
    };
    return list;
}

// Plain placeholders and runs of exactly four or three dots (never five or
// more); bullets beside printable ASCII.
const TemplateRules &rules()
{
    static const TemplateRules r = [] {
        TemplateRules r;
        r.marks = {{QStringLiteral("XX"), QStringLiteral("XX")},
                   {QStringLiteral("Your Name"), QStringLiteral("Your Name")},
                   {QStringLiteral("...."), QStringLiteral("(?<!\\.)\\.{4}(?!\\.)")},
                   {QStringLiteral("..."), QStringLiteral("(?<!\\.)\\.{3}(?!\\.)")},
                   {QStringLiteral("....."), QStringLiteral("\\.{5}")}};
        r.extraChars = kBullet;
        r.titlesNumbered = false;
        return r;
    }();
    return r;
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

void tst_coverlettertemplates::texts_data() { addTemplateRows(rows()); }

void tst_coverlettertemplates::texts()
{
    QFETCH(int, row);
    verifyTemplateRow(rows().at(row), rules());
    // Each goes into the box whole.
    const TemplateText *t = coverText(rows().at(row).topic, templateMode(rows().at(row).kinds.at(0)));
    QVERIFY(t);
    QCOMPARE(t->write, TemplateText::Write::Whole);
}

void tst_coverlettertemplates::outlineLines()
{
    const TemplateText *t = coverText("Outline", M::Letters);
    QVERIFY(t);
    const QStringList l = templateLines(t->text());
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
        const QStringList l = templateLines(t->text());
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
    for (const QString &line : templateLines(t->text()))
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
