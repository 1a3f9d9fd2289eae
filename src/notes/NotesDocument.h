#pragma once
#include "platform/Prompts.h"
#include "richtext/RichTextBox.h"

#include <QObject>
#include <QString>
#include <functional>

class QTextDocument;
class QWidget;

// The Notes window's document: the editor page that is written and saved,
// the viewer page that files are opened into, their titles and paths, and
// whether the editor holds changes that were not saved. No widgets of its
// own: the window hands it its two rich-text boxes.
class NotesDocument : public QObject {
    Q_OBJECT
public:
    NotesDocument(RichTextBox *editor, RichTextBox *viewer, QWidget *dialogParent,
                  QObject *parent = nullptr);

    // The last letter of the file's name decides: "F" (any case) is RTF,
    // anything else plain text.
    static RichTextBox::FileType fileTypeFor(const QString &path);

    bool changed() const { return m_changed; }
    QString editorTitle() const { return m_editorTitle; }
    QString viewerTitle() const { return m_viewerTitle; }
    // The file the editor's document was last saved to or taken over from.
    QString documentPath() const { return m_path; }
    // The file shown in the viewer.
    QString viewerPath() const { return m_viewerPath; }

    // "Changes have been made. Continue?" when there are unsaved changes.
    // Yes/No (New, Edit) or OK/Cancel (Close); true to go on.
    bool askDiscard(bool okCancel);

    // The toolbar commands.
    // Empties the editor; `prepare` then gives the empty document its
    // starting format, which counts as unchanged.
    bool newDocument(const std::function<void()> &prepare = {});
    bool open();                          // open dialog, into the viewer
    bool openFile(const QString &path);   // into the viewer
    bool edit();                          // viewer into editor
    bool saveAs();                        // save dialog, then saveTo
    bool saveTo(const QString &path);     // the chosen file, after the dialog's checks
    // Before saving over the file the editor's document was read from, when
    // that file held what Notes could not keep: the question naming it, once
    // per document. SaveAs (choose another name), SaveAnyway or Cancel;
    // SaveAnyway when nothing needs asking.
    platform::Prompts::Button askBeforeLoss(const QString &path);

    // A formatting command changed the editor: that is a change to save.
    void markFormatted();
    // Re-reads the editor against the last saved state (its text change event).
    void refresh();

    RichTextBox *editor() const { return m_editor; }
    RichTextBox *viewer() const { return m_viewer; }

signals:
    void changedChanged(bool changed);
    void titlesChanged();

private:
    void onChange();
    void onContentsChange(int pos, int removed, int added);
    bool textIsSnapshot();
    void takeSnapshot();
    void setChanged(bool on);

    RichTextBox *m_editor;
    RichTextBox *m_viewer;
    QWidget *m_parent;
    // The editor's document: the same object for the box's whole life (a
    // refill only swaps what the view shows meanwhile).
    QTextDocument *m_text;
    QString m_snapshot;          // the editor's text when last saved or taken over
    // The text now is compared with the snapshot without copying it: the
    // first m_head and the last m_tail characters are known to be the
    // snapshot's own; only what lies between is ever read.
    int m_count = 0;             // the document's character count after the last change
    int m_head = 0;
    int m_tail = 0;
    bool m_sameText = false;     // the last change kept (or may have kept) every character
    bool m_formatted = false;    // formatting changed since then
    bool m_changed = false;
    QString m_editorTitle = QStringLiteral("Untitled");
    QString m_viewerTitle = QStringLiteral("Untitled");
    QString m_path;
    QString m_viewerPath;
    QString m_sourcePath;        // the file the editor's document was read from (Edit)
    bool m_lossAccepted = false; // "Save anyway" was the answer for this document
};
