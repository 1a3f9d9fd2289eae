// The Announce letter templates: every text against its row (line layout,
// length, writes, placeholders, sample and phrase rules) and the route from
// each topic and kind to its own text.
#include "helper_templateform.h"
#include "letters/TemplateCatalogue.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

// The rows, by topic in tree order, then Letters, Sentences, Phrases.
const QList<TemplateForm> &rows()
{
    // Rows are built from C-string and QString literals. A title of the form "text|11" must start
    // with that text and a blank, followed by exactly eleven more words. "#18" checks only the
    // step number and 18 words after it.
    static const QList<TemplateForm> list = {
        {"New business...", "L", "Announce a new business, store, or branch office", 2054, 1,
         "H/_/L/_/2/L/_/2/L/_/2/L/_/2",
         {},
         QStringLiteral("XX=7;Your_City=6")},
        {"New business...", "S", "Sentences", 2169, 1,
         "H/_/T/_/4/T/_/6",
         {QStringLiteral("#30"), QStringLiteral("2. Invite the reader to be your costumer.")},
         QStringLiteral("XX=5;Your_City=3")},
        {"New business...", "P", "Phrases", 1088, 3,
         "H/_/T/_/18/T/_/19",
         {QStringLiteral("1. Announce an opening of your business"), QStringLiteral("2. Invite the reader to be your costumer.")},
         QString()},
        {"New partner...", "L", "Announce a new partner", 1527, 1,
         "H/_/L/_/1/_/L/_/1/_/L/_/1/_/L/_/1",
         {},
         QStringLiteral("XX=15;Your_City=5")},
        {"New partner...", "S", "Sentences", 1335, 1,
         "H/T/5",
         {QStringLiteral("1. Explain who your new partner is what position she or he occupy.|11")},
         QStringLiteral("XX=16;Your_City=5")},
        {"New partner...", "P", "Phrases", 591, 1,
         "H/T/22",
         {QStringLiteral("1. Explain who your new partner is what position she or he occupy.")},
         QString()},
        {"New salesperson...", "L", "Announce or introduce a new salesperson", 1346, 1,
         "H/_/L/_/2/_/L/_/2/_/L/_/1",
         {},
         QStringLiteral("XX=6;Your_City=3")},
        {"New salesperson...", "S", "Sentences", 2556, 1,
         "H/_/T/_/4/_/T/_/5/_/T/_/5",
         {QStringLiteral("#18"), QStringLiteral("2. Explain why the new salesperson will be of value to the costumer.|12"), QStringLiteral("3. Tell the costumer that you will personally introduce the new salesperson, if practical.")},
         QStringLiteral("XX=7;YY=4")},
        {"New salesperson...", "P", "Phrases", 2293, 4,
         "H/_/T/_/24/_/T+/_/20/_/T/_/20",
         {QStringLiteral("#18"), QStringLiteral("2. Explain why the new salesperson will be of value to the costumer. "), QStringLiteral("3. Tell the costumer that you will personally introduce the new salesperson, if practical.")},
         QString()},
        {"Winner...", "L", "Announce a contest winner", 2154, 1,
         "H/_/L/_/4/_/L/_/2/_/L/_/4/_/L/_/3",
         {},
         QStringLiteral("XX=6;Your_City=2")},
        {"Winner...", "S", "Sentences", 2092, 2,
         "H/_/T/_/5/_/T/_/6/_/T/_/5/_/T/_/6",
         {QStringLiteral("1. Announce the winner of the contest"), QStringLiteral("2. Explain what the winner did to win."), QStringLiteral("3. Explain what the winner will receive."), QStringLiteral("4. Congratulate the winner.")},
         QStringLiteral("XX=7")},
        {"Winner...", "P", "Phrases", 2599, 5,
         "H/_/T/_/21/T/_/24/T/_/22/T/_/22",
         {QStringLiteral("1. Announce the winner of the contest"), QStringLiteral("2. Explain what the winner did to win."), QStringLiteral("3. Explain what the winner will receive."), QStringLiteral("4. Congratulate the winner.")},
         QString()},
    };
    return list;
}

// Each Sentences sample must hold one to five sentences, counted at ". ! ?" followed by a blank or
// the line end, and must end with "." or "!". For example, "We opened. Come by!" counts 2.
const int kMaxSentences = 5; // per sample line of a Sentences text

} // namespace

class tst_announce_templates : public QObject {
    Q_OBJECT
private slots:
    // Each data tag names the topic and kind, and each carries the row's index.
    void text_data() { addTemplateRows(rows()); }
    void text()
    {
        QFETCH(int, row);
        // These are plain substring marks XX, YY and Your_City; Phrases lines have two to nine
        // words, ordered by their first letter, and no sample line may end with a blank.
        verifyTemplateRow(rows().at(row), plainPlaceholderRules(kMaxSentences));
    }
    // The count must be 12, one text per row. Each row's first kind finds a distinct text of that
    // single kind. The category name "Announce" and the first topic without its "..." find
    // nothing.
    void routes() { verifyRoutes(rows(), announceTemplates(), QStringLiteral("Announce")); }
};

QTEST_APPLESS_MAIN(tst_announce_templates)
#include "tst_announce_templates.moc"
