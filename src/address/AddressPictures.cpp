#include "address/AddressPictures.h"

#include "core/SharedRoutines.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace AddressPictures {

QPixmap defaultPicture(const QSize &size)
{
    QPixmap pm(size);
    pm.fill(QColor(0xee, 0xf3, 0xf6));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    p.setPen(QPen(QColor(0xb8, 0xc8, 0xd2), 1));
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x9f, 0xb6, 0xc4));
    const qreal r = qMin(w, h) * 0.2;
    p.drawEllipse(QPointF(w / 2, h * 0.38), r, r);
    QPainterPath body;
    body.moveTo(w * 0.18, h);
    body.cubicTo(w * 0.18, h * 0.62, w * 0.82, h * 0.62, w * 0.82, h);
    body.closeSubpath();
    p.drawPath(body);
    return pm;
}

namespace {

void drawSymbol(QPainter &p, const QString &name, const QRectF &r)
{
    const QColor ink(0x10, 0x2a, 0x33);
    QPen pen(ink, 1.6);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const qreal x = r.x(), y = r.y(), w = r.width(), h = r.height();
    const auto at = [&](qreal fx, qreal fy) { return QPointF(x + fx * w, y + fy * h); };
    const auto triangle = [&](qreal tipX, bool left) {
        QPolygonF t;
        const qreal back = left ? tipX + 0.22 : tipX - 0.22;
        t << at(tipX, 0.5) << at(back, 0.28) << at(back, 0.72);
        p.setBrush(ink);
        p.drawPolygon(t);
        p.setBrush(Qt::NoBrush);
    };
    if (name == QLatin1String("imgNew")) {
        QPolygonF page;
        page << at(0.28, 0.18) << at(0.58, 0.18) << at(0.72, 0.32) << at(0.72, 0.82) << at(0.28, 0.82);
        p.setBrush(Qt::white);
        p.drawPolygon(page);
        p.drawLine(at(0.58, 0.18), at(0.58, 0.32));
        p.drawLine(at(0.58, 0.32), at(0.72, 0.32));
    } else if (name == QLatin1String("imgAdd")) {
        pen.setWidthF(2.6);
        p.setPen(pen);
        p.drawLine(at(0.5, 0.24), at(0.5, 0.76));
        p.drawLine(at(0.24, 0.5), at(0.76, 0.5));
    } else if (name == QLatin1String("imgSave")) {
        p.setBrush(QColor(0xd8, 0xe6, 0xee));
        p.drawRoundedRect(QRectF(at(0.24, 0.22), at(0.76, 0.78)), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(at(0.34, 0.22), at(0.66, 0.42)));
        p.drawRect(QRectF(at(0.34, 0.56), at(0.66, 0.78)));
    } else if (name == QLatin1String("imgDel")) {
        pen.setWidthF(2.6);
        p.setPen(pen);
        p.drawLine(at(0.3, 0.3), at(0.7, 0.7));
        p.drawLine(at(0.7, 0.3), at(0.3, 0.7));
    } else if (name == QLatin1String("imgPrint")) {
        p.setBrush(Qt::white);
        p.drawRect(QRectF(at(0.34, 0.2), at(0.66, 0.42)));
        p.setBrush(QColor(0xd8, 0xe6, 0xee));
        p.drawRoundedRect(QRectF(at(0.2, 0.42), at(0.8, 0.68)), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(at(0.34, 0.6), at(0.66, 0.82)));
    } else if (name == QLatin1String("imgBack")) {
        p.setBrush(QColor(0xd8, 0xe6, 0xee));
        p.drawEllipse(QRectF(at(0.26, 0.18), at(0.74, 0.34)));
        p.drawLine(at(0.26, 0.26), at(0.26, 0.74));
        p.drawLine(at(0.74, 0.26), at(0.74, 0.74));
        p.drawArc(QRectF(at(0.26, 0.66), at(0.74, 0.82)), 180 * 16, 180 * 16);
        p.drawArc(QRectF(at(0.26, 0.42), at(0.74, 0.58)), 180 * 16, 180 * 16);
    } else if (name == QLatin1String("imgSort")) {
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(int(h * 0.3));
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRectF(at(0.14, 0.14), at(0.56, 0.5)), Qt::AlignCenter, QStringLiteral("A"));
        p.drawText(QRectF(at(0.14, 0.5), at(0.56, 0.86)), Qt::AlignCenter, QStringLiteral("Z"));
        p.drawLine(at(0.7, 0.22), at(0.7, 0.78));
        p.drawLine(at(0.7, 0.78), at(0.6, 0.66));
        p.drawLine(at(0.7, 0.78), at(0.8, 0.66));
    } else if (name == QLatin1String("Command2")) {
        p.drawLine(at(0.3, 0.28), at(0.3, 0.72));
        triangle(0.34, true);
        triangle(0.56, true);
    } else if (name == QLatin1String("Command3")) {
        triangle(0.4, true);
    } else if (name == QLatin1String("Command4")) {
        triangle(0.6, false);
    } else if (name == QLatin1String("Command5")) {
        triangle(0.44, false);
        triangle(0.66, false);
        p.drawLine(at(0.7, 0.28), at(0.7, 0.72));
    } else if (name == QLatin1String("imgEmail")) {
        p.setBrush(Qt::white);
        p.drawRect(QRectF(at(0.16, 0.28), at(0.84, 0.72)));
        p.drawLine(at(0.16, 0.28), at(0.5, 0.54));
        p.drawLine(at(0.84, 0.28), at(0.5, 0.54));
    } else if (name == QLatin1String("imgNet")) {
        p.drawEllipse(QRectF(at(0.18, 0.18), at(0.82, 0.82)));
        p.drawEllipse(QRectF(at(0.38, 0.18), at(0.62, 0.82)));
        p.drawLine(at(0.18, 0.5), at(0.82, 0.5));
    } else if (name == QLatin1String("imgPhone")) {
        p.setBrush(ink);
        QPainterPath handset;
        handset.moveTo(at(0.26, 0.22));
        handset.lineTo(at(0.38, 0.22));
        handset.lineTo(at(0.44, 0.36));
        handset.lineTo(at(0.36, 0.44));
        handset.cubicTo(at(0.42, 0.56), at(0.46, 0.6), at(0.56, 0.64));
        handset.lineTo(at(0.64, 0.56));
        handset.lineTo(at(0.78, 0.62));
        handset.lineTo(at(0.78, 0.74));
        handset.cubicTo(at(0.6, 0.84), at(0.16, 0.5), at(0.26, 0.22));
        p.drawPath(handset);
    }
}

} // namespace

QPixmap buttonPicture(const QString &name, bool hover, const QSize &size)
{
    QPixmap pm = toolTile(size, hover);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    drawSymbol(p, name, QRectF(1.5, 1.5, size.width() - 3, size.height() - 3));
    return pm;
}

} // namespace AddressPictures
