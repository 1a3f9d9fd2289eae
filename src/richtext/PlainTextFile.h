#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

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
    QString lineEnd = QStringLiteral("\r\n"); // for lines the file did not have
    // The file as it was read (none for other content): its bytes, its
    // lines as the box shows them, and the end each of those lines had
    // in the file (one fewer than the lines; none when they could not be
    // matched to the box's lines).
    QByteArray readBytes;
    QStringList readLines;
    QStringList readEnds;
    bool operator==(const Form &o) const { return encoding == o.encoding && lineEnd == o.lineEnd; }
};

// The form of a file's bytes, given the text TextCodec::decode read from
// them: a byte-order mark, else UTF-8 when the bytes are UTF-8 or plain
// ASCII (the form a text file has on this system), else the default
// (Windows-1252); the first line end found (CR LF when there is none).
Form detect(const QByteArray &bytes, const QString &text);

// Keeps in the form what a file held: its bytes, the text they decoded to
// and the lines the box made of it (documentLines right after loading).
void rememberRead(Form *form, const QByteArray &bytes, const QString &text, const QStringList &shownLines);

// The file's bytes for a box's lines. Lines just as they were read give
// the bytes that were read, whatever they held (mixed line ends, a stray
// byte, an odd last byte). Otherwise the lines kept from the file before
// and after the changed ones keep their own line ends, and the rest get
// the form's line end, in the form's encoding.
QByteArray save(const QStringList &lines, const Form &form);
// The text of such lines before it is encoded: the file's own line ends
// where the lines are kept from it, the form's line end elsewhere (also
// for a line break within a paragraph).
QString joinLines(const QStringList &lines, const Form &form);

// The text in that form. UTF-8 without a mark that would not read back the
// same (a text that starts with U+FEFF) gets the mark.
QByteArray encode(const QString &text, const Form &form);

// The document as plain text: paragraphs and line breaks end with lineEnd,
// pictures are left out, and a table gives one line per row with its cells
// separated by tabs (never the document's own cell marks).
QString documentText(const QTextDocument *doc, const QString &lineEnd);
// The same as lines, with a line break within a paragraph (U+2028) kept.
QStringList documentLines(const QTextDocument *doc);

} // namespace plaintext
