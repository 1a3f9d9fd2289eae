/*
 * Checks every Accept template text against a table row and the category's own rules, then checks
 * how each text is written and how the catalogue routes topics to texts. rows() lists the 33
 * expected forms and rules() the Accept rules; both are function-local statics built once and only
 * read by the slots. form runs templateFaults on one row per data tag, writes checks the write
 * mode and pieces of each text, and routing checks acceptTemplates() against
 * TemplateCatalogue::find.
 */
#include "helper_templateform.h"
#include "letters/TemplateCatalogue.h"

#include <QRegularExpression>
#include <QtTest>

// Every Accept text is checked against its row: heading, layout of
// headings, labels, step titles and sample lines, exact length, how many
// writes put it into the box, placeholders, and the rules of phrase lines.

namespace {

// The rows, by topic in tree order, then Letters, Sentences, Phrases.
const QList<TemplateForm> &rows()
{
    // clang-format off
    static const QList<TemplateForm> list = {
        {"Appreciation...", "L", "Accept and express appreciation for a suggestion", 2493, 1,
         "H/_/L/_/3/_/L/_/3/_/L/_/3/_/L/_/1",
         {},
         "XX=1"},
        {"Appreciation...", "S", "Sentences", 2946, 2,
         "H/_/T/_/8/_/T/_/7/_/T/_/7/_/T/_/7",
         {"1. Express appreciation for the suggestion", "2. Explain how you plan to implement the suggestion.", "3. Indicate the benefits that will result from this action.", "4. Close with an expression of appreciation."},
         "XX=2;Your_City=1"},
        {"Appreciation...", "P", "Phrases", 2702, 5,
         "H/_/T/_/27/T/23/_/T/_/20/_/T/_/23",
         {"1. Express appreciation for the suggestion", "2. Explain how you plan to implement the suggestion.", "3. Indicate the benefits that will result from this action.", "4. Close with an expression of appreciation."},
         ""},
        {"Business appointment...", "L", "Accept an invitation for a business appointment", 1471, 1,
         "H/_/L/_/2/L/_/1/L/_/2/L/_/2",
         {},
         "XX=2;Your_City=1"},
        {"Business appointment...", "S", "Sentences", 2131, 1,
         "H/_/T/_/7/T/_/6/T/_/8",
         {"1. Express thanks for the invitation", "#14", "3. State that you look forward to the meeting"},
         "XX=1;Your_City=6"},
        {"Business appointment...", "P", "Phrases", 1702, 3,
         "H/_/T/_/22/_/T/_/20/_/1/T/_/19",
         {"1. Express thanks for the invitation", "#14", "3. State that you look forward to the meeting"},
         "Your_City=1"},
        {"Event...", "L", "Accept an invitation to an event", 1325, 1,
         "H/_/L/_/1/L/_/3/L/_/1/L/_/2",
         {},
         "XX=1;Your_City=1"},
        {"Event...", "S", "Sentences", 2461, 2,
         "H/_/T/_/12/_/T/_/11/_/T/_/11",
         {"1. Express your pleasure at being invited and accept the invitation.", "2. Confirm detailes regarding travel, time, place, and accommodations.", "3. Express your expectations for the event."},
         "XX=1;Your_City=3"},
        {"Event...", "P", "Phrases", 1625, 3,
         "H/_/T/_/22/_/T/_/20/_/T/_/19",
         {"1. Express your pleasure at being invited and accept the invitation.", "2. Confirm detailes regarding travel, time, place, and accommodations.", "3. Express your expectations for the event."},
         ""},
        {"Formal invitation...", "L", "Accept a formal invitation to a social event.", 1189, 1,
         "H/_/L/_/1/_/L/_/1/_/L/_/1/_/L/_/1/_/L/_/1",
         {},
         "XX=7;X=4;YY=1;Your_City=4;Your Country Club=1;(address)=1"},
        {"Formal invitation...", "S", "Sentences", 1666, 1,
         "H/_/T/_/1/_/1/_/1/_/1/_/1/_/T/_/1/_/1/_/1/_/1/_/1",
         {"#37", "2. If necessary, send any regrets at the close of your acceptance."},
         "XX=5;X=8;Y=1;Your_City=4;(address)=1;State=1"},
        {"Formal invitation...", "P", "Phrases", 697, 1,
         "H/_/T/_/18/_/T/_/9",
         {"1. Announce that you accept the invitation.", "2. If necessary, send any regrets at the close of your acceptance."},
         ""},
        {"Gift...", "L", "Decline to accept a gift", 1185, 1,
         "H/_/L/_/1/L/_/2/L/_/1/L/_/1",
         {},
         ""},
        {"Gift...", "S", "Sentences", 1420, 1,
         "H/_/T/_/5/T/_/5/T/1/_/4",
         {"#16", "2. Give a brief reson for your refusal.", "3. End on a positive note."},
         "XX=2"},
        {"Gift...", "P", "Phrases", 2820, 4,
         "H/_/T/_/21/T/_/27/_/T/_/18",
         {"#16", "2. Give a brief reson for your refusal.", "3. End on a positive note."},
         ""},
        {"Honorary...", "L", "Accept a request to serve in a honorary position", 2156, 1,
         "H/L/2/L/2/L/2/L/2",
         {},
         "Your_City=2"},
        {"Honorary...", "S", "Sentences", 3201, 2,
         "H/_/T/_/7/_/T/_/7/_/T/_/6/_/T/_/7",
         {"1. Graciously express your willingness to serve.", "#16", "#19", "4. Express a wish for the organization's future success."},
         "XX=3;Your_City=1"},
        {"Honorary...", "P", "Phrases", 2610, 5,
         "H/T/_/24/_/T/_/19/_/T/_/23/_/T/_/21",
         {"1. Graciously express your willingness to serve.", "#16", "#19", "4. Express a wish for the organization's future success."},
         ""},
        {"Honor...", "L", "Accept an honor", 2051, 1,
         "H/L/1/L/1/L/1/L/2",
         {},
         "XX=1;Your_City=3"},
        {"Honor...", "S", "Sentences", 3229, 2,
         "H/T/6/T/7/T/5/T/7",
         {"#13", "#32", "#13", "4. Close by expressing sincere appreciation for the honor."},
         "XX=2;Your_City=3"},
        {"Honor...", "P", "Phrases", 2508, 4,
         "H/_/T/20/T/22/T/22/T/21",
         {"#13", "#32", "#13", "4. Close by expressing sincere appreciation for the honor."},
         "Your_City=1"},
        {"Informal invitation...", "L", "Accept an informal invitation to a social event", 1135, 1,
         "H/_/L/_/2/L/_/1/L/_/1/L/_/1",
         {},
         ""},
        {"Informal invitation...", "S", "Sentences", 2465, 2,
         "H/_/T/13/T/11",
         {"#20", "2. Express your anticipation of an enjoyable time."},
         "XX=1;Your_City=4"},
        {"Informal invitation...", "P", "Phrases", 1389, 3,
         "H/_/T/_/30/T/_/17",
         {"#20", "2. Express your anticipation of an enjoyable time."},
         ""},
        {"Job offer...", "L", "Accept a job offer", 2518, 1,
         "H/_/L/_/1/_/1/_/L/_/1/_/1/_/1/_/L/_/1/_/1/_/1/_/L/_/1/_/1",
         {},
         "XX=5"},
        {"Job offer...", "S", "Sentences", 4490, 1,
         "H/_/T/12/T/7/T/8/T/7",
         {"#19", "#15", "3. If appropriate, indicate how you will make your next contact.", "4. Reaffirm your interest or appreciation."},
         "XX=5;Your_City=1"},
        {"Job offer...", "P", "Phrases", 2415, 9,
         "H/_/T/_/26/_/T/_/19/_/T/_/21/_/T/_/19",
         {"1. Begin by expressing your pleasure in accepting the offer", "2. Confirm the relevant details.", "3. If appropriate, indicate how you will make your next contact.", "4. Reaffirm your interest"},
         "Your_City=1"},
        {"Resignation...", "L", "Accept a resignation", 1737, 1,
         "H/_/L/2/_/L/1/L/_/1/L/_/3",
         {},
         "XX=1"},
        {"Resignation...", "S", "Sentences", 3220, 2,
         "H/T/_/8/T/_/9/T/_/8",
         {"#36", "#13", "3. Wish the employee future success. If appropriate, express personal sentiments."},
         "XX=5"},
        {"Resignation...", "P", "Phrases", 2686, 5,
         "H/_/T/_/27/T/_/27/T/_/23",
         {"#36", "#13", "3. Wish the employee future success. If appropriate, express personal sentiments."},
         "no-break space=1"},
        {"To perform...", "L", "Accept an invitation to speak or perform", 3671, 2,
         "H/_/L/_/4/_/L/_/3/_/L/_/3/_/L/_/1/_/L/_/2",
         {},
         "XX=3;Your_City=7"},
        {"To perform...", "S", "Sentences", 5819, 4,
         "H/_/T/_/17/_/T/_/16/_/T/_/9/_/T/_/7/_/T/1/_/9/_/T/_/8",
         {"#15", "2. Confirm other specific details, including needs for special equipment.", "3. Inquire about the makeup, interests, and attitudes of the audience.", "4. If appropriate, discuss your fee.", "5. Confirm travel detailes such as itinerary or hausing arrangements.", "6. Express your expectations for the event."},
         "XX=6;Your_City=2"},
        {"To perform...", "P", "Phrases", 4506, 7,
         "H/_/T/_/33/T/_/32/T/_/20/T/_/11/T/20/T/_/30",
         {"#15", "2. Confirm other specific details, including needs for special equipment.", "3. Inquire about the makeup, interests, and attitudes of the audience.", "4. If appropriate, discuss your fee.", "5. Confirm travel detailes such as itinerary or hausing arrangements.", "6. Express your expectations for the event."},
         ""},
    };
    // clang-format on
    return list;
}

// Marks counted as whole words; "State" only where a row names it, as it is
// an ordinary word elsewhere. A phrase may begin with a no-break space; no
// other line begins with a blank. Phrases of two to eleven words in order
// (any case), Sentences ending in a stop. A write may end inside a line when
// the next begins with that line's end.
const TemplateRules &rules()
{
    // The lambda runs once, on the first call, so every form case reads the same TemplateRules
    // object.
    static const TemplateRules r = [] {
        TemplateRules r;
        // Single letters are counted with \b on both sides, so "X" is not counted inside "XX": "XX
        // and X" gives XX=1 and X=1. A mark listed here but not named in a row's marks string must
        // occur zero times, so "Your Name" and "..." may appear in no Accept text.
        r.marks = {
            {QStringLiteral("XX"), QStringLiteral("\\bXX\\b")},
            {QStringLiteral("X"), QStringLiteral("\\bX\\b")},
            {QStringLiteral("YY"), QStringLiteral("\\bYY\\b")},
            {QStringLiteral("Y"), QStringLiteral("\\bY\\b")},
            {QStringLiteral("Your_City"), QStringLiteral("Your_City")},
            {QStringLiteral("(address)"), QStringLiteral("\\(address\\)")},
            {QStringLiteral("Your Country Club"), QStringLiteral("Your Country Club")},
            {QStringLiteral("Your Name"), QStringLiteral("Your Name")},
            {QStringLiteral("..."), QStringLiteral("\\.\\.\\.")},
            {QStringLiteral("State"), QStringLiteral("\\bState\\b")},
            {QStringLiteral("no-break space"), QStringLiteral("\\x{00A0}")},
        };
        // "State" is counted only in rows that name it, which here means only the "Formal
        // invitation..." Sentences row (State=1). In every other text the word may occur freely.
        r.optionalMarks = {QStringLiteral("State")};
        // The no-break space is the only character allowed beyond printable ASCII, CR and LF. The
        // "Resignation..." Phrases row expects exactly one of them.
        r.extraChars = QString(QChar(0x00A0));
        // A non-zero maximum turns the phrase checks on, with the minimum left at 2 words. Order
        // is compared on whole trimmed lines, case-insensitively, because phraseByInitial stays
        // false.
        r.phraseMaxWords = 11;
        // Phrases may begin in lower case or with a no-break space, since their first character is
        // not required to be upper case.
        r.phraseCapital = false;
        // maxSentences stays 0, so only a Sentences sample's last character is checked against
        // ".!?"; its number of sentences is not counted.
        r.sentenceEnds = QStringLiteral(".!?");
        // The check compares against a plain blank only, so a line that begins with a no-break
        // space still passes.
        r.noLeadingBlank = true;
        // A write may stop inside a line only when the next write begins with "\r\n". For example,
        // the runs "abc" then "\r\ndef\r\n" pass. The last write has no next write, so it must
        // still end with "\r\n".
        r.runsEndLines = false;
        return r;
    }();
    return r;
}

} // namespace

class tst_accept_templates : public QObject {
    Q_OBJECT
private slots:
    // Each data tag is the topic and kinds, such as "Gift... S", and carries the row's index into
    // rows().
    void form_data() { addTemplateRows(rows()); }
    void form()
    {
        QFETCH(int, row);
        // All faults of one text are reported together, one per line, in a single failure message.
        verifyTemplateRow(rows().at(row), rules());
    }
    void writes();
    void routing();
};

// The Phrases text of "Job offer..." goes in as nine pieces at the caret,
// each ending with an empty line; every other text goes in whole.
void tst_accept_templates::writes()
{
    // Every row is tried with its first kind, which is its only kind in this table.
    for (const TemplateForm &row : rows()) {
        const TemplateText *t = TemplateCatalogue::find(row.topic, templateMode(row.kinds.at(0)));
        QVERIFY(t);
        // Only the "Job offer..." Phrases text is inserted in pieces; every other text must be
        // written whole.
        const bool pieces = row.topic == QLatin1String("Job offer...") && row.kinds == QLatin1String("P");
        QCOMPARE(t->write, pieces ? TemplateText::Write::Pieces : TemplateText::Write::Whole);
        // For the pieced text the count is fixed at nine here, independent of the row; for the
        // others it must equal the row's writes column.
        QCOMPARE(t->runs.size(), pieces ? 9 : row.writes);
        // The loop runs only for the pieced text. The last piece is skipped here, because
        // templateFaults already requires the text to end with "\r\n".
        for (int i = 0; pieces && i + 1 < t->runs.size(); ++i)
            QVERIFY(t->runs[i].endsWith(QLatin1String("\r\n\r\n")));
    }
}

void tst_accept_templates::routing()
{
    // The list is compared item by item with what find returns for each item's topic and kind.
    const QList<TemplateText> own = acceptTemplates();
    // 33 is the number of rows: eleven topics times three kinds.
    QCOMPARE(own.size(), 33);
    QSet<const TemplateText *> seen;
    for (const TemplateText &t : own) {
        // Each text serves exactly one kind, so the kinds list cannot be empty at first().
        QCOMPARE(t.kinds.size(), 1);
        const TemplateText *found = TemplateCatalogue::find(t.topic, t.kinds.first());
        QVERIFY(found);
        // The text content is compared, which ties each text returned by find to its own entry in
        // the list.
        QCOMPARE(found->text(), t.text());
        // Pointers are collected so that two topic and kind pairs leading to one text show up as a
        // size mismatch below.
        seen.insert(found);
    }
    // Equal sizes mean the 33 pairs found 33 distinct catalogue entries.
    QCOMPARE(int(seen.size()), own.size());

    // The node text alone decides, whole and exact.
    for (TemplateMode m : {TemplateMode::Letters, TemplateMode::Sentences, TemplateMode::Phrases}) {
        // The category name finds nothing in any of the three modes.
        QVERIFY(!TemplateCatalogue::find(QStringLiteral("Accept"), m));
        // A topic without its "..." finds nothing, even though "Honor" begins both "Honor..." and
        // "Honorary...".
        QVERIFY(!TemplateCatalogue::find(QStringLiteral("Honor"), m));
        // Matching is case-sensitive, so a lower-case topic finds nothing.
        QVERIFY(!TemplateCatalogue::find(QStringLiteral("job offer..."), m));
    }
    const TemplateText *honor = TemplateCatalogue::find(QStringLiteral("Honor..."), TemplateMode::Letters);
    const TemplateText *honorary = TemplateCatalogue::find(QStringLiteral("Honorary..."), TemplateMode::Letters);
    // If either text were missing, the form and routing checks above would already fail, so this
    // block only compares the two texts when both are present.
    if (honor && honorary) {
        QVERIFY(honor != honorary);
        // The heading line tells the two topics apart: "Honor..." must lead to the text headed
        // "Accept an honor".
        QVERIFY(honor->text().startsWith(QLatin1String("Accept an honor\r\n")));
    }
}

// The test needs no QApplication, since only texts and the catalogue are checked.
QTEST_APPLESS_MAIN(tst_accept_templates)
#include "tst_accept_templates.moc"
