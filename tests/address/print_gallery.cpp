// Pictures of the Address Print window after Print All and of its Find
// dialog, for people to look at.
#include "TestEnv.h"
#include "helper_addresses.h"
#include "address/AddressFile.h"
#include "address/frmFind.h"
#include "address/frmPrint.h"
#include "address/frmnotes3.h"
#include "core/Forms.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    TestEnv env;
    writeSampleBook();

    Forms::get<frmnotes3>();
    auto *print = Forms::get<frmPrint>();
    print->stampaAll();
    app.processEvents();
    print->grab().save(out + QStringLiteral("/address_print.png"));

    auto *find = Forms::get<frmFind>();
    find->Text1->setText(QStringLiteral("Name"));
    find->show();
    app.processEvents();
    find->grab().save(out + QStringLiteral("/address_find.png"));
    return 0;
}
