/*
 * Keeps a DocumentExtras value on a QTextDocument as a dynamic property, and turns the page
 * control words it holds into PageSetup values. pageSetupOf takes each setting from the section's
 * words first, then the document's, then a default. sectionWordsOf reads a section's words back
 * from the text stored on a paragraph's block format. sectionPages uses that text to list where
 * each section with its own page begins. pageWordsText writes words back as RTF, and
 * describeDropped turns the drop counts into a phrase.
 */
#include "richtext/RtfExtras.h"

#include "richtext/RtfReader.h"

#include <QSet>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QVariant>

namespace rtf {
namespace {
const char kProperty[] = "malvorinRtfExtras";

// Linear search where the first pair with the name wins, so with a duplicate name the earlier
// value is used; `otherwise` is returned when the name is absent.
int wordValue(const QList<QPair<QByteArray, int>> &words, const char *name, int otherwise)
{
    for (const auto &w : words)
        if (w.first == name)
            return w.second;
    return otherwise;
}
} // namespace

void DocumentExtras::drop(const QString &kind, int count)
{
    // Counts are merged by kind and keep the order in which each kind was first met; drop("table")
    // twice leaves one ("table", 2).
    for (auto &d : dropped) {
        if (d.first == kind) {
            d.second += count;
            return;
        }
    }
    dropped.append({kind, count});
}

DocumentExtras documentExtras(const QTextDocument *doc)
{
    if (!doc)
        return DocumentExtras();
    // An unset property gives an invalid QVariant, whose value<DocumentExtras>() is a default,
    // empty DocumentExtras.
    return doc->property(kProperty).value<DocumentExtras>();
}

void setDocumentExtras(QTextDocument *doc, const DocumentExtras &extras)
{
    if (!doc)
        return;
    // Empty extras remove the property instead of storing an empty value, so documentExtras then
    // returns a default value.
    if (extras.isEmpty())
        clearDocumentExtras(doc);
    else
        doc->setProperty(kProperty, QVariant::fromValue(extras));
}

void clearDocumentExtras(QTextDocument *doc)
{
    // Setting an invalid QVariant removes a dynamic property; the check skips that call when no
    // property is set.
    if (doc && doc->property(kProperty).isValid())
        doc->setProperty(kProperty, QVariant());
}

PageSetup pageSetup(const QTextDocument *doc)
{
    const DocumentExtras x = documentExtras(doc);
    return pageSetupOf(x.documentPage, x.sectionPage);
}

PageSetup pageSetupOf(const PageWords &d, const PageWords &s)
{
    // Example: a section pgwsxn of 12240 wins over the document's paperw; with neither present,
    // `otherwise` is used.
    auto value = [&](const char *section, const char *document, int otherwise) {
        return wordValue(s, section, wordValue(d, document, otherwise));
    };
    PageSetup p;
    p.width = value("pgwsxn", "paperw", 0);
    p.height = value("pghsxn", "paperh", 0);
    // Landscape is either flagged or inferred from the size: 15840 by 12240 counts as landscape
    // even without the switch.
    p.landscape = value("lndscpsxn", "landscape", 0) != 0 || (p.hasSize() && p.width > p.height);
    p.left = value("marglsxn", "margl", -1);
    p.right = value("margrsxn", "margr", -1);
    p.top = value("margtsxn", "margt", -1);
    p.bottom = value("margbsxn", "margb", -1);
    // Margins the document does not name are the RTF defaults.
    if (p.left >= 0 || p.right >= 0 || p.top >= 0 || p.bottom >= 0) {
        if (p.left < 0) p.left = 1800;
        if (p.right < 0) p.right = 1800;
        if (p.top < 0) p.top = 1440;
        if (p.bottom < 0) p.bottom = 1440;
    }
    return p;
}

// Words that are switches: written without a number.
static bool switchWord(const QByteArray &w)
{
    return w == "landscape" || w == "facingp" || w == "lndscpsxn" || w == "titlepg";
}

QByteArray pageWordsText(const PageWords &words)
{
    QByteArray out;
    for (const auto &w : words) {
        out += '\\' + w.first;
        // {("pgwsxn", 12240), ("lndscpsxn", 1)} gives "\pgwsxn12240\lndscpsxn".
        if (!switchWord(w.first))
            out += QByteArray::number(w.second);
    }
    return out;
}

PageWords sectionWordsOf(const QByteArray &text)
{
    static const QSet<QByteArray> known = {"pgwsxn", "pghsxn", "marglsxn", "margrsxn", "margtsxn", "margbsxn",
                                           "lndscpsxn", "headery", "footery", "titlepg", "guttersxn"};
    PageWords out;
    qsizetype i = 0;
    const qsizetype n = text.size();
    // Reading stops once as many words are kept as there are known names (11), which bounds the
    // output for long text.
    while (i < n && out.size() < known.size()) {
        if (text[i] != '\\') {
            ++i;
            continue;
        }
        qsizetype e = ++i;
        while (e < n && text[e] >= 'a' && text[e] <= 'z' && e - i < 16)
            ++e;
        const QByteArray word = text.mid(i, e - i);
        // A word with no number, such as a switch, counts as 1.
        qint64 v = 1;
        if (e < n && (text[e] == '-' || (text[e] >= '0' && text[e] <= '9'))) {
            qsizetype d = e + (text[e] == '-' ? 1 : 0);
            v = 0;
            // At most 10 characters are read, the sign included, into a 64-bit value, so the sum
            // cannot overflow.
            for (; d < n && text[d] >= '0' && text[d] <= '9' && d - e < 10; ++d)
                v = v * 10 + (text[d] - '0');
            if (text[e] == '-')
                v = -v;
            e = d;
        }
        if (known.contains(word))
            out.append({word, int(qBound<qint64>(0, v, qint64(169344)))});
        i = e;
    }
    return out;
}

QList<SectionPage> sectionPages(const QTextDocument *doc)
{
    QList<SectionPage> out;
    if (!doc)
        return out;
    const DocumentExtras x = documentExtras(doc);
    // The first entry is always at position 0, with the document's first section page.
    out.append({0, pageSetupOf(x.documentPage, x.sectionPage)});
    // A section's first paragraph has the property (a table's cells are
    // not where one begins).
    for (auto it = doc->rootFrame()->begin(); !it.atEnd(); ++it) {
        const QTextBlock b = it.currentBlock();
        // Position 0 is skipped because the first entry already covers it.
        if (!b.isValid() || !b.blockFormat().hasProperty(SectionPageProperty) || b.position() == 0)
            continue;
        const PageWords words = sectionWordsOf(b.blockFormat().property(SectionPageProperty).toByteArray());
        // Each later section's words are laid over the document's words, not over the first
        // section's.
        out.append({b.position(), pageSetupOf(x.documentPage, words)});
    }
    return out;
}

QString describeDropped(const QList<QPair<QString, int>> &dropped)
{
    QStringList parts;
    for (const auto &d : dropped) {
        // ("headers and footers", 1), ("table", 2) gives "headers and footers, 2 tables". Other
        // kinds are pluralised by adding "s".
        if (d.first == QLatin1String("headers and footers"))
            parts.append(d.first);
        else if (d.second == 1)
            parts.append(QStringLiteral("1 ") + d.first);
        else
            parts.append(QString::number(d.second) + QLatin1Char(' ') + d.first + QLatin1Char('s'));
    }
    return parts.join(QStringLiteral(", "));
}

} // namespace rtf
