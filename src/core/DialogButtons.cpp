#include "core/DialogButtons.h"
#include "components/QvCommand.h"

void MakeOkCancel(QWidget *parent, QvCommand *&ok, QvCommand *&cancel)
{
    ok = new QvCommand(parent, QStringLiteral("imgOK"));
    ok->setCaption(QStringLiteral("OK"));
    ok->setFixedSize(81, 25);
    cancel = new QvCommand(parent, QStringLiteral("imgCanc"));
    cancel->setCaption(QStringLiteral("Cancel"));
    cancel->setFixedSize(81, 25);
}
