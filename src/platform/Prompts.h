#pragma once
#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include "platform/FontChoice.h"

class QWidget;
class QPrinter;

namespace platform {

// Every modal dialog of the program goes through here, so tests can answer
// them from a script and read back what the user would have seen.
class Prompts {
public:
    enum Icon { NoIcon = 0, Critical = 16, Question = 32, Exclamation = 48, Information = 64 };
    // Same numbers as the classic message-box results.
    enum Button { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7, SaveAs = 8, SaveAnyway = 9 };
    // Which buttons a message box offers.
    enum Buttons { OkOnly = 0, OkCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4, RetryCancel = 5,
                   SaveAsAnywayCancel = 6 }; // "Save As...", "Save anyway", "Cancel"

    struct FileRequest {
        QString title;
        QString filter;       // "Text (*.txt)|*.txt|RTF (*.rtf)|*.rtf" or Qt's own ";;" form
        QString fileName;     // initial name or folder
        int filterIndex = 1;  // 1-based, as the dialog reports it back
    };
    struct FileAnswer {
        bool accepted = false;
        QString fileName;
        int filterIndex = 1;
    };

    virtual ~Prompts() = default;

    // A message box; an empty title means the program's title.
    virtual Button message(QWidget *parent, const QString &text, Icon icon = NoIcon,
                           Buttons buttons = OkOnly, const QString &title = QString()) = 0;
    virtual FileAnswer openFile(QWidget *parent, const FileRequest &req) = 0;
    virtual FileAnswer saveFile(QWidget *parent, const FileRequest &req) = 0;
    // The font dialog, preset from *font (and *color, where the dialog offers
    // a colour: color not null). False on Cancel; *font and *color are
    // changed only on OK.
    virtual bool chooseFont(QWidget *parent, QFont *font, QColor *color = nullptr) = 0;
    // The font dialog for a selection: attributes in choice->mixed show
    // blank. On OK choice->font and ->color hold the choice and
    // choice->changed the attributes the user set; false on Cancel. This
    // one takes as changed whatever differs from the preset.
    virtual bool chooseSelectionFont(QWidget *parent, FontChoice *choice);
    virtual bool chooseColor(QWidget *parent, QColor *color) = 0;
    // Shows the print dialog for this printer; false on Cancel.
    virtual bool choosePrinter(QWidget *parent, QPrinter *printer) = 0;
    // A line of text from the user (used where the program asks for a name).
    virtual bool askText(QWidget *parent, const QString &title, const QString &label, QString *text) = 0;

    static Prompts &current();
    static void install(Prompts *prompts); // no ownership; nullptr restores the real dialogs

    static QString appTitle() { return QStringLiteral("Malvorin"); }
    // "A|*.a|B|*.b|" -> "A (*.a);;B (*.b)" for Qt's file dialogs.
    static QString toQtFilter(const QString &pipeFilter);
};

// The program's dialogs (every QDialog: message boxes, the unsaved-work
// questions, the file, font, colour and print dialogs, its own option
// windows) stay above its topmost windows (stickers, notes, the Letters
// window): each opens kept on top, and is raised again when another window
// of the program shows while it is open. Installed once, at start-up.
void keepDialogsAbove();

// The real dialogs.
class WidgetPrompts : public Prompts {
public:
    Button message(QWidget *parent, const QString &text, Icon icon, Buttons buttons,
                   const QString &title) override;
    FileAnswer openFile(QWidget *parent, const FileRequest &req) override;
    FileAnswer saveFile(QWidget *parent, const FileRequest &req) override;
    bool chooseFont(QWidget *parent, QFont *font, QColor *color = nullptr) override;
    bool chooseSelectionFont(QWidget *parent, FontChoice *choice) override;
    bool chooseColor(QWidget *parent, QColor *color) override;
    bool choosePrinter(QWidget *parent, QPrinter *printer) override;
    bool askText(QWidget *parent, const QString &title, const QString &label, QString *text) override;
};

// Answers from a script, records everything shown. An unscripted prompt gets
// the safe answer (Cancel / No / not accepted) and is recorded all the same.
class ScriptedPrompts : public Prompts {
public:
    struct Shown {
        QString kind;   // "message", "open", "save", "font", "color", "print", "text"
        QString title;
        QString text;   // message text, or the dialog's filter
        int icon = 0;
        int buttons = 0;
        QFont font;     // a font dialog's preset
        QColor color;   // its preset colour; invalid when it offered none
    };

    QList<Shown> shown;
    QList<Button> messageAnswers;
    QList<FileAnswer> fileAnswers;
    QList<QVariant> fontAnswers;    // QFont, or invalid for Cancel
    QList<QVariant> fontColorAnswers; // the font dialog's colour on OK; invalid or none: as preset
    QList<QVariant> colorAnswers;   // QColor, or invalid for Cancel
    QList<bool> printAnswers;
    QList<QVariant> textAnswers;    // QString, or invalid for Cancel
    // Called with the printer when a print dialog is accepted (e.g. to aim it at a PDF).
    std::function<void(QPrinter *)> onPrinter;

    Button message(QWidget *parent, const QString &text, Icon icon, Buttons buttons,
                   const QString &title) override;
    FileAnswer openFile(QWidget *parent, const FileRequest &req) override;
    FileAnswer saveFile(QWidget *parent, const FileRequest &req) override;
    bool chooseFont(QWidget *parent, QFont *font, QColor *color = nullptr) override;
    bool chooseColor(QWidget *parent, QColor *color) override;
    bool choosePrinter(QWidget *parent, QPrinter *printer) override;
    bool askText(QWidget *parent, const QString &title, const QString &label, QString *text) override;

    // Texts of the message boxes shown so far.
    QStringList messages() const;
    void clear() { shown.clear(); }

private:
    FileAnswer takeFileAnswer(const QString &kind, const FileRequest &req);
};

} // namespace platform
