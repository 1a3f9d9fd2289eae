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
    void text_data() { addRowCases(rows()); }
    void text()
    {
        QFETCH(int, row);
        verifyRow(rows().at(row), kMaxSentences);
    }
    void routes() { verifyRoutes(rows(), announceTemplates(), QStringLiteral("Announce")); }
};

QTEST_APPLESS_MAIN(tst_announce_templates)
#include "tst_announce_templates.moc"
