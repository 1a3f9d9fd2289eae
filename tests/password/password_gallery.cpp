// A picture of the Password window with a text and its encrypted form, for
// people to look at.
#include "TestEnv.h"
#include "core/Forms.h"
#include "password/frmnotes4.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    TestEnv env;
    auto *w = Forms::get<frmnotes4>();
    w->show();
    w->clockTick();
    w->setLeftText(QStringLiteral("Meet at the station at ten.\r\nBring the tickets."));
    w->txtPW->setText(QStringLiteral("gallery"));
    w->imgBack_Click(); // the copy on the right is what gets encrypted
    w->cmdCrypt_Click(0);
    app.processEvents();
    w->grab().save(out + QStringLiteral("/password_window.png"));
    return 0;
}
