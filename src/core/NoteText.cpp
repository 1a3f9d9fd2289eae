/*
 * Moves text between a QTextEdit and the program's "\r\n" line ends, and fills a box with a single
 * bold or normal coloured run of text.
 */
#include "core/NoteText.h"

#include <QTextCharFormat>
#include <QTextCursor>

namespace NoteText {

QString plainText(const QTextEdit *box)
{
    QString t = box->toPlainText();
    // Folding "\r\n" to "\n" first keeps an existing "\r\n" from becoming "\r\r\n" in the next
    // replace.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t;
}

void setFormattedText(QTextEdit *box, const QString &text, const QColor &color, bool bold)
{
    box->clear();
    QTextCharFormat f;
    f.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    f.setForeground(color);
    QTextCursor c(box->document());
    c.setCharFormat(f);
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    c.insertText(t, f);
    box->setTextCursor(c);
}

} // namespace NoteText
