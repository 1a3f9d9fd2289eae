#include "address/AddressPictures.h"

#include "core/ToolPictures.h"

#include <QPainter>
#include <QPainterPath>

namespace AddressPictures {

QPixmap defaultPicture(const QSize &size)
{
    QPixmap pm(size);
    pm.fill(QColor(0xee, 0xf3, 0xf6));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    p.setPen(QPen(QColor(0xb8, 0xc8, 0xd2), 1));
    // Half-pixel offsets put the one-pixel pen on whole pixels along the edge.
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x9f, 0xb6, 0xc4));
    // The head's radius is a fifth of the shorter side: a 100×120 picture gives r = 20, centred at
    // (50, 45.6).
    const qreal r = qMin(w, h) * 0.2;
    p.drawEllipse(QPointF(w / 2, h * 0.38), r, r);
    QPainterPath body;
    // The shoulders curve from 18% to 82% of the width, rising to about 62% of the height, and are
    // closed along the bottom edge.
    body.moveTo(w * 0.18, h);
    body.cubicTo(w * 0.18, h * 0.62, w * 0.82, h * 0.62, w * 0.82, h);
    body.closeSubpath();
    p.drawPath(body);
    return pm;
}

QPixmap buttonPicture(const QString &name, bool hover, const QSize &size)
{
    // The controls' names and the shared drawings they show.
    static const struct { const char *control, *symbol; } kSymbols[] = {
        {"imgNew", "new"},        {"imgAdd", "add"},       {"imgSave", "save"},     {"imgDel", "delete"},
        {"imgPrint", "print"},    {"imgBack", "backup"},   {"imgSort", "sort"},     {"Command2", "first"},
        {"Command3", "previous"}, {"Command4", "next"},    {"Command5", "last"},    {"imgEmail", "mail"},
        {"imgNet", "net"},        {"imgPhone", "phone"},
    };
    QString symbol;
    // The control names in the table are distinct, so at most one entry matches.
    for (const auto &s : kSymbols)
        if (name == QLatin1String(s.control))
            symbol = QLatin1String(s.symbol);
    return ToolPictures::picture(symbol, hover, size);
}

} // namespace AddressPictures
