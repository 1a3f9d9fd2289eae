/*
 * Checks the fifteen Compliment texts against their rows and the category rules, checks that three
 * topics repeat their Sentences step titles in their Phrases text, and checks that every topic and
 * kind leads to a text of its own. rows() builds the table once in a lambda, reusing topic names
 * and title lists between a topic's rows. rules() counts XX and Your_City as plain substrings and
 * limits phrase lines. Each slot only reads these statics.
 */
#include "helper_templateform.h"
#include "letters/TemplateCatalogue.h"

#include <QRegularExpression>
#include <QtTest>

// Each Compliment text against the form it must keep: heading, exact size,
// the order of its lines (labels, step titles, blank lines, sample lines),
// its writes, its step titles and its placeholders.
namespace {

const QList<TemplateForm> &rows()
{
    static const QList<TemplateForm> list = [] {

        // Each topic name is written once and used by its three rows, so all three rows look up
        // the same topic.
        const QString chair = QStringLiteral("Chairperson or planner...");
        const QString family = QStringLiteral("Employee's family...");
        const QString product = QStringLiteral("Product or service...");
        const QString sales = QStringLiteral("Salesperson or staff...");
        const QString speaker = QStringLiteral("Speaker...");
        const QString sentences = QStringLiteral("Sentences");
        const QString phrases = QStringLiteral("Phrases");
        // Only the third chairperson title is shared; the first two differ between the Sentences
        // and Phrases rows and are written out in each row.
        const QString chairTitle3 = QStringLiteral("3. Express thanks and reaffirm the program's success");
        const QString speakerTitle1 = QStringLiteral("1. Tell the speaker that you enjoyed his or here speech");
        const QString speakerTitle3 = QStringLiteral("3. Conclude by thanking the speaker");
        const QStringList salesTitles = {QStringLiteral("1. Express a compliment or praise for good work done"),
                                         QStringLiteral("2. Acknowledge the effort that produced the positive result"),
                                         QStringLiteral("3. Express confidence in future successes")};
        // "#12" checks only that the line begins "1. " and holds twelve words after the number:
        // templateWords(line) - 1 == 12.
        const QStringList productTitles = {QStringLiteral("#12"), QStringLiteral("2. Elaborate on the compliment"),
                                           QStringLiteral("3. Add a final word of thanks")};


        // The rows run by topic, then Letters, Sentences and Phrases, giving the 15 texts that
        // routing expects.
        return QList<TemplateForm>{
            {chair, "L", "Compliment or praise a program chairperson or planner", 1264, 1,
                 "H/_/L/_/1/L/_/1/L/_/1",
                 QStringList(),
                 "Your_City=1"},
            {chair, "S", sentences, 2096, 1,
                 "H/_/T/_/7/T/_/6/T/1/_/6",
                 QStringList{QStringLiteral("1. Compliment the chairperson or planner on the event"),
                               QStringLiteral("2. Specifically mention something about the event that you appreciated"),
                               chairTitle3},
                 "XX=1"},
            {chair, "P", phrases, 1312, 3,
                 "H/_/T/_/20/T/_/19/T/_/8",
                 QStringList{QStringLiteral("1. Comliment the chairperson or planner on the event"),
                               QStringLiteral("2. Specifically mention something about the event that you appreciated "
                                              "very worthwhile"),
                               chairTitle3},
                 ""},
            {family, "L", "Compliment or praise an employee's family for their contribution to the employee's success", 2072, 1,
                 "H/_/L/_/1/L/_/1/L/_/1/L/_/1",
                 QStringList(),
                 "XX=1"},
            {family, "S", sentences, 2025, 1,
                 "H/_/T/_/6/T/_/6",
                 QStringList{QStringLiteral("#15"), QStringLiteral("#13")},
                 "XX=2"},
            {family, "P", phrases, 1054, 2,
                 "H/_/T/_/19/_/T/_/19",
                 QStringList{QStringLiteral("#15"), QStringLiteral("#13")},
                 ""},
            {product, "L", "Compliment or praise a product or service supplier", 1585, 1,
                 "H/_/L/_/1/_/L/_/1/_/L/_/2/_/L/_/3",
                 QStringList(),
                 "XX=1;Your_City=1"},
            {product, "S", sentences, 1349, 1,
                 "H/_/T/_/7/_/T/_/5/_/T/_/5",
                 productTitles,
                 "XX=1"},
            {product, "P", phrases, 1469, 3,
                 "H/_/T/18/T/18/T/22",
                 productTitles,
                 ""},
            {sales, "L", "Compliment or praise a salesperson or a sales staff", 1840, 1,
                 "H/_/L/_/1/_/L/_/1/_/L/_/1/_/L/_/1/_/L/_/1",
                 QStringList(),
                 "XX=1"},
            {sales, "S", sentences, 1706, 1,
                 "H/_/T/_/8/_/T/_/6/_/T/_/6",
                 salesTitles,
                 ""},
            {sales, "P", phrases, 1750, 4,
                 "H/_/T/_/26/T/_/20/T/_/15",
                 salesTitles,
                 ""},
            {speaker, "L", "Compliment or praise a speaker", 1315, 1,
                 "H/_/L/_/1/L/_/1/L/_/1",
                 QStringList(),
                 "XX=1"},
            {speaker, "S", sentences, 2293, 3,
                 "H/_/T/_/8/T/_/13/_/T/_/6",
                 QStringList{speakerTitle1, QStringLiteral("#21"), speakerTitle3},
                 "XX=2"},
            {speaker, "P", phrases, 1881, 4,
                 "H/_/T/_/21/T/_/25/T/_/20",
                 QStringList{speakerTitle1,
                               QStringLiteral("2. Mention specifically why you liked about the speech or presentation"),
                               speakerTitle3},
                 ""},
        };
    }();
    return list;
}

// Plain placeholders; phrase lines of two to eight words, a capital first, in
// order (any case) within their step.
const TemplateRules &rules()
{
    // The lambda runs once, so every texts case shares these rules.
    static const TemplateRules r = [] {
        TemplateRules r;
        // Marks are plain substrings without word boundaries.
        r.marks = {{QStringLiteral("XX"), QStringLiteral("XX")}, {QStringLiteral("Your_City"), QStringLiteral("Your_City")}};
        // Setting a maximum turns the phrase checks on, with the other checks at their defaults.
        // These are: at least 2 words, a capital first letter, whole-line order ignoring case, and
        // a restart of the order at each step title. Every write must end with "\r\n", and titles
        // must count 1, 2, 3.
        r.phraseMaxWords = 8;
        return r;
    }();
    return r;
}

} // namespace

class tst_compliment_templates : public QObject {
    Q_OBJECT
private slots:
    // Each data tag is topic and kind, and each carries the row index.
    void texts_data() { addTemplateRows(rows()); }
    void texts()
    {
        QFETCH(int, row);
        verifyTemplateRow(rows().at(row), rules());
    }

    // The Phrases text repeats the Sentences text's step titles.
    void phrasesShareTitles_data()
    {
        // Chairperson and speaker are left out because their Phrases titles differ from their
        // Sentences titles, as their rows show.
        QTest::addColumn<QString>("topic");
        QTest::newRow("family") << QStringLiteral("Employee's family...");
        QTest::newRow("product") << QStringLiteral("Product or service...");
        QTest::newRow("sales") << QStringLiteral("Salesperson or staff...");
    }
    void phrasesShareTitles()
    {
        QFETCH(QString, topic);
        // Both sides collect the lines that begin with a digit, in order, so the number, wording
        // and order of titles must all match. This relies on both texts existing, which texts
        // checks per row.
        QCOMPARE(stepTitleLines(topic, TemplateMode::Phrases), stepTitleLines(topic, TemplateMode::Sentences));
    }

    // Each topic answers every kind with a text of its own, and only its own
    // node leads to it.
    void routing()
    {
        const QList<TemplateText> texts = complimentTemplates();
        // 15 texts, one per row: five topics times three kinds.
        QCOMPARE(texts.size(), 15);
        int total = 0;
        for (const TemplateText &t : texts)
            total += t.text().size();
        // 25011 is the sum of the fifteen row lengths; the chairperson rows alone give 1264 + 2096
        // + 1312 = 4672.
        QCOMPARE(total, 25011);
        QSet<QString> seen;
        for (const TemplateText &t : texts) {
            QCOMPARE(t.kinds.size(), 1);
            const TemplateText *found = TemplateCatalogue::find(t.topic, t.kinds.first());
            QVERIFY(found);
            QCOMPARE(found->text(), t.text());
            // The key joins the topic with the kind's integer value, so two texts with the same
            // topic and kind fail here.
            const QString key = t.topic + QString::number(int(t.kinds.first()));
            QVERIFY(!seen.contains(key));
            seen.insert(key);
            // The topic without its trailing "...", such as "Speaker", must find nothing.
            QVERIFY(!TemplateCatalogue::find(t.topic.chopped(3), t.kinds.first()));
        }
        // The category's own node, "Compliment", leads to no text.
        QVERIFY(!TemplateCatalogue::find(QStringLiteral("Compliment"), TemplateMode::Letters));
    }
};

QTEST_APPLESS_MAIN(tst_compliment_templates)
#include "tst_compliment_templates.moc"
