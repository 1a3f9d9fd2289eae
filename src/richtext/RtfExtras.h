#pragma once
#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QList>
#include <QMetaType>
#include <QString>

class QTextDocument;

namespace rtf {

// What an RTF document held besides its text, kept on the QTextDocument it
// was read into (as a property), so that printing uses its page and a save
// writes its page and its headers and footers back.
struct DocumentExtras {
    // Page words as they came (twips), without their backslash: the
    // document's (paperw, paperh, margl, margr, margt, margb, landscape) and
    // the first section's (pgwsxn, marglsxn, ..., lndscpsxn, headery,
    // footery, titlepg).
    QList<QPair<QByteArray, int>> documentPage;
    QList<QPair<QByteArray, int>> sectionPage;
    // The first section's header and footer groups, byte for byte, and the
    // fonts and colours of the file they name (by the file's numbers), so
    // the writer can number them in its own tables.
    QByteArray headersFooters;
    QHash<int, QString> fonts;
    QHash<int, QColor> colors;
    // What the reader could not keep, in the order first met: a plain kind
    // ("headers and footers", "table") and how many.
    QList<QPair<QString, int>> dropped;

    bool isEmpty() const
    {
        return documentPage.isEmpty() && sectionPage.isEmpty() && headersFooters.isEmpty() && dropped.isEmpty();
    }
    void drop(const QString &kind, int count = 1);
};

// The page a document asks for, in twips; an empty size when it names none.
struct PageSetup {
    int width = 0, height = 0;
    bool landscape = false;
    int left = -1, right = -1, top = -1, bottom = -1; // -1: not given
    bool hasSize() const { return width > 0 && height > 0; }
    bool hasMargins() const { return left >= 0 && right >= 0 && top >= 0 && bottom >= 0; }
    bool operator==(const PageSetup &o) const
    {
        return width == o.width && height == o.height && landscape == o.landscape && left == o.left
            && right == o.right && top == o.top && bottom == o.bottom;
    }
    bool operator!=(const PageSetup &o) const { return !(*this == o); }
};

using PageWords = QList<QPair<QByteArray, int>>;

DocumentExtras documentExtras(const QTextDocument *doc);
void setDocumentExtras(QTextDocument *doc, const DocumentExtras &extras);
void clearDocumentExtras(QTextDocument *doc);
// The section's words over the document's.
PageSetup pageSetup(const QTextDocument *doc);
PageSetup pageSetupOf(const PageWords &document, const PageWords &section);

// Page words as RTF writes them ("\\pgwsxn12240\\lndscpsxn"), and back (a
// section's page words only; anything else is left out).
QByteArray pageWordsText(const PageWords &words);
PageWords sectionWordsOf(const QByteArray &text);

// Where a section with a page of its own begins (a paragraph of the
// document's own text, outside tables) and that page; the first is the
// document's first section, at 0. Only the first when no later section has
// a page of its own.
struct SectionPage {
    int position = 0;
    PageSetup page;
};
QList<SectionPage> sectionPages(const QTextDocument *doc);

// "headers and footers, 2 tables": what `dropped` names, for a question.
QString describeDropped(const QList<QPair<QString, int>> &dropped);

} // namespace rtf

Q_DECLARE_METATYPE(rtf::DocumentExtras)
