// The catalogue: the tree as the window adds it, the rule from a node's text
// and a kind to a text, and checks that run over every text held, so a
// category checks itself as soon as its texts land.
#include "letters/TemplateCatalogue.h"

#include <QRegularExpression>
#include <QSet>
#include <QtTest>

using M = TemplateMode;

namespace {

// Maps a category key to that category's own text list. Keys "cvor0" to "cvor4" are listed, and
// every other key, "cvor5" included, gets the Misc list.
QList<TemplateText> categoryTexts(const QString &key)
{
    if (key == QLatin1String("cvor0")) return coverLetterTemplates();
    if (key == QLatin1String("cvor1")) return acceptTemplates();
    if (key == QLatin1String("cvor2")) return announceTemplates();
    if (key == QLatin1String("cvor3")) return thankTemplates();
    if (key == QLatin1String("cvor4")) return complimentTemplates();
    return miscTemplates();
}

// Returns the topic texts under one category key, in catalogue order; the result is empty for a
// key with no topics.
QStringList topicsOf(const QString &key)
{
    QStringList out;
    for (const TemplateTopic &t : TemplateCatalogue::topics())
        if (t.parentKey == key)
            out << t.text;
    return out;
}

// Topics whose Sentences and Phrases share one text; "Outline" shares one
// text among all three kinds.
const QStringList kSharedSentencesPhrases = {
    "Example 1", "Example 2", "Enquiries-Information", "Responding to Enquiries", "Orders", "Sales Letters",
    "Account Terms and Conditions", "Claim Letters", "Claim Adjustment Letters"};

} // namespace

class tst_templatecatalogue : public QObject {
    Q_OBJECT
private slots:
    void treeNodes();
    void dispatchRule_data();
    void dispatchRule();
    void dispatchOverCatalogue();
    void everyTextKeepsTheForm();
    void pairsAnsweredAtMostOnce();
    void everyPairAnswered_data();
    void everyPairAnswered();
};

// Walks the flat node list in order. Each category node is followed directly by its topics, so the
// index i only moves forward and must end at 46.
void tst_templatecatalogue::treeNodes()
{
    const QList<TemplateNode> &nodes = TemplateCatalogue::nodes();
    QCOMPARE(nodes.size(), 46);
    const QStringList categories = {"Cover Letter", "Accept", "Announce", "Thank", "Compliment", "Misc"};
    // 3 + 11 + 4 + 7 + 5 + 10 = 40 topics; adding the 6 categories gives the 46 nodes.
    const QList<int> topicCounts = {3, 11, 4, 7, 5, 10};
    int i = 0;
    for (int c = 0; c < categories.size(); ++c) {
        const TemplateNode &cat = nodes.at(i++);
        // Category keys run from cvor0 to cvor5 in order. Topic nodes carry no key and point to
        // their category through parentKey.
        QCOMPARE(cat.key, QStringLiteral("cvor%1").arg(c));
        QCOMPARE(cat.text, categories.at(c));
        QVERIFY(cat.parentKey.isEmpty());
        QCOMPARE(cat.image, 9);
        for (int t = 0; t < topicCounts.at(c); ++t) {
            const TemplateNode &topic = nodes.at(i++);
            QVERIFY2(topic.key.isEmpty(), qPrintable(topic.text));
            QCOMPARE(topic.parentKey, cat.key);
            QCOMPARE(topic.image, 4);
        }
    }
    QCOMPARE(i, 46);
    // The order is the catalogue's own, not alphabetical.
    QCOMPARE(nodes.at(1).text, QStringLiteral("Outline"));
    QCOMPARE(nodes.at(3).text, QStringLiteral("Example 2"));
    QCOMPARE(nodes.at(10).text, QStringLiteral("Honorary..."));
    QCOMPARE(nodes.at(11).text, QStringLiteral("Honor..."));
    QCOMPARE(nodes.at(15).text, QStringLiteral("To perform..."));
    QCOMPARE(nodes.at(16).text, QStringLiteral("Announce"));
    QCOMPARE(nodes.at(35).text, QStringLiteral("Misc"));
    QCOMPARE(nodes.at(38).text, QStringLiteral("Write a recommendatin"));
    QCOMPARE(nodes.at(45).text, QStringLiteral("Claim Adjustment Letters"));
    // Every topic text is different: at most one can match a node.
    QSet<QString> texts;
    for (const TemplateNode &n : nodes)
        texts.insert(n.text);
    // 46 distinct texts for 46 nodes, categories included, so a category name never equals a topic
    // name.
    QCOMPARE(texts.size(), 46);
}

// Each row gives a node text, a mode number cast to TemplateMode and the expected text's first
// line. The exact row shows that 0 is Letters.
void tst_templatecatalogue::dispatchRule_data()
{
    QTest::addColumn<QString>("node");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("found"); // text of the text found; empty: none

    QTest::newRow("exact") << "Honor..." << 0 << "honor letters";
    QTest::newRow("longer one") << "Honorary..." << 0 << "honorary letters";
    QTest::newRow("other kind") << "Honor..." << 2 << "honor phrases";
    // Honorary... holds only Letters, so mode 1 finds nothing rather than falling back to another
    // topic.
    QTest::newRow("kind not held") << "Honorary..." << 1 << "";
    QTest::newRow("prefix of a topic") << "Honor" << 0 << "";
    // Job... is listed after Job offer... yet still finds its own text, so the match is on the
    // whole string, not on the first prefix.
    QTest::newRow("job is not job offer") << "Job..." << 0 << "job letters";
    QTest::newRow("job offer") << "Job offer..." << 0 << "job offer letters";
    // Case and trailing blanks count. Category names and an empty text find nothing.
    QTest::newRow("case differs") << "honor..." << 0 << "";
    QTest::newRow("trailing blank") << "Honor... " << 0 << "";
    QTest::newRow("category node") << "Accept" << 0 << "";
    QTest::newRow("empty node text") << "" << 0 << "";
}

void tst_templatecatalogue::dispatchRule()
{
    QFETCH(QString, node);
    QFETCH(int, mode);
    QFETCH(QString, found);
    // A local list is fed to the list overload of find, so the rule is tested apart from the
    // catalogue's contents. Honor... appears twice, once for each kind group.
    const QList<TemplateText> list = {
        templateText("Honorary...", {M::Letters}, "honorary letters\n"),
        templateText("Honor...", {M::Letters}, "honor letters\n"),
        templateText("Honor...", {M::Sentences, M::Phrases}, "honor phrases\n"),
        templateText("Job offer...", {M::Letters}, "job offer letters\n"),
        templateText("Job...", {M::Letters}, "job letters\n"),
    };
    const TemplateText *t = TemplateCatalogue::find(list, node, TemplateMode(mode));
    if (found.isEmpty()) {
        QVERIFY(!t);
    } else {
        QVERIFY(t);
        // Each source line comes back ending in "\r\n", so "honor letters\n" is expected as "honor
        // letters\r\n".
        QCOMPARE(t->text(), found + QStringLiteral("\r\n"));
    }
}

// Applies the same rule to the real catalogue. Equal pointers show that shared kinds return the
// very same stored entry.
void tst_templatecatalogue::dispatchOverCatalogue()
{
    using TemplateCatalogue::find;
    // Category nodes lead to no text of any kind.
    for (const TemplateCategory &c : TemplateCatalogue::categories())
        for (M m : {M::Letters, M::Sentences, M::Phrases})
            QVERIFY2(!find(c.text, m), qPrintable(c.text));
    // The outline serves all three kinds; a sample letter's key phrases
    // serve Sentences and Phrases.
    const TemplateText *outline = find("Outline", M::Letters);
    QVERIFY(outline);
    QCOMPARE(find("Outline", M::Sentences), outline);
    QCOMPARE(find("Outline", M::Phrases), outline);
    for (const char *topic : {"Example 1", "Example 2"}) {
        const TemplateText *letter = find(topic, M::Letters);
        const TemplateText *phrases = find(topic, M::Sentences);
        QVERIFY(letter && phrases);
        // A sample letter and its key phrases are different texts, while Sentences and Phrases
        // share one.
        QVERIFY(letter != phrases);
        QCOMPARE(find(topic, M::Phrases), phrases);
        QCOMPARE(letter->topic, QString::fromLatin1(topic));
    }
    // Neither a prefix of a topic nor a different case finds a text.
    QVERIFY(!find("Example", M::Letters));
    QVERIFY(!find("outline", M::Letters));
}

void tst_templatecatalogue::everyTextKeepsTheForm()
{
    const QList<TemplateText> &all = TemplateCatalogue::texts();
    QVERIFY(!all.isEmpty());
    // 109 is the full count: Cover Letter 1 + 2 + 2 = 5, Accept 33, Announce 12, Thank 21,
    // Compliment 15 and Misc 23. Until every category has texts, the total can only be below it.
    QVERIFY(all.size() <= 109);
    bool everyCategoryIn = true;
    for (const TemplateCategory &c : TemplateCatalogue::categories())
        everyCategoryIn = everyCategoryIn && !categoryTexts(c.key).isEmpty();
    if (everyCategoryIn)
        QCOMPARE(int(all.size()), 109);
    QStringList topicTexts;
    for (const TemplateTopic &t : TemplateCatalogue::topics())
        topicTexts << t.text;
    for (const TemplateText &t : all) {
        // A label for failure messages. value(0) gives a default when kinds is empty, and the next
        // checks report that case.
        const QString where = t.topic + QLatin1Char('/') + QString::number(int(t.kinds.value(0)));
        const QByteArray at = where.toUtf8();
        QVERIFY2(topicTexts.contains(t.topic), at.constData());
        QVERIFY2(!t.kinds.isEmpty(), at.constData());
        QVERIFY2(!t.runs.isEmpty(), at.constData());
        const QString text = t.text();
        QVERIFY2(text.endsWith(QStringLiteral("\r\n")), at.constData());
        // A heading first.
        QVERIFY2(!text.startsWith(QStringLiteral("\r\n")), at.constData());
        // Every '\r' must be followed by '\n' and every '\n' preceded by '\r', so only CRLF breaks
        // pass.
        for (int i = 0; i < text.size(); ++i) {
            const ushort c = text.at(i).unicode();
            if (c == '\r') {
                QVERIFY2(i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'), at.constData());
                continue;
            }
            if (c == '\n') {
                QVERIFY2(i > 0 && text.at(i - 1) == QLatin1Char('\r'), at.constData());
                continue;
            }
            // Besides printable ASCII, only the bullet U+2022 and the no-break space U+00A0 are
            // allowed.
            const bool ok = (c >= 0x20 && c <= 0x7e) || c == 0x2022 || c == 0x00a0;
            // The code is printed as four hex digits with its index; a tab, for example, shows as
            // 0009.
            QVERIFY2(ok, qPrintable(where + QStringLiteral(": character %1 at %2").arg(c, 4, 16, QLatin1Char('0')).arg(i)));
        }
        for (const QString &run : t.runs)
            QVERIFY2(!run.isEmpty(), at.constData());
    }
}

// Each topic-and-kind pair may be claimed by one entry only, and each distinct text content may
// appear in one entry only, so kinds that share a text must be listed on a single entry.
void tst_templatecatalogue::pairsAnsweredAtMostOnce()
{
    QSet<QString> pairs;
    QHash<QString, QString> topicOfText;
    for (const TemplateText &t : TemplateCatalogue::texts()) {
        for (M m : t.kinds) {
            const QString pair = t.topic + QLatin1Char('/') + QString::number(int(m));
            QVERIFY2(!pairs.contains(pair), qPrintable(pair));
            pairs.insert(pair);
        }
        // No text serves two topics, and none is held twice.
        const QString text = t.text();
        QVERIFY2(!topicOfText.contains(text), qPrintable(t.topic + QStringLiteral(" and ") + topicOfText.value(text)));
        topicOfText.insert(text, t.topic);
    }
}

// One data row per category, named by its text and carrying its key.
void tst_templatecatalogue::everyPairAnswered_data()
{
    QTest::addColumn<QString>("key");
    for (const TemplateCategory &c : TemplateCatalogue::categories())
        QTest::newRow(qPrintable(c.text)) << c.key;
}

void tst_templatecatalogue::everyPairAnswered()
{
    QFETCH(QString, key);
    const QList<TemplateText> own = categoryTexts(key);
    // A category whose list is still empty is skipped, not failed.
    if (own.isEmpty())
        QSKIP("this category's texts are not in the program yet");
    const QStringList topics = topicsOf(key);
    // Every text in the category's list must belong to one of its topics.
    for (const TemplateText &t : own)
        QVERIFY2(topics.contains(t.topic), qPrintable(t.topic));
    // The topics present must share their texts as the catalogue says; a
    // category still being filled in is reported, the rest checked.
    QStringList missing;
    int expected = 0;
    // The expected count is one text for Outline, two for each shared topic and three for every
    // other topic; Cover Letter gives 1 + 2 + 2 = 5.
    for (const QString &topic : topics) {
        const TemplateText *l = TemplateCatalogue::find(topic, M::Letters);
        const TemplateText *s = TemplateCatalogue::find(topic, M::Sentences);
        const TemplateText *p = TemplateCatalogue::find(topic, M::Phrases);
        if (!l || !s || !p) {
            missing << topic;
            continue;
        }
        QVERIFY2(!l->text().isEmpty() && !s->text().isEmpty() && !p->text().isEmpty(), qPrintable(topic));
        if (topic == QLatin1String("Outline")) {
            QVERIFY(l == s && s == p);
            expected += 1;
        } else if (kSharedSentencesPhrases.contains(topic)) {
            QVERIFY2(l != s && s == p, qPrintable(topic));
            expected += 2;
        } else {
            QVERIFY2(l != s && s != p && l != p, qPrintable(topic));
            expected += 3;
        }
    }
    // The skip comes after the present topics were checked, so their sharing errors still fail.
    // The count is compared only when every topic has all three kinds.
    if (!missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("not every kind is in the program yet for: ") + missing.join(", ")));
    // The category's file holds exactly those texts.
    QCOMPARE(int(own.size()), expected);
}

// Runs without a QApplication; the .moc include provides the meta-object code for the class
// declared in this file.
QTEST_APPLESS_MAIN(tst_templatecatalogue)
#include "tst_templatecatalogue.moc"
