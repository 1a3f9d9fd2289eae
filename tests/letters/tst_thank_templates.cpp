// The Thank letter templates: every text against its row (line layout,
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
    // Built once in a function-local static. texts fetches rows by index, so this order (7 topics,
    // each as Letters, Sentences and Phrases, 21 rows in all) is what the data rows refer to. A
    // topic's Sentences and Phrases rows repeat the same step titles, and each title, spelling and
    // case included, is compared as written.
    static const QList<TemplateForm> list = {
        {"Advice...", "L", "Thank someone for accepting your advice or recommendation", 1639, 1,
         "H/L/1/L/1/L/1/L/1",
         {},
         QStringLiteral("XX=1")},
        {"Advice...", "S", "Sentences", 1645, 1,
         "H/T/6/T/5/T/7",
         {QStringLiteral("#12"), QStringLiteral("2. Reinforce the benefits the reader will gain through this action."), QStringLiteral("3. Close with a word reassurance.")},
         QStringLiteral("Your_City=1")},
        {"Advice...", "P", "Phrases", 1903, 3,
         "H/T/21/T/21/T/21",
         {QStringLiteral("#12"), QStringLiteral("2. Reinforce the benefits the reader will gain through this action."), QStringLiteral("3. Close with a word reassurance.")},
         QString()},
        {"Business...", "L", "Thank a business for good service, low prices, or professional courtesies", 1899, 1,
         "H/_/L/_/2/_/L/_/2/_/L/_/1/_/L/_/2",
         {},
         QStringLiteral("XX=4;Your_City=2")},
        {"Business...", "S", "Sentences", 1980, 1,
         "H/_/T/_/5/_/T/_/5/_/T/_/6",
         {QStringLiteral("1. State your appreciation immediately"), QStringLiteral("2. Compliment your reader on a job well done"), QStringLiteral("#12")},
         QStringLiteral("XX=1;Your_City=2")},
        {"Business...", "P", "Phrases", 2770, 5,
         "H/_/T/_/26/_/T/_/41/_/T/_/32",
         {QStringLiteral("1. State your appreciation immediately"), QStringLiteral("2. Compliment your reader on a job well done"), QStringLiteral("#12")},
         QString()},
        {"Doctor...", "L", "Thank a doctor or health care facility", 1785, 1,
         "H/_/L/_/1/_/L/_/1/_/L/_/1/_/L/_/1",
         {},
         QStringLiteral("XX=2")},
        {"Doctor...", "S", "Sentences", 2253, 1,
         "H/_/T/_/6/_/T/_/6/_/T/_/6",
         {QStringLiteral("1. State your appreciation immediately as the reason of your letter."), QStringLiteral("2. Compliment your reader"), QStringLiteral("3. Express a final note of confidence")},
         QStringLiteral("XX=2")},
        {"Doctor...", "P", "Phrases", 2488, 5,
         "H/_/T/30/_/T/_/29/_/T/_/30",
         {QStringLiteral("1. State your appreciation immediately as the reason of your letter."), QStringLiteral("2. Compliment your reader"), QStringLiteral("3. Express a final note of confidence")},
         QString()},
        {"Job...", "L", "Thank someone for a job well done", 1289, 1,
         "H/L/_/1/_/L/_/2/_/L/_/1/_/L/_/1",
         {},
         QStringLiteral("XX=4")},
        {"Job...", "S", "Sentences", 2719, 2,
         "H/_/T/_/9/_/T/_/9/_/T/_/8",
         {QStringLiteral("1. Extend sincere congratulations or thanks for the job well done."), QStringLiteral("2. Explain why the person's performance deserves commendation."), QStringLiteral("3. End with a reinforcing, positive comment")},
         QStringLiteral("XX=1;Your_City=1")},
        {"Job...", "P", "Phrases", 2404, 4,
         "H/_/T/_/23/_/T/_/29/_/T/27",
         {QStringLiteral("1. Extend sincere congratulations or thanks for the job well done."), QStringLiteral("2. Explain why the person's performance deserves commendation."), QStringLiteral("3. End with a reinforcing, positive comment")},
         QString()},
        {"Religious...", "L", "Thank a religious leader", 1513, 1,
         "H/L/_/1/_/L/_/1/L/_/1/_/L/_/2",
         {},
         QString()},
        {"Religious...", "S", "Sentences", 1934, 1,
         "H/_/T/_/6/_/T/_/6/_/T/_/6",
         {QStringLiteral("1. State your appreciation immediately"), QStringLiteral("2. Compiment your reader on his or her performance"), QStringLiteral("3. Express a final word of appreciation and encouragement")},
         QString()},
        {"Religious...", "P", "Phrases", 2425, 4,
         "H/_/T/_/27/_/T/_/34/_/T/_/24",
         {QStringLiteral("1. State your appreciation immediately"), QStringLiteral("2. Compiment your reader on his or her performance"), QStringLiteral("3. Express a final word of appreciation and encouragement")},
         QString()},
        {"Someone...", "L", "Thank someone for a compliment or praise", 1604, 1,
         "H/L/_/2/_/L/_/3/_/L/_/1/_/L/_/2",
         {},
         QString()},
        {"Someone...", "S", "Sentences", 3257, 2,
         "H/_/T/_/10/_/T/_/7/T/7/_/T/_/7",
         {QStringLiteral("1. Express your thanks for the person's thoughtfulness"), QStringLiteral("2. Comment on the pleasure the compliment or praise gave you"), QStringLiteral("#14"), QStringLiteral("4. Close with a final expression of your appreciation")},
         QStringLiteral("XX=6;Your_City=2")},
        {"Someone...", "P", "Phrases", 2681, 5,
         "H/_/T/_/25/_/T/_/23/_/T/_/21/_/T/_/20",
         {QStringLiteral("1. Express your thanks for the person's thoughtfulness"), QStringLiteral("2. Comment on the pleasure the compliment or praise gave you"), QStringLiteral("#14"), QStringLiteral("4. Close with a final expression of your appreciation")},
         QString()},
        {"Volunteer...", "L", "Thank someone for volunteer work", 1594, 1,
         "H/_/L/_/1/_/L/_/1/_/L/_/1/_/L/_/1",
         {},
         QString()},
        {"Volunteer...", "S", "Sentences", 2603, 2,
         "H/_/T/_/6/_/T/_/6/_/T/_/6",
         {QStringLiteral("1. state your appreciation immediately"), QStringLiteral("2. Praise your reader for his or her outstanding service"), QStringLiteral("3. Express a final word of gratitude and encourage continued service")},
         QStringLiteral("XX=2")},
        {"Volunteer...", "P", "Phrases", 2165, 4,
         "H/_/T/_/24/_/T/_/21/_/T/_/27",
         {QStringLiteral("1. state your appreciation immediately"), QStringLiteral("2. Praise your reader for his or her outstanding service"), QStringLiteral("3. Express a final word of gratitude and encourage continued service")},
         QString()},
    };
    return list;
}

// Each call to text() builds its rules from this one limit, so every Thank row shares it.
const int kMaxSentences = 3; // per sample line of a Sentences text

} // namespace

// Each form is checked through the shared helpers, and the route test hands the rows, the Thank
// texts and the category's node text to verifyRoutes.
class tst_thank_templates : public QObject {
    Q_OBJECT
private slots:
    // One data row per form; its row column indexes rows().
    void text_data() { addTemplateRows(rows()); }
    void text()
    {
        QFETCH(int, row);
        // Unlike the Misc test, which builds its own list of marks, this one uses the helper's
        // plain placeholder rules with the sentence limit.
        verifyTemplateRow(rows().at(row), plainPlaceholderRules(kMaxSentences));
    }
    // verifyRoutes receives the expected forms, the category's own text list and its category node
    // text.
    void routes() { verifyRoutes(rows(), thankTemplates(), QStringLiteral("Thank")); }
};

// Runs without a QApplication; the .moc include provides the meta-object code for the class
// declared in this file.
QTEST_APPLESS_MAIN(tst_thank_templates)
#include "tst_thank_templates.moc"
