#include "richtext/RtfExtras.h"

#include <QStringList>
#include <QTextDocument>
#include <QVariant>

namespace rtf {
namespace {
const char kProperty[] = "malvorinRtfExtras";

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
    return doc->property(kProperty).value<DocumentExtras>();
}

void setDocumentExtras(QTextDocument *doc, const DocumentExtras &extras)
{
    if (!doc)
        return;
    if (extras.isEmpty())
        clearDocumentExtras(doc);
    else
        doc->setProperty(kProperty, QVariant::fromValue(extras));
}

void clearDocumentExtras(QTextDocument *doc)
{
    if (doc && doc->property(kProperty).isValid())
        doc->setProperty(kProperty, QVariant());
}

PageSetup pageSetup(const QTextDocument *doc)
{
    const DocumentExtras x = documentExtras(doc);
    const auto &d = x.documentPage;
    const auto &s = x.sectionPage;
    auto value = [&](const char *section, const char *document, int otherwise) {
        return wordValue(s, section, wordValue(d, document, otherwise));
    };
    PageSetup p;
    p.width = value("pgwsxn", "paperw", 0);
    p.height = value("pghsxn", "paperh", 0);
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

QString describeDropped(const QList<QPair<QString, int>> &dropped)
{
    QStringList parts;
    for (const auto &d : dropped) {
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
