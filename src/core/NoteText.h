#pragma once
#include <QColor>
#include <QString>
#include <QTextEdit>

// The text boxes of the alarm dialog, stickers and note windows. They need
// plain text in and out and the insertion format, which any QTextEdit gives.
using NoteTextBox = QTextEdit;

namespace NoteText {
// Plain text with "\r\n" line ends, as the program writes it to files.
QString plainText(const QTextEdit *box);
// Replaces the content with `text` written in bold and `color`.
void setFormattedText(QTextEdit *box, const QString &text, const QColor &color, bool bold = true);
} // namespace NoteText
