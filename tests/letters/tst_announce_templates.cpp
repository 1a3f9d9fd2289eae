// The Announce letter templates: every text against its row (line layout,
// length, writes, placeholders, sample and phrase rules) and the route from
// each topic and kind to its own text.
#include "helper_rowcheck.h"
#include "letters/TemplateCatalogue.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

const TemplateMode L = TemplateMode::Letters;
const TemplateMode S = TemplateMode::Sentences;
const TemplateMode P = TemplateMode::Phrases;

// The rows, by topic in tree order, then Letters, Sentences, Phrases.
const QList<Row> &rows()
{
    static const QList<Row> list = {
        {"New business...", L, "Announce a new business, store, or branch office", "H/B/L1/B/2/L2/B/2/L3/B/2/L4/B/2", 2054, 1,
         {},
         QStringLiteral("XX=7 Your_City=6")},
        {"New business...", S, "Sentences", "H/B/S1/B/4/S2/B/6", 2169, 1,
         {QStringLiteral("1.|30"), QStringLiteral("2. Invite the reader to be your costumer.")},
         QStringLiteral("XX=5 Your_City=3")},
        {"New business...", P, "Phrases", "H/B/S1/B/18/S2/B/19", 1088, 3,
         {QStringLiteral("1. Announce an opening of your business"), QStringLiteral("2. Invite the reader to be your costumer.")},
         QString()},
        {"New partner...", L, "Announce a new partner", "H/B/L1/B/1/B/L2/B/1/B/L3/B/1/B/L4/B/1", 1527, 1,
         {},
         QStringLiteral("XX=15 Your_City=5")},
        {"New partner...", S, "Sentences", "H/S1/5", 1335, 1,
         {QStringLiteral("1. Explain who your new partner is what position she or he occupy.|11")},
         QStringLiteral("XX=16 Your_City=5")},
        {"New partner...", P, "Phrases", "H/S1/22", 591, 1,
         {QStringLiteral("1. Explain who your new partner is what position she or he occupy.")},
         QString()},
        {"New salesperson...", L, "Announce or introduce a new salesperson", "H/B/L1/B/2/B/L2/B/2/B/L3/B/1", 1346, 1,
         {},
         QStringLiteral("XX=6 Your_City=3")},
        {"New salesperson...", S, "Sentences", "H/B/S1/B/4/B/S2/B/5/B/S3/B/5", 2556, 1,
         {QStringLiteral("1.|18"), QStringLiteral("2. Explain why the new salesperson will be of value to the costumer.|12"), QStringLiteral("3. Tell the costumer that you will personally introduce the new salesperson, if practical.")},
         QStringLiteral("XX=7 YY=4")},
        {"New salesperson...", P, "Phrases", "H/B/S1/B/24/B/S2/B/20/B/S3/B/20", 2293, 4,
         {QStringLiteral("1.|18"), QStringLiteral("2. Explain why the new salesperson will be of value to the costumer. "), QStringLiteral("3. Tell the costumer that you will personally introduce the new salesperson, if practical.")},
         QString()},
        {"Winner...", L, "Announce a contest winner", "H/B/L1/B/4/B/L2/B/2/B/L3/B/4/B/L4/B/3", 2154, 1,
         {},
         QStringLiteral("XX=6 Your_City=2")},
        {"Winner...", S, "Sentences", "H/B/S1/B/5/B/S2/B/6/B/S3/B/5/B/S4/B/6", 2092, 2,
         {QStringLiteral("1. Announce the winner of the contest"), QStringLiteral("2. Explain what the winner did to win."), QStringLiteral("3. Explain what the winner will receive."), QStringLiteral("4. Congratulate the winner.")},
         QStringLiteral("XX=7")},
        {"Winner...", P, "Phrases", "H/B/S1/B/21/S2/B/24/S3/B/22/S4/B/22", 2599, 5,
         {QStringLiteral("1. Announce the winner of the contest"), QStringLiteral("2. Explain what the winner did to win."), QStringLiteral("3. Explain what the winner will receive."), QStringLiteral("4. Congratulate the winner.")},
         QString()},
    };
    return list;
}

const int kMaxSentences = 5; // per sample line of a Sentences text

} // namespace

class tst_announce_templates : public QObject {
    Q_OBJECT
private slots:
    void text_data()
    {
        QTest::addColumn<int>("row");
        const char *const kinds[] = {"Letters", "Sentences", "Phrases"};
        for (int i = 0; i < rows().size(); ++i)
            QTest::newRow(qPrintable(QString::fromLatin1(rows()[i].topic) + QLatin1Char(' ')
                                     + QLatin1String(kinds[int(rows()[i].mode)])))
                << i;
    }
    void text()
    {
        QFETCH(int, row);
        const Row &r = rows().at(row);
        const TemplateText *t = TemplateCatalogue::find(QString::fromLatin1(r.topic), r.mode);
        QVERIFY(t);
        const QStringList faults = checkText(*t, r, kMaxSentences);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Each text serves one kind of one topic: find gives every pair its own
    // text, and only the exact topic text finds anything.
    void routes()
    {
        QCOMPARE(announceTemplates().size(), rows().size());
        QSet<const TemplateText *> seen;
        for (const Row &r : rows()) {
            const TemplateText *t = TemplateCatalogue::find(QString::fromLatin1(r.topic), r.mode);
            QVERIFY(t);
            QCOMPARE(t->topic, QString::fromLatin1(r.topic));
            QCOMPARE(t->kinds, QList<TemplateMode>{r.mode});
            QVERIFY(!seen.contains(t));
            seen.insert(t);
        }
        QVERIFY(!TemplateCatalogue::find(QStringLiteral("Announce"), L));
        QVERIFY(!TemplateCatalogue::find(QString::fromLatin1(rows().first().topic).chopped(3), L));
    }
};

QTEST_APPLESS_MAIN(tst_announce_templates)
#include "tst_announce_templates.moc"
