/*
 * Builds the letter-template catalogue: a fixed set of categories, the topics under each, and the
 * template texts, each built once on first use and returned by reference. templateText turns a raw
 * multi-line source into CRLF-joined runs split at "~~~" lines. nodes flattens categories and
 * topics into one parent-keyed list, and find picks the first text matching a topic and mode.
 */
#include "letters/TemplateCatalogue.h"

TemplateText templateText(const QString &topic, const QList<TemplateMode> &kinds, const char *source,
                          TemplateText::Write write)
{
    QString body = QString::fromUtf8(source);
    // Only one leading LF is dropped, so a source literal may start on the line after its opening
    // quote.
    if (body.startsWith(QLatin1Char('\n')))
        body.remove(0, 1);
    TemplateText t;
    t.topic = topic;
    t.kinds = kinds;
    t.write = write;
    QString run;
    const QStringList lines = body.split(QLatin1Char('\n'));
    // The last element follows the final LF and is empty for a text ending
    // in a line end.
    for (int i = 0; i < lines.size(); ++i) {
        const bool last = i == lines.size() - 1;
        // A "~~~" line closes the current run and is not kept; as the final line it stays ordinary
        // text. Example: "\nA\n~~~\nB\n" gives lines A, ~~~, B and an empty last one, so the runs
        // are "A\r\n" and "B\r\n".
        if (lines[i] == QLatin1String("~~~") && !last) {
            t.runs.append(run);
            run.clear();
            continue;
        }
        run += lines[i];
        // Every line but the last gets CRLF, so a trailing LF in the source becomes a trailing
        // CRLF in the last run.
        if (!last)
            run += QLatin1String("\r\n");
    }
    // The final run is always appended, even when empty, so "X\n~~~\n" yields the runs "X\r\n" and
    // "".
    t.runs.append(run);
    return t;
}

namespace TemplateCatalogue {

const QList<TemplateCategory> &categories()
{
    static const QList<TemplateCategory> list = {
        {QStringLiteral("cvor0"), QStringLiteral("Cover Letter")},
        {QStringLiteral("cvor1"), QStringLiteral("Accept")},
        {QStringLiteral("cvor2"), QStringLiteral("Announce")},
        {QStringLiteral("cvor3"), QStringLiteral("Thank")},
        {QStringLiteral("cvor4"), QStringLiteral("Compliment")},
        {QStringLiteral("cvor5"), QStringLiteral("Misc")},
    };
    return list;
}

const QList<TemplateTopic> &topics()
{
    static const QList<TemplateTopic> list = [] {
        // Each row holds a category key at index 0 and up to eleven topics; unused slots are null
        // from aggregate initialisation, and the loop stops at the first one.
        const char *const tree[][12] = {
            {"cvor0", "Outline", "Example 1", "Example 2"},
            {"cvor1", "Appreciation...", "Business appointment...", "Event...", "Formal invitation...",
             "Gift...", "Honorary...", "Honor...", "Informal invitation...", "Job offer...",
             "Resignation...", "To perform..."},
            {"cvor2", "New business...", "New partner...", "New salesperson...", "Winner..."},
            {"cvor3", "Advice...", "Business...", "Doctor...", "Job...", "Religious...", "Someone...",
             "Volunteer..."},
            {"cvor4", "Chairperson or planner...", "Employee's family...", "Product or service...",
             "Salesperson or staff...", "Speaker..."},
            {"cvor5", "Write a letter of encouragement", "Write a letter to accompany a gift",
             "Write a recommendatin", "Enquiries-Information", "Responding to Enquiries", "Orders",
             "Sales Letters", "Account Terms and Conditions", "Claim Letters",
             "Claim Adjustment Letters"},
        };
        QList<TemplateTopic> out;
        for (const auto &row : tree)
            for (int i = 1; i < 12 && row[i]; ++i)
                out.append({QString::fromLatin1(row[i]), QString::fromLatin1(row[0])});
        return out;
    }();
    return list;
}

const QList<TemplateText> &texts()
{
    static const QList<TemplateText> list = [] {
        QList<TemplateText> all;
        // This order sets the search order for find, which returns the first match.
        all += coverLetterTemplates();
        all += acceptTemplates();
        all += announceTemplates();
        all += thankTemplates();
        all += complimentTemplates();
        all += miscTemplates();
        return all;
    }();
    return list;
}

const TemplateText *find(const QString &nodeText, TemplateMode mode) { return find(texts(), nodeText, mode); }

// Returns a pointer into list, valid only while that list is unchanged; null when no topic matches
// or none offers mode.
const TemplateText *find(const QList<TemplateText> &list, const QString &nodeText, TemplateMode mode)
{
    // Whole text, case and all: "Honor..." never finds "Honorary...".
    for (const TemplateText &t : list)
        if (t.topic == nodeText && t.kinds.contains(mode))
            return &t;
    return nullptr;
}

const QList<TemplateNode> &nodes()
{
    static const QList<TemplateNode> list = [] {
        QList<TemplateNode> out;
        for (const TemplateCategory &c : categories()) {
            // A category node carries its key and an empty parent; each topic node follows its
            // category directly, with an empty key and the category key as parent.
            out.append({c.key, QString(), c.text, c.image});
            for (const TemplateTopic &t : topics())
                if (t.parentKey == c.key)
                    out.append({QString(), t.parentKey, t.text, t.image});
        }
        return out;
    }();
    return list;
}

} // namespace TemplateCatalogue
