#pragma once
#include <QByteArray>
#include <QString>

class QTextDocument;

// Plain-text files of the rich-text boxes: the form a file came in (its
// encoding, byte-order mark and line ends), so that saving an opened file
// keeps it, and the document's text as a file holds it.
namespace plaintext {

struct Form {
    enum Encoding {
        Default, // the program's own: Windows-1252, UTF-8 with a mark when that cannot hold the text
        Utf8,    // UTF-8 without a byte-order mark
        Utf8Bom,
        Utf16LE, // with its byte-order mark
        Utf16BE,
    };
    Encoding encoding = Default;
    QString lineEnd = QStringLiteral("\r\n");
    bool operator==(const Form &o) const { return encoding == o.encoding && lineEnd == o.lineEnd; }
};

// The form of a file's bytes, given the text TextCodec::decode read from
// them: a byte-order mark, else UTF-8 when the bytes are UTF-8 beyond plain
// ASCII, else the default; the first line end found (CR LF when there is
// none).
Form detect(const QByteArray &bytes, const QString &text);

// The text in that form. UTF-8 without a mark that would not read back the
// same (a text that starts with U+FEFF) gets the mark.
QByteArray encode(const QString &text, const Form &form);

// The document as plain text: paragraphs and line breaks end with lineEnd,
// pictures are left out, and a table gives one line per row with its cells
// separated by tabs (never the document's own cell marks).
QString documentText(const QTextDocument *doc, const QString &lineEnd);

} // namespace plaintext
