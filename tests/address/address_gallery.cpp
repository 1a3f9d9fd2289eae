// Pictures of the Address window for people to look at: an entry with its
// picture and notes, and the search panel ready with a hover look showing.
#include "TestEnv.h"
#include "helper_addresses.h"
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
    // The pictures go to the folder given as the first argument, or to the current folder if none
    // is given.
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    TestEnv env;
    // A 120 by 120 picture of two filled ellipses on a flat fill. It is saved into the test folder
    // and written into the sample book as Ann Lee's picture.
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
    writeSampleBook(picture);

    auto *w = Forms::get<frmnotes3>();
    w->show();
    w->clockTick();
    // Lets the window lay out and paint before it is grabbed.
    app.processEvents();
    w->grab().save(out + QStringLiteral("/address_window.png"));
    w->Combo2_Click(0);
    w->Combo3->setEditText(QStringLiteral("bob"));
    // The mouseMove signals are emitted directly, with no button and at (2, 2), so the hover look
    // shows without a real pointer.
    emit w->imgAdd->mouseMove(Qt::NoButton, QPoint(2, 2));
    emit w->Command4->mouseMove(Qt::NoButton, QPoint(2, 2));
    app.processEvents();
    w->grab().save(out + QStringLiteral("/address_search.png"));
    return 0;
}
