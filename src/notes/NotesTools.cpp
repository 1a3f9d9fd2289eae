/*
 * Implements the Notes helpers that need no window, plus NotesDocument's file-type rule: the date
 * and insert text, the mail hand-off with its checks, and the word-wrap mapping.
 */
#include "notes/NotesCommands.h"
#include "notes/NotesDocument.h"

#include "platform/Prompts.h"
#include "platform/Shell.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPointer>

using platform::Prompts;

QString NotesDateText(const QDate &date)
{
    // QLocale() is the default locale, so the day and month names follow the user's language; "dd"
    // always gives two digits.
    return QLocale().toString(date, QStringLiteral("dddd, MMMM dd, yyyy"));
}

QString NotesInsertText(int kad, const QDate &date, const QString &timeText)
{
    switch (kad) {
    case 1: return NotesDateText(date);
    case 2: return timeText;
    case 3: return NotesDateText(date) + QStringLiteral(" / ") + timeText;
    default: return QString();
    }
}

bool SendNoteByMail(const QString &editorTitle, const QString &documentPath, QWidget *parent)
{
    // Only the first eight characters are compared, upper-cased, so "untitled" and "Untitled 2"
    // both count as unsaved.
    if (editorTitle.left(8).toUpper() == QLatin1String("UNTITLED") || documentPath.isEmpty()) {
        Prompts::current().message(parent, QStringLiteral("Save document before you proceed."),
                                   Prompts::Exclamation, Prompts::OkOnly, QStringLiteral("Send Email"));
        return false;
    }
    const QFileInfo fi(documentPath);
    if (!fi.isFile()) {
        Prompts::current().message(
            parent, QStringLiteral("The file %1 was not found.").arg(QDir::toNativeSeparators(fi.absoluteFilePath())),
            Prompts::Critical);
        return false;
    }
    // A client that fails later (none set up, a refused message) is shown
    // as it reports it, like one that cannot be started.
    const QPointer<QWidget> owner(parent);
    const auto failed = [owner](const QString &description) {
        Prompts::current().message(owner, description, Prompts::Critical);
    };
    // False here means the client never started; failures it reports later arrive through
    // `failed`.
    if (!platform::Shell::current().mailAttachment(fi.absoluteFilePath(), failed)) {
        Prompts::current().message(parent, QStringLiteral("The mail program could not be started."),
                                   Prompts::Critical);
        return false;
    }
    return true;
}

RichTextBox::WrapMode WrapModeFor(int mode)
{
    // Any mode other than 0 wraps; 2, for example, gives WrapWindow.
    return mode == 0 ? RichTextBox::WrapNone : RichTextBox::WrapWindow;
}

// Here rather than with the document, so the rule needs no rich-text box.
RichTextBox::FileType NotesDocument::fileTypeFor(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    // "note.rtf" ends in "f" and gives RtfFile, while "note.txt" gives TextFile. A path ending in
    // a separator has an empty name and also gives TextFile.
    return (!name.isEmpty() && name.back().toUpper() == QLatin1Char('F')) ? RichTextBox::RtfFile
                                                                          : RichTextBox::TextFile;
}
