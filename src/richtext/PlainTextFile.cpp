/*
 * Turns a file's bytes into a remembered form and turns a box's lines back into bytes that keep
 * that form. detect reads the encoding from a byte-order mark or the byte count, and the first
 * line end. rememberRead stores the bytes, the box's lines and, when they match the file's own
 * split, each line's end. save and joinLines use that record so unchanged lines keep their file
 * line ends. frameLines walks the document's frames and tables to give the lines a plain-text file
 * holds.
 */
#include "richtext/PlainTextFile.h"

#include "platform/TextFile.h"

#include <QStringEncoder>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace plaintext {

namespace {
// A text's lines as a box makes them (CR LF, CR, LF and a paragraph
// separator each end one) and the end of each.
void splitLines(const QString &text, QStringList *lines, QStringList *ends)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n') && c != QChar::ParagraphSeparator)
            continue;
        lines->append(text.mid(start, i - start));
        // A CR directly followed by LF is a single two-character end, so "a\r\nb" gives lines "a"
        // and "b" and the one end "\r\n"; lines always number one more than ends, and an empty
        // text gives one empty line.
        const qsizetype endLength = c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n') ? 2 : 1;
        ends->append(text.mid(i, endLength));
        i += endLength - 1;
        start = i + 1;
    }
    lines->append(text.mid(start));
}
} // namespace

void rememberRead(Form *form, const QByteArray &bytes, const QString &text, const QStringList &shownLines)
{
    form->readBytes = bytes;
    form->readLines = shownLines;
    form->readEnds.clear();
    QStringList lines, ends;
    splitLines(text, &lines, &ends);
    // A mismatch leaves readEnds empty, so joinLines gives every line the form's line end.
    if (lines.size() != shownLines.size())
        return;
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines.at(i) != shownLines.at(i))
            return;
    form->readEnds = ends;
}

QByteArray save(const QStringList &lines, const Form &form)
{
    // readBytes is null where nothing was read, so other content always goes through encode.
    if (!form.readBytes.isNull() && lines == form.readLines)
        return form.readBytes;
    return encode(joinLines(lines, form), form);
}

QString joinLines(const QStringList &lines, const Form &form)
{
    const QStringList &old = form.readLines;
    // Holds only after rememberRead matched the lines, which stores exactly one end fewer than
    // lines.
    const bool ownEnds = !old.isEmpty() && form.readEnds.size() == old.size() - 1;
    const qsizetype n = lines.size(), m = old.size();
    // The lines kept from the file: those before the first change and
    // those after the last.
    qsizetype before = 0, after = 0;
    if (ownEnds) {
        while (before < n && before < m && lines.at(before) == old.at(before))
            ++before;
        // The suffix is bounded by what the prefix left on both sides, so the two never overlap:
        // old a,b,c and new a,X,c give before 1 and after 1.
        while (after < n - before && after < m - before && lines.at(n - 1 - after) == old.at(m - 1 - after))
            ++after;
    }
    QString text;
    for (qsizetype i = 0; i < n; ++i) {
        const bool kept = i < before || i >= n - after;
        // A kept line matched the file's own split, so any U+2028 in it was in the file and is
        // written back unchanged.
        if (kept) {
            text += lines.at(i);
        } else {
            QString line = lines.at(i);
            line.replace(QChar::LineSeparator, form.lineEnd);
            text += line;
        }
        if (i == n - 1)
            break;
        // Old a,b,c with ends e0,e1 and new a,X,c give "a" e0 "X" lineEnd "c"; i-(n-m) picks the
        // old end the same distance from the last line.
        if (i < before && i < m - 1)
            text += form.readEnds.at(i);
        else if (i >= n - after)
            text += form.readEnds.at(i - (n - m));
        else
            text += form.lineEnd;
    }
    return text;
}

Form detect(const QByteArray &bytes, const QString &text)
{
    Form f;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        f.encoding = Form::Utf8Bom;
    } else if (bytes.startsWith("\xFF\xFE")) {
        f.encoding = Form::Utf16LE;
    } else if (bytes.startsWith("\xFE\xFF")) {
        f.encoding = Form::Utf16BE;
    } else if (text.size() < bytes.size() || (text.size() == bytes.size() && platform::TextCodec::isAscii(bytes))) {
        // Read as Windows-1252 every byte is a character; only UTF-8
        // beyond ASCII gives fewer characters than bytes.
        f.encoding = Form::Utf8;
    }
    // The first CR or LF decides; a text with neither keeps the default CR LF.
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('\r')) {
            f.lineEnd = i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n') ? QStringLiteral("\r\n")
                                                                                  : QStringLiteral("\r");
            break;
        }
        if (text.at(i) == QLatin1Char('\n')) {
            f.lineEnd = QStringLiteral("\n");
            break;
        }
    }
    return f;
}

QByteArray encode(const QString &text, const Form &form)
{
    switch (form.encoding) {
    case Form::Default:
        return platform::TextCodec::encode(text);
    case Form::Utf8: {
        const QByteArray bytes = text.toUtf8();
        // Bytes that would not decode back to the same text, such as a text starting with U+FEFF,
        // get the mark.
        if (platform::TextCodec::decode(bytes) == text)
            return bytes;
        return QByteArray("\xEF\xBB\xBF") + bytes;
    }
    case Form::Utf8Bom:
        return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    case Form::Utf16LE:
    case Form::Utf16BE: {
        QStringEncoder enc(form.encoding == Form::Utf16LE ? QStringEncoder::Utf16LE : QStringEncoder::Utf16BE);
        return QByteArray(form.encoding == Form::Utf16LE ? "\xFF\xFE" : "\xFE\xFF") + QByteArray(enc.encode(text));
    }
    }
    // Reached only for a value outside the enum.
    return platform::TextCodec::encode(text);
}

namespace {

QString blockText(const QTextBlock &b)
{
    QString t = b.text();
    // Pictures leave no character in the text.
    t.remove(QChar::ObjectReplacementCharacter);
    return t;
}

void frameLines(const QTextFrame *frame, QStringList *lines);

// A cell stays on its row: its paragraphs are joined by blanks.
QString cellText(const QTextTableCell &cell)
{
    QStringList parts;
    for (auto it = cell.begin(); !it.atEnd(); ++it) {
        if (const QTextFrame *f = it.currentFrame())
            frameLines(f, &parts);
        else
            parts << blockText(it.currentBlock());
    }
    QString t = parts.join(QLatin1Char(' '));
    t.replace(QChar::LineSeparator, QLatin1Char(' '));
    return t;
}

void frameLines(const QTextFrame *frame, QStringList *lines)
{
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        const QTextFrame *child = it.currentFrame();
        if (!child) {
            *lines << blockText(it.currentBlock());
            continue;
        }
        const auto *table = qobject_cast<const QTextTable *>(child);
        if (!table) {
            frameLines(child, lines);
            continue;
        }
        // Each row becomes one line with its cells separated by tabs, nested frames in a cell
        // joined by blanks.
        for (int r = 0; r < table->rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < table->columns(); ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                // A merged cell gives its text once; the places it covers
                // stay empty so the columns keep their order.
                cells << (cell.row() == r && cell.column() == c ? cellText(cell) : QString());
            }
            *lines << cells.join(QLatin1Char('\t'));
        }
    }
}

} // namespace

QString documentText(const QTextDocument *doc, const QString &lineEnd)
{
    QString t = documentLines(doc).join(lineEnd);
    // Line breaks within a paragraph end with lineEnd too.
    t.replace(QChar::LineSeparator, lineEnd);
    return t;
}

QStringList documentLines(const QTextDocument *doc)
{
    QStringList lines;
    frameLines(doc->rootFrame(), &lines);
    return lines;
}

} // namespace plaintext
