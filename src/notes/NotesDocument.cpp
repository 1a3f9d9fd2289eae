#include "notes/NotesDocument.h"

#include "core/ProtectedFiles.h"
#include "platform/Prompts.h"
#include "richtext/RtfExtras.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTextCursor>
#include <QTextDocument>

using platform::Prompts;

NotesDocument::NotesDocument(RichTextBox *editor, RichTextBox *viewer, QWidget *dialogParent,
                             QObject *parent)
    : QObject(parent), m_editor(editor), m_viewer(viewer), m_parent(dialogParent), m_text(editor->document())
{
    takeSnapshot();
    connect(m_text, &QTextDocument::contentsChange, this, &NotesDocument::onContentsChange);
    connect(m_editor, &RichTextBox::Change, this, &NotesDocument::onChange);
}

namespace {
// The document's characters in [from, to), one per position.
QString rawText(QTextDocument *doc, int from, int to)
{
    if (to <= from)
        return QString();
    QTextCursor c(doc);
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    return c.selectedText();
}
} // namespace

void NotesDocument::onContentsChange(int pos, int removed, int added)
{
    // Only the changed characters are looked at: a keystroke costs the size
    // of the change, whatever the size of the text.
    const int count = m_text->characterCount();
    const int oldLength = m_count - 1;
    if (pos < 0 || removed < 0 || added < 0 || m_count - removed + added != count || pos + removed > m_count) {
        // Figures that do not add up (a refill may report so): nothing is
        // taken as known any more.
        m_head = m_tail = 0;
        m_sameText = true;
        m_count = count;
        return;
    }
    if (removed == added && removed > 0) {
        // The same number of characters: a change of formatting when they
        // are the same characters. That is known only where they were the
        // snapshot's; elsewhere it counts as formatting, the safe side.
        const int end = pos + removed;
        int from = -1;
        if (end <= m_head)
            from = pos;
        else if (pos >= oldLength - m_tail && end <= oldLength)
            from = pos - oldLength + int(m_snapshot.size());
        m_sameText = from < 0
            || QStringView(m_snapshot).mid(from, removed) == rawText(m_text, pos, end);
    }
    m_head = qMin(m_head, pos);
    m_tail = qMin(m_tail, qMax(0, oldLength - (pos + removed)));
    m_count = count;
}

bool NotesDocument::textIsSnapshot()
{
    const int length = m_count - 1;
    if (length != m_snapshot.size())
        return false;
    if (m_head + m_tail >= length)
        return true;
    // What lies between the known ends is read a piece at a time, from the
    // front, up to its first difference: the known head grows with each
    // equal piece and is not read again.
    int piece = 64;
    while (m_head + m_tail < length) {
        const int n = qMin(piece, length - m_tail - m_head);
        const QString now = rawText(m_text, m_head, m_head + n);
        const QStringView was = QStringView(m_snapshot).mid(m_head, n);
        int same = 0;
        while (same < n && now.at(same) == was.at(same))
            ++same;
        m_head += same;
        if (same < n)
            return false;
        piece = qMin(piece * 2, 1 << 16);
    }
    // All of it is the snapshot's again.
    m_head = m_tail = length;
    return true;
}

void NotesDocument::setChanged(bool on)
{
    if (on == m_changed)
        return;
    m_changed = on;
    emit changedChanged(on);
}

void NotesDocument::onChange()
{
    // The same text after a change of the content: the change was formatting.
    if (m_sameText && m_text->isModified())
        m_formatted = true;
    m_sameText = false;
    refresh();
}

void NotesDocument::takeSnapshot()
{
    m_count = m_text->characterCount();
    m_snapshot = rawText(m_text, 0, m_count - 1);
    m_head = m_tail = int(m_snapshot.size());
    m_sameText = false;
    m_formatted = false;
    // The document's own flag goes back to false when undo returns to here.
    m_text->setModified(false);
    setChanged(false);
}

void NotesDocument::markFormatted()
{
    m_formatted = true;
    refresh();
}

void NotesDocument::refresh()
{
    if (!m_text->isModified()) {
        setChanged(false);
        return;
    }
    setChanged(m_formatted || !textIsSnapshot());
}

bool NotesDocument::askDiscard(bool okCancel)
{
    refresh();
    if (!m_changed)
        return true;
    const auto answer = Prompts::current().message(
        m_parent, QStringLiteral("Changes have been made. Continue?"), Prompts::Exclamation,
        okCancel ? Prompts::OkCancel : Prompts::YesNo, QStringLiteral("Save Changes"));
    return answer == (okCancel ? Prompts::Ok : Prompts::Yes);
}

bool NotesDocument::newDocument(const std::function<void()> &prepare)
{
    if (!askDiscard(false))
        return false;
    m_editor->setText(QString());
    if (prepare) {
        prepare();
        // Nothing of the new document's making to undo.
        m_editor->document()->clearUndoRedoStacks();
    }
    takeSnapshot();
    m_editorTitle = QStringLiteral("Untitled");
    m_path.clear();
    m_sourcePath.clear();
    m_lossAccepted = false;
    emit titlesChanged();
    return true;
}

bool NotesDocument::open()
{
    Prompts::FileRequest req;
    req.filter = QStringLiteral("RTF (*.rtf)|*.rtf|Text (*.txt)|*.txt|All Files (*.*)|*.*");
    const Prompts::FileAnswer a = Prompts::current().openFile(m_parent, req);
    if (!a.accepted || a.fileName.isEmpty())
        return false;
    return openFile(a.fileName);
}

bool NotesDocument::openFile(const QString &path)
{
    const QFileInfo fi(path);
    if (!fi.isFile()) {
        Prompts::current().message(m_parent, QStringLiteral("File not found!"), Prompts::Information);
        return false;
    }
    QString error;
    // The box keeps what it showed unless the whole file was read.
    if (!m_viewer->LoadFile(fi.absoluteFilePath(), fileTypeFor(path), &error)) {
        Prompts::current().message(
            m_parent,
            QStringLiteral("Can't open %1.\n%2").arg(QDir::toNativeSeparators(fi.absoluteFilePath()), error),
            Prompts::Exclamation);
        return false;
    }
    m_viewerPath = fi.absoluteFilePath();
    m_viewerTitle = fi.fileName();
    emit titlesChanged();
    return true;
}

bool NotesDocument::edit()
{
    if (!askDiscard(false))
        return false;
    m_editor->copyContentFrom(*m_viewer);
    // A plain-text file is saved again in the form it came in.
    m_editor->setTextForm(m_viewer->textForm());
    takeSnapshot();
    m_editorTitle = m_viewerTitle;
    // The editor now holds the viewer's file (none when the viewer is untitled).
    m_path = m_viewerPath;
    m_sourcePath = m_viewerPath;
    m_lossAccepted = false;
    emit titlesChanged();
    return true;
}

bool NotesDocument::saveAs()
{
    Prompts::FileRequest req;
    req.filter = QStringLiteral("Notes (*.rtf)|*.rtf|Text (*.txt)|*.txt");
    // Refuses the program's data files and asks before replacing a file.
    for (;;) {
        const QString path = ProtectedFiles::chooseSavePath(m_parent, req);
        if (path.isEmpty())
            return false;
        switch (askBeforeLoss(path)) {
        case Prompts::SaveAs:
            continue;
        case Prompts::SaveAnyway:
            return saveTo(path);
        default:
            return false;
        }
    }
}

Prompts::Button NotesDocument::askBeforeLoss(const QString &path)
{
    if (m_lossAccepted || m_sourcePath.isEmpty())
        return Prompts::SaveAnyway;
    const QFileInfo target(path), source(m_sourcePath);
    const bool same = target.exists() && source.exists()
        ? target.canonicalFilePath() == source.canonicalFilePath()
        : target.absoluteFilePath() == source.absoluteFilePath();
    const QString lost = rtf::describeDropped(rtf::documentExtras(m_text).dropped);
    if (!same || lost.isEmpty())
        return Prompts::SaveAnyway;
    const Prompts::Button answer = Prompts::current().message(
        m_parent,
        QStringLiteral("This document holds things Notes cannot keep: %1. Saving over it will lose them.").arg(lost),
        Prompts::Exclamation, Prompts::SaveAsAnywayCancel);
    if (answer == Prompts::SaveAnyway)
        m_lossAccepted = true;
    return answer == Prompts::SaveAs || answer == Prompts::SaveAnyway ? answer : Prompts::Cancel;
}

bool NotesDocument::saveTo(const QString &path)
{
    const QFileInfo fi(path);
    const RichTextBox::FileType type = fileTypeFor(path);
    QString error;
    if (!m_editor->SaveFile(fi.absoluteFilePath(), type, &error)) {
        // The old file is whole and the note still counts as unsaved.
        Prompts::current().message(
            m_parent,
            QStringLiteral("The note was not saved to %1.\n%2").arg(QDir::toNativeSeparators(fi.absoluteFilePath()), error),
            Prompts::Critical);
        refresh();
        return false;
    }
    platform::tellUnconfirmedSave(m_parent, fi.absoluteFilePath(), error);
    if (type == RichTextBox::TextFile) {
        // Show what was saved: the plain text, without formatting. A failed
        // read-back leaves the editor as it was.
        QTextCursor plain = m_editor->textCursor();
        plain.clearSelection();
        plain.setCharFormat(QTextCharFormat());
        m_editor->setTextCursor(plain);
        m_editor->LoadFile(fi.absoluteFilePath(), RichTextBox::TextFile);
    }
    m_path = fi.absoluteFilePath();
    m_editorTitle = fi.fileName();
    takeSnapshot();
    emit titlesChanged();
    return true;
}
