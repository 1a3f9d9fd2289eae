/*
 * Builds the OK and Cancel buttons the dialogs place, 81 by 25 each, and filters a dialog's keys
 * so that an Enter no control took clicks OK.
 */
#include "core/DialogButtons.h"
#include "components/QvCommand.h"

#include <QDialog>
#include <QKeyEvent>
#include <QPointer>

namespace {
// Sees the keys no control of the dialog took.
class EnterAccepts : public QObject {
public:
    EnterAccepts(QDialog *dialog, QvCommand *ok) : QObject(dialog), m_ok(ok) {}
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        // Keypad Enter carries KeypadModifier, so that one modifier is allowed; Shift or Ctrl with
        // Enter, and auto-repeats from a held key, pass on.
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            || (key->modifiers() & ~Qt::KeypadModifier) || key->isAutoRepeat())
            return false;
        if (m_ok && m_ok->isEnabled() && m_ok->isVisible())
            m_ok->setValue(true); // its click, as a press on it gives
        // Consumed even when OK cannot take it, so QDialog's own default-button handling never
        // sees the key.
        return true;
    }

private:
    QPointer<QvCommand> m_ok;
};
} // namespace

void MakeOkCancel(QWidget *parent, QvCommand *&ok, QvCommand *&cancel)
{
    ok = new QvCommand(parent, QStringLiteral("imgOK"));
    ok->setCaption(QStringLiteral("OK"));
    ok->setFixedSize(81, 25);
    cancel = new QvCommand(parent, QStringLiteral("imgCanc"));
    cancel->setCaption(QStringLiteral("Cancel"));
    cancel->setFixedSize(81, 25);
}

void AcceptOnEnter(QDialog *dialog, QvCommand *ok) { dialog->installEventFilter(new EnterAccepts(dialog, ok)); }
