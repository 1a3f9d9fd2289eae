#pragma once
// What the rich-text benchmarks hold the program against: a plain QTextEdit
// given the same document, read by our reader into a document of its own
// and set as a whole, so Qt lays it out lazily. It lays out for the view as
// a QTextEdit's own document does: setDocument() leaves a new document's
// layout without the view as its paint device, which spares it asking the
// widget for its resolution (some 15% of a keystroke in a long text), a
// cost no QTextEdit showing its own document escapes.
#include "richtext/RtfReader.h"

#include <QAbstractTextDocumentLayout>
#include <QByteArray>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace bench {

inline void setReferenceDocument(QTextEdit *edit, const QByteArray &rtf)
{
    auto *doc = new QTextDocument(edit);
    doc->setDefaultFont(edit->font());
    doc->setUndoRedoEnabled(false);
    QTextCursor c(doc);
    rtf::read(rtf, c);
    doc->setUndoRedoEnabled(true);
    doc->documentLayout()->setPaintDevice(edit->viewport());
    edit->setDocument(doc);
}

// Increase Indent as Qt would do it: every paragraph's left indent one step
// (454 twips) further, in one edit block.
inline void referenceIndent(QTextDocument *doc)
{
    QTextCursor c(doc);
    c.beginEditBlock();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        QTextBlockFormat f = b.blockFormat();
        f.setLeftMargin(f.leftMargin() + 454 / 15.0);
        QTextCursor(b).setBlockFormat(f);
    }
    c.endEditBlock();
}

} // namespace bench
