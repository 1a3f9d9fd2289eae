/*
 * Checks every Misc category text against a table of expected forms, and checks how the catalogue
 * routes each topic and kind to those texts. rows() and rules() each build their table once in a
 * function-local static, so the data function and the test function see the same list. texts_data
 * adds one data row per form, and texts fetches that row's index and passes the form and the
 * shared rules to verifyTemplateRow. phrasesShareTitles compares the step title lines of a topic's
 * Phrases and Sentences texts. routing walks miscTemplates() through TemplateCatalogue::find and
 * checks the counts, the total size and the one sample web address.
 */
#include "helper_templateform.h"
#include "letters/TemplateCatalogue.h"

#include <QRegularExpression>
#include <QtTest>

// Each Misc text against the form it must keep: heading, exact size, the
// order of its lines (labels, step titles, bullets, blank lines and the
// lines that end with a blank), its writes, titles, quoted lines and
// placeholders.
namespace {

// The bullet character U+2022. The bullet lambda, rules().extraChars and rules().bulletLead all
// build from this one constant, so the expected lines and the rules agree on it.
const QChar kBullet(0x2022);

const QList<TemplateForm> &rows()
{
    // Built on the first call by an immediately invoked lambda and kept for the life of the
    // process. Returning it by reference lets texts() use a row index that addTemplateRows took
    // from this same list.
    static const QList<TemplateForm> list = [] {

        // Topic texts are shared by the rows of one topic. Each must equal a tree node's text
        // exactly, because lookup compares whole strings, including case and trailing blanks.
        const QString encourage = QStringLiteral("Write a letter of encouragement");
        const QString gift = QStringLiteral("Write a letter to accompany a gift");
        const QString sentences = QStringLiteral("Sentences");
        const QString phrases = QStringLiteral("Phrases");
        // A topic's Sentences and Phrases rows take the same title list, which is what
        // phrasesShareTitles checks against the texts themselves.
        const QStringList encourageTitles = {
            QStringLiteral("1. Mention the situation for which your reader needs encouragement or motivation."),
            QStringLiteral("#13"), QStringLiteral("3. Close on a positive note")};
        const QStringList giftTitles = {QStringLiteral("1. Refer to the reason you are giving the gift"),
                                        QStringLiteral("2. Mention the gift"),
                                        QStringLiteral("3. Close with warm wishes")};

        // Kept as spelled, because the node text in the tree reads this way; routing checks that
        // the other spelling finds no text.
        const QString recommend = QStringLiteral("Write a recommendatin");
        const QStringList recommendTitles = {
            QStringLiteral("#36"), QStringLiteral("#26"),
            QStringLiteral("3. Discuss the person's qualifications for the position."),
            QStringLiteral("4. If appropriate, give reasons for the termination of the individual's employment."),
            QStringLiteral("#14")};

        const QString enquiries = QStringLiteral("Enquiries-Information");
        const QString responding = QStringLiteral("Responding to Enquiries");
        const QString orders = QStringLiteral("Orders");
        const QString salesLetters = QStringLiteral("Sales Letters");
        // The trailing blank is part of the heading and is compared as it stands.
        const QString keyPhrases = QStringLiteral("Useful Key Phrases ");
        // The Responding to Enquiries SP row appends one more blank, so its heading differs from
        // the Enquiries one only by that trailing blank.
        const QString language = QStringLiteral("Important Language to Remember");
        // Builds an expected quoted bullet line. For "Signature: " it yields the bullet, two
        // blanks, "Signature: " and a closing '*', using the same lead that rules().bulletLead
        // names.
        auto bullet = [](const char *label) {
            return QString(kBullet) + QStringLiteral("  ") + QLatin1String(label) + u'*';
        };
        // Empty title list for the rows whose layout has no step titles.
        const QStringList none;

        const QString account = QStringLiteral("Account Terms and Conditions");
        const QString claim = QStringLiteral("Claim Letters");
        const QString adjustment = QStringLiteral("Claim Adjustment Letters");

        // Each form gives the topic, the kind letters (L, S, P, or SP for the business topics),
        // the heading, the exact text size, a count, the slash-separated layout, the step titles,
        // the placeholder counts as mark=count pairs joined by ';', and, for some rows, the quoted
        // lines. Row order is the index texts() fetches, and the 23 sizes sum to the 35707 that
        // routing expects.
        return QList<TemplateForm>{
            {encourage, "L", "Write a letter of encouragement/Motivation", 2585, 1,
                 "H/_/L/_/1/_/L/_/1/_/L/_/1/_/L/_/3/_/L/_/2",
                 QStringList(),
                 "XX=3"},
            {encourage, "S", sentences, 2179, 1,
                 "H/_/T/_/5/_/T/_/5/_/T/_/5",
                 encourageTitles,
                 "XX=3;Your_City=1"},
            {encourage, "P", phrases, 1775, 4,
                 "H/_/T/_/20/_/T/_/25/_/T/_/22",
                 encourageTitles,
                 ""},
            {gift, "L", "Write a letter to accompany a gift", 821, 1,
                 "H/_/L/_/1/_/L/_/1/_/L/_/1",
                 QStringList(),
                 ""},
            {gift, "S", sentences, 1464, 2,
                 "H/_/T/_/9/_/T/_/8/_/T/_/7",
                 giftTitles,
                 ""},
            {gift, "P", phrases, 1491, 3,
                 "H/_/T/_/21/_/T/_/20/_/T/_/22",
                 giftTitles,
                 ""},
            {recommend, "L", "Write a recommendatin or a reference about someone", 4372, 1,
                 "H/L/_/1/_/3/_/L/_/1/_/L/_/4/_/L/_/9",
                 QStringList(),
                 "XX=11;Your_City=2",
                 QStringList{QStringLiteral("Letter 4:"), QStringLiteral("CONFIDENTIAL*"), QStringLiteral("TO:*"),
                               QStringLiteral("FROM:*"), QStringLiteral("Acquaintance with the candidate--*"),
                               QStringLiteral("Integrity--*"), QStringLiteral("Education--*"), QStringLiteral("Manner--*")}},
            {recommend, "S", sentences, 6783, 3,
                 "H/_/T/_/9/_/T/_/12/_/T/_/16/_/T/_/7/_/T/_/17",
                 recommendTitles,
                 "XX=30;Your_City=1",
                 QStringList{QStringLiteral("TO:*"), QStringLiteral("FROM:*"), QStringLiteral("DATE:*"),
                               QStringLiteral("RE:*")}},
            {recommend, "P", phrases, 4564, 7,
                 "H/_/T/7/_/T/_/22/_/1/T/_/42/_/T/_/23/_/T/_/27",
                 recommendTitles,
                 "XX=3"},
            {enquiries, "L", "Enquiries - Asking for Information", 1154, 1,
                 "H/_/1/_/1+/_/1/_/2/1+/_/_/2/2+/_/1+/_/1+/_/1+/_/1+/_/1/_/1/_/1+",
                 none,
                 "Your Name=2;(Signature)=1",
                 QStringList{QStringLiteral("An example letter"), QStringLiteral("Your Name"),
                               QStringLiteral("(Signature) "), QStringLiteral("Your Name")}},
            {enquiries, "SP", language, 620, 1,
                 "H/_/B+/B/B/B/B+/B/B+/B+",
                 none,
                 "...=6",
                 QStringList{bullet("The Start: "), bullet("Giving Reference: "),
                               bullet("Requesting a Catalogue, Brochure, Etc.: "),
                               bullet("Requesting Further Information: "), bullet("Signature: ")}},
            {responding, "L", "Responding to Enquiries and Requests for Information", 1235, 1,
                 "H/_/1/_/1/_/1/_/1+/1/1+/_/4/1+/_/1+/_/1+/_/1+/_/1+/_/1+/_/1+/_/1+/_/2/1+",
                 none,
                 "XX=3;Your Name=1;Your Co.=2;(Signature)=1",
                 QStringList{QStringLiteral("An example letter"), QStringLiteral("Your Co. "),
                               QStringLiteral("(Signature) "), QStringLiteral("Your Name"), QStringLiteral("Your Co. ")}},
            {responding, "SP", language + u' ', 798, 1,
                 "H+/_/B+/_/B+/_/B+/_/B+/_/B+/_",
                 none,
                 "...=11",
                 QStringList{bullet("The Start: "), bullet("Thanking the Potential Customer for His/Her Interest: "),
                               bullet("Providing Requested Materials: "), bullet("Providing Additional Information: "),
                               bullet("Closing a Letter Hoping for Future Business: ")}},
            {orders, "L", "Orders ", 564, 1,
                 "H+/_/1/_/1/_/2+/_/1+/_/1+/_/1+/_/1/_/1+/_/1+/_/1/_/1/_/1/_/1+",
                 none,
                 "(Your order here)=1;(signature here)=1",
                 QStringList{QStringLiteral("Example Letters"), QStringLiteral("(Your order here)  "),
                               QStringLiteral("(signature here)"), QStringLiteral("NOTE:*")}},
            {orders, "SP", keyPhrases, 143, 1,
                 "H+/_/B+/_/B+/_/B+",
                 none,
                 "...=2"},
            {salesLetters, "L", "Sales Letters ", 918, 1,
                 "H+/_/1/_/4/_/1/_/2/_/1/1+/_/1+/_/1/_/1/_/1+/_/1/_/1/_/1/_",
                 none,
                 "XX=3;Your Name=1;(signature here)=1",
                 QStringList{QStringLiteral("Example Letter"), QStringLiteral("(signature here)"),
                               QStringLiteral("Your Name")}},
            {salesLetters, "SP", keyPhrases, 339, 1,
                 "H+/_/B+/_/B+/_/B+/_/B+/_/B+",
                 none,
                 "X=2;...=4"},
            {account, "L", "Account Terms and Conditions ", 1334, 1,
                 "H+/_/1/_/1/_/1+/_/1+/_/1+/_/1+/_/1/_",
                 none,
                 "____=1",
                 QStringList{QStringLiteral("An example letter"), QStringLiteral("Dear ____, ")}},
            {account, "SP", keyPhrases, 324, 1,
                 "H+/_/B+/_/B+/_/B+/_/B+/_/B+/_/B+/_",
                 none,
                 "...=8"},
            {claim, "L", "Claim Letters ", 819, 1,
                 "H+/_/1/_/1/_/1/_/1+/_/1/_/1/_/1/_/1/_/1+/_/1+/_/1/_/1/_/1+/_/1/_/1/_/1",
                 none,
                 "(signature here)=1",
                 QStringList{QStringLiteral("Example Letter"), QStringLiteral("(signature here)")}},
            {claim, "SP", keyPhrases, 321, 1,
                 "H+/_/B+/_/B+/_/B+/_/B+/_/B+",
                 none,
                 "...=4"},
            {adjustment, "L", "Claim Adjustment Letters", 825, 1,
                 "H/_/1/_/1/_/1/_/1/_/1/_/1/_/1/_/1/_/1/_/1+/_/1+/_/1/_/1/_/1+/_/1/_/1/_/1/_/1",
                 none,
                 "(signature here)=1",
                 QStringList{QStringLiteral("Example Letter"), QStringLiteral("(signature here)")}},
            {adjustment, "SP", keyPhrases, 279, 1,
                 "H+/_/B+/_/B+/_/B+/_/B+",
                 none,
                 "X=1;...=3"},
        };
    }();
    return list;
}

// Every placeholder mark, counted as it stands (a lone X as a letter by
// itself); a bullet, two blanks and the words; phrase lines of two to eight
// words, a capital first, in order (any case) within their step; no line ends
// in two blanks but the order placeholder's.
const TemplateRules &rules()
{
    // Built once, like rows(); every Misc row is checked against this one rule set.
    static const TemplateRules r = [] {
        TemplateRules r;
        // Each literal mark is regex-escaped, so "(Signature)" matches its parentheses and "..."
        // matches three dots rather than any three characters.
        for (const char *mark : {"XX", "Your_City", "Your Name", "Your Co.", "(Your order here)", "(signature here)",
                                 "(Signature)", "____", "..."})
            r.marks.append({QLatin1String(mark), QRegularExpression::escape(QLatin1String(mark))});
        // A lone X needs lookarounds. In "XX", each X has a letter beside it, so neither is
        // counted again as X, and an X inside a word is skipped too. The Sales Letters SP row
        // expects X=2 alongside its ... marks.
        r.marks.append({QStringLiteral("X"), QStringLiteral("(?<![A-Za-z])X(?![A-Za-z])")});
        r.extraChars = QString(kBullet);
        // A phrase line may have at most eight words.
        r.phraseMaxWords = 8;
        // The only line allowed to end in two blanks; it matches the quoted line in the Orders
        // letter row.
        r.lastTwoBlanks = QStringLiteral("(Your order here)  ");
        // Bullet lines must start with the bullet and two blanks, just as the bullet lambda builds
        // them.
        r.bulletLead = QString(kBullet) + QStringLiteral("  ");
        return r;
    }();
    return r;
}

} // namespace

class tst_misc_templates : public QObject {
    Q_OBJECT
private slots:
    // One data row per form; its row column is an index into rows().
    void texts_data() { addTemplateRows(rows()); }
    void texts()
    {
        QFETCH(int, row);
        // The form and the shared Misc rules go to the helper, which does the actual comparison.
        verifyTemplateRow(rows().at(row), rules());
    }

    // The Phrases text repeats the Sentences text's step titles.
    void phrasesShareTitles_data()
    {
        QTest::addColumn<QString>("topic");
        QTest::newRow("encouragement") << QStringLiteral("Write a letter of encouragement");
        QTest::newRow("gift") << QStringLiteral("Write a letter to accompany a gift");
        // The topic texts must match tree node texts exactly, so this one keeps its spelling.
        QTest::newRow("recommendation") << QStringLiteral("Write a recommendatin");
    }
    void phrasesShareTitles()
    {
        QFETCH(QString, topic);
        // Only topics with step titles are listed; the business topics have a single SP text and
        // no titles.
        QCOMPARE(stepTitleLines(topic, TemplateMode::Phrases), stepTitleLines(topic, TemplateMode::Sentences));
    }

    // Every kind of every topic reaches exactly one text, and the business
    // topics show one text for Sentences and Phrases.
    void routing()
    {
        // miscTemplates() is the category's own list, while find searches the whole catalogue, so
        // equal text shows the catalogue answers each pair with these texts.
        const QList<TemplateText> texts = miscTemplates();
        QSet<QString> seen;
        for (const TemplateText &t : texts) {
            for (TemplateMode mode : t.kinds) {
                const TemplateText *found = TemplateCatalogue::find(t.topic, mode);
                QVERIFY(found);
                QCOMPARE(found->text(), t.text());
                // A topic plus the kind's number names one pair. Seeing it twice would mean two
                // texts answer the same node and kind.
                const QString key = t.topic + QString::number(int(mode));
                QVERIFY(!seen.contains(key));
                seen.insert(key);
            }
            // A text's kinds must be exactly one of these lists, in this order; in Misc, Letters
            // never shares a text with another kind.
            QVERIFY(t.kinds == QList<TemplateMode>{TemplateMode::Letters} ||
                    t.kinds == QList<TemplateMode>{TemplateMode::Sentences} ||
                    t.kinds == QList<TemplateMode>{TemplateMode::Phrases} ||
                    t.kinds == (QList<TemplateMode>{TemplateMode::Sentences, TemplateMode::Phrases}));
        }
        // The 23 texts are the 23 forms in rows(): 9 single-kind texts for the three step topics,
        // plus a Letters text and an SP text for each of the 7 business topics. Pairs: 9 + 7 + 7 ×
        // 2 = 30.
        QCOMPARE(texts.size(), 23);
        QCOMPARE(seen.size(), 30);
        int total = 0;
        for (const TemplateText &t : texts)
            total += t.text().size();
        // The sum of every text's size, CRLF breaks included; it equals the sum of the 23 sizes in
        // rows().
        QCOMPARE(total, 35707);
        // The one sample web address, on a domain kept for examples.
        QStringList withWebAddress;
        for (const TemplateText &t : texts)
            if (t.text().contains(QStringLiteral("www.")))
                withWebAddress.append(t.topic);
        QCOMPARE(withWebAddress, QStringList{QStringLiteral("Responding to Enquiries")});
        // The address must sit on the example domain named here. QCOMPARE returns on failure, so
        // first() is not reached when the list is empty.
        QVERIFY(TemplateCatalogue::find(withWebAddress.first(), TemplateMode::Letters)
                    ->text()
                    .contains(QStringLiteral("www.example.com")));
        // A category node leads to no text.
        QVERIFY(!TemplateCatalogue::find(QStringLiteral("Misc"), TemplateMode::Letters));
        // Lookup is exact, so the correctly spelled topic finds nothing.
        QVERIFY(!TemplateCatalogue::find(QStringLiteral("Write a recommendation"), TemplateMode::Letters));
    }
};

// Runs the slots without a QApplication; the .moc include supplies the meta-object code for this
// Q_OBJECT class defined in a .cpp file.
QTEST_APPLESS_MAIN(tst_misc_templates)
#include "tst_misc_templates.moc"
