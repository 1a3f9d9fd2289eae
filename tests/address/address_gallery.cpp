// Pictures of the Address window for people to look at: an entry with its
// picture and notes, and the search panel ready with a hover look showing.
#include "TestEnv.h"
#include "address/AddressFile.h"
#include "address/frmnotes3.h"
#include "core/Forms.h"
#include "richtext/RichTextBox.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QPainter>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    TestEnv env;
    QImage photo(120, 120, QImage::Format_RGB32);
    photo.fill(QColor(0xc9, 0xdd, 0xb8));
    {
        QPainter p(&photo);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(0x6a, 0x8f, 0x5a));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(60, 46), 24, 24);
        p.drawEllipse(QRectF(22, 76, 76, 80));
    }
    const QString picture = env.dir.path() + QStringLiteral("/photo.png");
    photo.save(picture);
    AddressRecord a;
    a[AddressRecord::FirstName] = QStringLiteral("Ann");
    a[AddressRecord::SecondName] = QStringLiteral("Lee");
    a[AddressRecord::Group] = QStringLiteral("Friends");
    a[AddressRecord::Address] = QStringLiteral("12 High Street\nSpringfield 4021");
    a[AddressRecord::Phone] = QStringLiteral("+1 555 0100");
    a[AddressRecord::Fax] = QStringLiteral("+1 555 0101");
    a[AddressRecord::Email] = QStringLiteral("ann.lee@example.org");
    a[AddressRecord::Web] = QStringLiteral("http://www.example.org");
    a[AddressRecord::Notes] = QStringLiteral("Birthday: 4 May\nLikes jazz and long walks.");
    a[AddressRecord::Picture] = picture;
    AddressRecord b;
    b[AddressRecord::FirstName] = QStringLiteral("Bob");
    b[AddressRecord::SecondName] = QStringLiteral("Kay");
    b[AddressRecord::Group] = QStringLiteral("Co-Workers");
    QDir().mkpath(QFileInfo(AddressFile::dataFilePath()).absolutePath());
    AddressFile::write(AddressFile::dataFilePath(), {a, b}, 2);

    auto *w = Forms::get<frmnotes3>();
    w->show();
    w->clockTick();
    app.processEvents();
    w->grab().save(out + QStringLiteral("/address_window.png"));
    w->Combo2_Click(0);
    w->Combo3->setEditText(QStringLiteral("bob"));
    emit w->imgAdd->mouseMove(Qt::NoButton, QPoint(2, 2));
    emit w->Command4->mouseMove(Qt::NoButton, QPoint(2, 2));
    app.processEvents();
    w->grab().save(out + QStringLiteral("/address_search.png"));
    return 0;
}
