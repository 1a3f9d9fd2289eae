/*
 * Puts the program's modal dialogs behind one interface: WidgetPrompts shows real Qt dialogs, each
 * parented by shownParent and placed by centreWhenShown, while ScriptedPrompts records every
 * prompt in `shown` and answers from queued lists, first in first out. Prompts::current() returns
 * whatever install() set, else a WidgetPrompts made on first use and kept for the rest of the run.
 * keepDialogsAbove installs DialogStacker once as an application-wide event filter that keeps
 * dialogs above the other windows. The base chooseSelectionFont is built on chooseFont and
 * fontDifferences, so scripted prompts get it too.
 */
#include "platform/Prompts.h"
#include "platform/DialogPlace.h"
#include "platform/FontColorDialog.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace platform {
namespace {
// g_real is made on first use and never deleted; g_current is not owned and may be cleared with
// install(nullptr).
WidgetPrompts *g_real = nullptr;
Prompts *g_current = nullptr;

QMessageBox::Icon toIcon(Prompts::Icon icon)
{
    switch (icon) {
    case Prompts::Critical: return QMessageBox::Critical;
    case Prompts::Question: return QMessageBox::Question;
    case Prompts::Exclamation: return QMessageBox::Warning;
    case Prompts::Information: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// Watches the program's windows being shown: a dialog goes up kept on top,
// any other window shown while dialogs are open has them raised over it.
class DialogStacker : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only Show events of top-level widgets matter; the filter always returns false, so every
        // event still reaches its widget.
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(watched);
        if (!w->isWindow())
            return false;
        // Every QDialog, message and file dialogs included, is kept on top; other windows only
        // make the open dialogs rise.
        if (auto *dialog = qobject_cast<QDialog *>(w)) {
            keepOnTop(dialog);
            return false;
        }
        const Qt::WindowType type = w->windowType();
        // Popups, tool tips and other window types leave the dialogs where they are.
        if (type == Qt::Window || type == Qt::Dialog || type == Qt::Tool)
            raiseOpenDialogs();
        return false;
    }

private:
    QList<QPointer<QDialog>> m_open; // in the order they were shown

    void keepOnTop(QDialog *dialog)
    {
        // The Show event comes before the window is mapped: the window
        // manager meets it in the top layer from the start. Changing the
        // widget's flags now would recreate the window; the platform
        // window takes the flag and the widget is told what it has.
        if (!dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
            dialog->overrideWindowFlags(dialog->windowFlags() | Qt::WindowStaysOnTopHint);
            if (QWindow *h = dialog->windowHandle())
                h->setFlags(h->flags() | Qt::WindowStaysOnTopHint);
        }
        // Removing before appending moves a dialog shown again to the end, so it is raised last
        // and ends uppermost.
        m_open.removeAll(dialog);
        m_open.append(dialog);
    }

    void raiseOpenDialogs()
    {
        // A deleted dialog's QPointer is null; it and hidden dialogs drop out before anything is
        // timed.
        m_open.removeIf([](const QPointer<QDialog> &d) { return d.isNull() || !d->isVisible(); });
        if (m_open.isEmpty())
            return;
        // Once the new window is on the screen (the window manager puts it
        // on top when it maps it), and once more a moment later for a
        // window manager that maps slowly.
        for (int delay : {0, 200})
            QTimer::singleShot(delay, this, [this] {
                // Raised in the order they were shown, so the latest dialog ends on top; each is
                // checked again because it may have closed before the timer fired.
                for (const QPointer<QDialog> &d : std::as_const(m_open))
                    if (d && d->isVisible())
                        d->raise();
            });
    }
};
} // namespace

void keepDialogsAbove()
{
    // The static pointer makes later calls do nothing; before a QApplication exists nothing is
    // installed, so a later call can still install it.
    static QPointer<DialogStacker> stacker;
    if (stacker || !qApp)
        return;
    stacker = new DialogStacker;
    stacker->setParent(qApp);
    qApp->installEventFilter(stacker);
}

Prompts &Prompts::current()
{
    if (g_current)
        return *g_current;
    if (!g_real)
        g_real = new WidgetPrompts;
    return *g_real;
}

void Prompts::install(Prompts *prompts) { g_current = prompts; }

QString Prompts::toQtFilter(const QString &pipeFilter)
{
    // Without a '|' the filter is taken to be in Qt's own form already and is returned unchanged.
    if (!pipeFilter.contains(QLatin1Char('|')))
        return pipeFilter;
    QStringList parts = pipeFilter.split(QLatin1Char('|'));
    QStringList out;
    // Names sit at even indexes with their patterns after them: "A|*.a;*.b|B|*.b|" splits into
    // five parts, i=0 gives "A (*.a *.b)", i=2 gives "B (*.b)", and the lone trailing empty part
    // has no partner, giving "A (*.a *.b);;B (*.b)".
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString name = parts.at(i);
        const QString pattern = QString(parts.at(i + 1)).replace(QLatin1Char(';'), QLatin1Char(' '));
        if (name.isEmpty() && pattern.isEmpty())
            continue;
        // A name that already lists its patterns in brackets is kept as written.
        out << (name.contains(QLatin1Char('(')) ? name : name + QStringLiteral(" (") + pattern + QLatin1Char(')'));
    }
    return out.join(QStringLiteral(";;"));
}

Prompts::Button WidgetPrompts::message(QWidget *parent, const QString &text, Icon icon,
                                       Buttons buttons, const QString &title)
{
    QMessageBox box(toIcon(icon), title.isEmpty() ? appTitle() : title, text, QMessageBox::NoButton, shownParent(parent));
    centreWhenShown(&box);
    // These three buttons are not standard buttons, so the answer comes from comparing
    // clickedButton(); the escape button makes Escape or closing the box count as Cancel.
    if (buttons == SaveAsAnywayCancel) {
        QAbstractButton *saveAs = box.addButton(QStringLiteral("Save &As..."), QMessageBox::AcceptRole);
        QAbstractButton *anyway = box.addButton(QStringLiteral("Save a&nyway"), QMessageBox::DestructiveRole);
        QAbstractButton *cancel = box.addButton(QMessageBox::Cancel);
        box.setDefaultButton(qobject_cast<QPushButton *>(saveAs));
        box.setEscapeButton(cancel);
        box.exec();
        return box.clickedButton() == saveAs ? SaveAs : box.clickedButton() == anyway ? SaveAnyway : Cancel;
    }
    struct Map { QMessageBox::StandardButton q; Button b; };
    QList<Map> map;
    switch (buttons) {
    case OkOnly: map = {{QMessageBox::Ok, Ok}}; break;
    case OkCancel: map = {{QMessageBox::Ok, Ok}, {QMessageBox::Cancel, Cancel}}; break;
    case AbortRetryIgnore: map = {{QMessageBox::Abort, Abort}, {QMessageBox::Retry, Retry}, {QMessageBox::Ignore, Ignore}}; break;
    case YesNoCancel: map = {{QMessageBox::Yes, Yes}, {QMessageBox::No, No}, {QMessageBox::Cancel, Cancel}}; break;
    case YesNo: map = {{QMessageBox::Yes, Yes}, {QMessageBox::No, No}}; break;
    case RetryCancel: map = {{QMessageBox::Retry, Retry}, {QMessageBox::Cancel, Cancel}}; break;
    case SaveAsAnywayCancel: break;
    }
    QMessageBox::StandardButtons set;
    for (const Map &m : map)
        set |= m.q;
    box.setStandardButtons(set);
    // exec() returns the StandardButton value of the button clicked, matched back to the program's
    // own Button numbers.
    const int r = box.exec();
    // A result matching no offered button falls through to the rule below.
    for (const Map &m : map)
        if (r == m.q)
            return m.b;
    // Closing the box with Escape or the title bar is the box's cancel.
    return set.testFlag(QMessageBox::Cancel) ? Cancel : (buttons == YesNo ? No : Ok);
}

// filterIndex is 1-based both ways: out of range leaves Qt's first filter selected, and a selected
// filter not found in the list comes back as 0.
static Prompts::FileAnswer runFileDialog(QWidget *parent, const Prompts::FileRequest &req, bool save)
{
    QFileDialog dlg(shownParent(parent), req.title, req.fileName, Prompts::toQtFilter(req.filter));
    centreWhenShown(&dlg);
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // The program asks its own replace question where it saves over a file.
    dlg.setOption(QFileDialog::DontConfirmOverwrite, save);
    // Opening needs an existing file; saving keeps Qt's default mode, where a new name is allowed.
    if (!save)
        dlg.setFileMode(QFileDialog::ExistingFile);
    const QStringList filters = dlg.nameFilters();
    if (req.filterIndex >= 1 && req.filterIndex <= filters.size())
        dlg.selectNameFilter(filters.at(req.filterIndex - 1));
    Prompts::FileAnswer a;
    // A rejected dialog returns the FileAnswer defaults: not accepted, empty name, filter 1.
    if (dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty()) {
        a.accepted = true;
        a.fileName = dlg.selectedFiles().first();
        a.filterIndex = filters.indexOf(dlg.selectedNameFilter()) + 1;
    }
    return a;
}

Prompts::FileAnswer WidgetPrompts::openFile(QWidget *parent, const FileRequest &req)
{
    return runFileDialog(parent, req, false);
}

Prompts::FileAnswer WidgetPrompts::saveFile(QWidget *parent, const FileRequest &req)
{
    return runFileDialog(parent, req, true);
}

bool WidgetPrompts::chooseFont(QWidget *parent, QFont *font, QColor *color)
{
    return FontColorDialog::choose(shownParent(parent), font, color);
}

bool WidgetPrompts::chooseSelectionFont(QWidget *parent, FontChoice *choice)
{
    return FontColorDialog::choose(shownParent(parent), choice);
}

bool WidgetPrompts::chooseColor(QWidget *parent, QColor *color)
{
    QColorDialog dlg(*color, shownParent(parent));
    centreWhenShown(&dlg);
    // An invalid colour counts as Cancel, and *color stays as it was.
    if (dlg.exec() != QDialog::Accepted || !dlg.selectedColor().isValid())
        return false;
    *color = dlg.selectedColor();
    return true;
}

bool WidgetPrompts::choosePrinter(QWidget *parent, QPrinter *printer)
{
    QPrintDialog dlg(printer, shownParent(parent));
    centreWhenShown(&dlg);
    return dlg.exec() == QDialog::Accepted;
}

bool WidgetPrompts::askText(QWidget *parent, const QString &title, const QString &label, QString *text)
{
    QInputDialog dlg(shownParent(parent));
    dlg.setWindowTitle(title);
    dlg.setLabelText(label);
    dlg.setTextValue(*text);
    centreWhenShown(&dlg);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    *text = dlg.textValue();
    return true;
}

// ---- scripted ----

// The next scripted answer; none left is Cancel.
static QVariant takeAnswer(QList<QVariant> &answers)
{
    // The invalid QVariant is what each caller reads as Cancel.
    return answers.isEmpty() ? QVariant() : answers.takeFirst();
}

Prompts::Button ScriptedPrompts::message(QWidget *, const QString &text, Icon icon, Buttons buttons,
                                         const QString &title)
{
    // Recorded before answering, so a prompt the script did not answer still shows up in `shown`.
    shown.append({QStringLiteral("message"), title.isEmpty() ? appTitle() : title, text, int(icon), int(buttons), {}, {}});
    if (!messageAnswers.isEmpty())
        return messageAnswers.takeFirst();
    // Unscripted answers: OkOnly gives Ok, YesNo gives No, and every other set, YesNoCancel
    // included, gives Cancel.
    switch (buttons) {
    case OkOnly: return Ok;
    case YesNo: return No;
    default: return Cancel;
    }
}

Prompts::FileAnswer ScriptedPrompts::takeFileAnswer(const QString &kind, const FileRequest &req)
{
    // The filter goes into the text field; icon and buttons stay 0.
    shown.append({kind, req.title, req.filter, 0, 0, {}, {}});
    return fileAnswers.isEmpty() ? FileAnswer{} : fileAnswers.takeFirst();
}

Prompts::FileAnswer ScriptedPrompts::openFile(QWidget *, const FileRequest &req)
{
    return takeFileAnswer(QStringLiteral("open"), req);
}

Prompts::FileAnswer ScriptedPrompts::saveFile(QWidget *, const FileRequest &req)
{
    return takeFileAnswer(QStringLiteral("save"), req);
}

bool Prompts::chooseSelectionFont(QWidget *parent, FontChoice *choice)
{
    // Works on copies, so on Cancel the choice is untouched; without withColor no colour is
    // offered and `color` keeps the preset.
    QFont font = choice->font;
    QColor color = choice->color;
    if (!chooseFont(parent, &font, choice->withColor ? &color : nullptr))
        return false;
    // Compared against the preset before it is overwritten, so changed holds exactly what differs
    // from it.
    choice->changed = fontDifferences(choice->font, choice->color, font, color);
    choice->font = font;
    choice->color = color;
    return true;
}

bool ScriptedPrompts::chooseFont(QWidget *, QFont *font, QColor *color)
{
    // The text field holds the preset family name.
    Shown s{QStringLiteral("font"), {}, font->family(), 0, 0, {}, {}};
    s.font = *font;
    if (color)
        s.color = *color;
    shown.append(s);
    const QVariant v = takeAnswer(fontAnswers);
    // The colour answer is taken even on Cancel, so both lists stay in step, one entry per font
    // dialog.
    const QVariant c = takeAnswer(fontColorAnswers);
    if (!v.isValid())
        return false;
    *font = v.value<QFont>();
    // A missing or invalid colour answer leaves the preset colour.
    if (color && c.isValid())
        *color = c.value<QColor>();
    return true;
}

bool ScriptedPrompts::chooseColor(QWidget *, QColor *color)
{
    shown.append({QStringLiteral("color"), {}, {}, 0, 0, {}, {}});
    const QVariant v = takeAnswer(colorAnswers);
    if (!v.isValid())
        return false;
    *color = v.value<QColor>();
    return true;
}

bool ScriptedPrompts::choosePrinter(QWidget *, QPrinter *printer)
{
    shown.append({QStringLiteral("print"), {}, {}, 0, 0, {}, {}});
    // No scripted answer means the print dialog was cancelled.
    const bool ok = printAnswers.isEmpty() ? false : printAnswers.takeFirst();
    // onPrinter runs only on an accepted dialog, so a cancelled one never touches the printer.
    if (ok && onPrinter)
        onPrinter(printer);
    return ok;
}

bool ScriptedPrompts::askText(QWidget *, const QString &title, const QString &label, QString *text)
{
    // The text field holds the label rather than the preset text.
    shown.append({QStringLiteral("text"), title, label, 0, 0, {}, {}});
    const QVariant v = takeAnswer(textAnswers);
    if (!v.isValid())
        return false;
    *text = v.toString();
    return true;
}

QStringList ScriptedPrompts::messages() const
{
    QStringList out;
    // Only message boxes count; file, font and other dialogs are left out.
    for (const Shown &s : shown)
        if (s.kind == QLatin1String("message"))
            out << s.text;
    return out;
}

} // namespace platform
