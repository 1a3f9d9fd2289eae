/*
 * A frameless modal about box: a fixed white client area with a one-pixel border painted by hand,
 * the banner drawn across its top, a version label built by versionText and the maker's notice in
 * small grey text. ShowModal unloads any box held by Forms, gets a fresh one, runs it through the
 * replaceable execBox and unloads it again. A click that reaches the box, or Esc, closes it with
 * reject.
 */
#include "core/frmAbout.h"
#include "components/clsResize.h"
#include "core/Forms.h"
#include "core/ScreenPlace.h"
#include "core/SectionWindow.h"

#include <QKeyEvent>
#include <QPainter>
#include <QGuiApplication>
#include <QScreen>

// The default runs exec's nested event loop; ShowModal skips the call when this is empty.
std::function<void(frmAbout *)> frmAbout::execBox = [](frmAbout *box) { box->exec(); };

QString frmAbout::versionText(const QString &version)
{
    const QStringList parts = version.split(QLatin1Char('.'));
    int n[3] = {0, 0, 0};
    for (int i = 0; i < 3 && i < parts.size(); ++i)
        n[i] = parts.at(i).trimmed().toInt();
    return QStringLiteral("Ver. %1.%2.%3").arg(n[0]).arg(n[1]).arg(n[2]);
}

const char *frmAbout::makerNotice()
{
    return "\u00a9 2026 The Malvorin Authors. All rights reserved. malvorin.example";
}

frmAbout::frmAbout() : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QString());
    // A one-pixel border around a client area of 377 x 135 pixels.
    setFixedSize(377 + 2, 135 + 2);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    // 400 pixels wide against a 377-pixel client area; paintEvent clips the overhang.
    m_banner = SectionWindow::resourcePicture(QStringLiteral("about/banner.png"), QSize(400, 77), QColor(0x3e, 0x5c, 0x76));

    Label1 = new MouseLabel(this, QStringLiteral("Label1"));
    // Integer division: 585 / 15 = 39 and 1170 / 15 = 78, so the label sits at (40, 79) inside the
    // border.
    Label1->move(1 + 585 / 15, 1 + 1170 / 15);
    Label1->setText(versionText(QStringLiteral(MALVORIN_VERSION)));
    Label1->adjustSize();

    Label3 = new MouseLabel(this, QStringLiteral("Label3"));
    Label3->setGeometry(1 + 630 / 15, 1 + 1665 / 15, 3915 / 15 + 80, 195 / 15);
    Label3->setText(QString::fromUtf8(makerNotice()));
    QPalette gp = Label3->palette();
    gp.setColor(QPalette::WindowText, QColor(128, 128, 128));
    Label3->setPalette(gp);
    QFont small = Label3->font();
    small.setPointSizeF(7);
    Label3->setFont(small);
    Label3->adjustSize();

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(5700 / 15, 1380 / 15, 400, 77);
    Image1->setPixmap(SectionWindow::resourcePicture(QStringLiteral("about/banner2.png"), QSize(400, 77),
                                                     QColor(0x3e, 0x5c, 0x76)));
    Image1->hide();

    clsResize layoutRoutine;
    layoutRoutine.ResizeForm(this, 6000, clsResize::twipsWidth(Image1));

    // Centred on the screen, not on the window it was opened from.
    ScreenPlace::centre(this);
}

void frmAbout::ShowModal()
{
    // Loaded afresh each time, and unloaded when closed.
    Forms::unload(QStringLiteral("frmAbout"));
    // The box was just unloaded, so this builds a new one.
    frmAbout *box = Forms::get<frmAbout>();
    if (execBox)
        execBox(box);
    Forms::unload(QStringLiteral("frmAbout"));
}


void frmAbout::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // The banner at its natural size; the client edge cuts off its end.
    p.setClipRect(rect().adjusted(1, 1, -1, -1));
    p.drawPixmap(1, 1, m_banner);
    p.setClipping(false);
    p.setPen(QColor(0x3e, 0x5c, 0x76));
    // With a one-pixel pen drawRect covers one pixel more than the rectangle, hence -1 on both
    // sides to keep the border on the outermost row and column.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void frmAbout::mousePressEvent(QMouseEvent *e)
{
    // The labels take their own clicks; anything else reaching here closes.
    e->accept();
    reject();
}

void frmAbout::keyPressEvent(QKeyEvent *e)
{
    // Every key is taken, so Enter no longer does QDialog's default; only Esc closes.
    e->accept();
    if (e->key() == Qt::Key_Escape)
        reject();
}
