// The Thank letter templates: every text against its row (line layout,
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
        {"Advice...", L, "Thank someone for accepting your advice or recommendation", "H/L1/1/L2/1/L3/1/L4/1", 1639, 1,
         {},
         QStringLiteral("XX=1")},
        {"Advice...", S, "Sentences", "H/S1/6/S2/5/S3/7", 1645, 1,
         {QStringLiteral("1.|12"), QStringLiteral("2. Reinforce the benefits the reader will gain through this action."), QStringLiteral("3. Close with a word reassurance.")},
         QStringLiteral("Your_City=1")},
        {"Advice...", P, "Phrases", "H/S1/21/S2/21/S3/21", 1903, 3,
         {QStringLiteral("1.|12"), QStringLiteral("2. Reinforce the benefits the reader will gain through this action."), QStringLiteral("3. Close with a word reassurance.")},
         QString()},
        {"Business...", L, "Thank a business for good service, low prices, or professional courtesies", "H/B/L1/B/2/B/L2/B/2/B/L3/B/1/B/L4/B/2", 1899, 1,
         {},
         QStringLiteral("XX=4 Your_City=2")},
        {"Business...", S, "Sentences", "H/B/S1/B/5/B/S2/B/5/B/S3/B/6", 1980, 1,
         {QStringLiteral("1. State your appreciation immediately"), QStringLiteral("2. Compliment your reader on a job well done"), QStringLiteral("3.|12")},
         QStringLiteral("XX=1 Your_City=2")},
        {"Business...", P, "Phrases", "H/B/S1/B/26/B/S2/B/41/B/S3/B/32", 2770, 5,
         {QStringLiteral("1. State your appreciation immediately"), QStringLiteral("2. Compliment your reader on a job well done"), QStringLiteral("3.|12")},
         QString()},
        {"Doctor...", L, "Thank a doctor or health care facility", "H/B/L1/B/1/B/L2/B/1/B/L3/B/1/B/L4/B/1", 1785, 1,
         {},
         QStringLiteral("XX=2")},
        {"Doctor...", S, "Sentences", "H/B/S1/B/6/B/S2/B/6/B/S3/B/6", 2253, 1,
         {QStringLiteral("1. State your appreciation immediately as the reason of your letter."), QStringLiteral("2. Compliment your reader"), QStringLiteral("3. Express a final note of confidence")},
         QStringLiteral("XX=2")},
        {"Doctor...", P, "Phrases", "H/B/S1/30/B/S2/B/29/B/S3/B/30", 2488, 5,
         {QStringLiteral("1. State your appreciation immediately as the reason of your letter."), QStringLiteral("2. Compliment your reader"), QStringLiteral("3. Express a final note of confidence")},
         QString()},
        {"Job...", L, "Thank someone for a job well done", "H/L1/B/1/B/L2/B/2/B/L3/B/1/B/L4/B/1", 1289, 1,
         {},
         QStringLiteral("XX=4")},
        {"Job...", S, "Sentences", "H/B/S1/B/9/B/S2/B/9/B/S3/B/8", 2719, 2,
         {QStringLiteral("1. Extend sincere congratulations or thanks for the job well done."), QStringLiteral("2. Explain why the person's performance deserves commendation."), QStringLiteral("3. End with a reinforcing, positive comment")},
         QStringLiteral("XX=1 Your_City=1")},
        {"Job...", P, "Phrases", "H/B/S1/B/23/B/S2/B/29/B/S3/27", 2404, 4,
         {QStringLiteral("1. Extend sincere congratulations or thanks for the job well done."), QStringLiteral("2. Explain why the person's performance deserves commendation."), QStringLiteral("3. End with a reinforcing, positive comment")},
         QString()},
        {"Religious...", L, "Thank a religious leader", "H/L1/B/1/B/L2/B/1/L3/B/1/B/L4/B/2", 1513, 1,
         {},
         QString()},
        {"Religious...", S, "Sentences", "H/B/S1/B/6/B/S2/B/6/B/S3/B/6", 1934, 1,
         {QStringLiteral("1. State your appreciation immediately"), QStringLiteral("2. Compiment your reader on his or her performance"), QStringLiteral("3. Express a final word of appreciation and encouragement")},
         QString()},
        {"Religious...", P, "Phrases", "H/B/S1/B/27/B/S2/B/34/B/S3/B/24", 2425, 4,
         {QStringLiteral("1. State your appreciation immediately"), QStringLiteral("2. Compiment your reader on his or her performance"), QStringLiteral("3. Express a final word of appreciation and encouragement")},
         QString()},
        {"Someone...", L, "Thank someone for a compliment or praise", "H/L1/B/2/B/L2/B/3/B/L3/B/1/B/L4/B/2", 1604, 1,
         {},
         QString()},
        {"Someone...", S, "Sentences", "H/B/S1/B/10/B/S2/B/7/S3/7/B/S4/B/7", 3257, 2,
         {QStringLiteral("1. Express your thanks for the person's thoughtfulness"), QStringLiteral("2. Comment on the pleasure the compliment or praise gave you"), QStringLiteral("3.|14"), QStringLiteral("4. Close with a final expression of your appreciation")},
         QStringLiteral("XX=6 Your_City=2")},
        {"Someone...", P, "Phrases", "H/B/S1/B/25/B/S2/B/23/B/S3/B/21/B/S4/B/20", 2681, 5,
         {QStringLiteral("1. Express your thanks for the person's thoughtfulness"), QStringLiteral("2. Comment on the pleasure the compliment or praise gave you"), QStringLiteral("3.|14"), QStringLiteral("4. Close with a final expression of your appreciation")},
         QString()},
        {"Volunteer...", L, "Thank someone for volunteer work", "H/B/L1/B/1/B/L2/B/1/B/L3/B/1/B/L4/B/1", 1594, 1,
         {},
         QString()},
        {"Volunteer...", S, "Sentences", "H/B/S1/B/6/B/S2/B/6/B/S3/B/6", 2603, 2,
         {QStringLiteral("1. state your appreciation immediately"), QStringLiteral("2. Praise your reader for his or her outstanding service"), QStringLiteral("3. Express a final word of gratitude and encourage continued service")},
         QStringLiteral("XX=2")},
        {"Volunteer...", P, "Phrases", "H/B/S1/B/24/B/S2/B/21/B/S3/B/27", 2165, 4,
         {QStringLiteral("1. state your appreciation immediately"), QStringLiteral("2. Praise your reader for his or her outstanding service"), QStringLiteral("3. Express a final word of gratitude and encourage continued service")},
         QString()},
    };
    return list;
}

const int kMaxSentences = 3; // per sample line of a Sentences text

} // namespace

class tst_thank_templates : public QObject {
    Q_OBJECT
private slots:
    void text_data() { addRowCases(rows()); }
    void text()
    {
        QFETCH(int, row);
        verifyRow(rows().at(row), kMaxSentences);
    }
    void routes() { verifyRoutes(rows(), thankTemplates(), QStringLiteral("Thank")); }
};

QTEST_APPLESS_MAIN(tst_thank_templates)
#include "tst_thank_templates.moc"
