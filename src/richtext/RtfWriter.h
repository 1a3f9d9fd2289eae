#pragma once
#include <QByteArray>
#include <QFont>

class QTextDocument;

namespace rtf {

// Writes characters [from, to) of `doc` (to -1: the end) as a whole RTF
// document. Paragraph marks go between paragraphs, so reading the result
// back and writing it again gives the same bytes. `defaultFont` stands in
// for text that carries no font of its own.
QByteArray write(const QTextDocument *doc, const QFont &defaultFont, int from = 0, int to = -1);

} // namespace rtf
