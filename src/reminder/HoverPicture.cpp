#include "reminder/HoverPicture.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>

HoverPicture::HoverPicture(const QString &glyph, const QString &tip, QWidget *parent)
    : QLabel(parent), m_glyph(glyph)
{
    setToolTip(tip);
    setFixedSize(28, 28);
    setPixmap(draw(m_glyph, false, true));
    setCursor(Qt::PointingHandCursor);
}

QPixmap HoverPicture::draw(const QString &glyph, bool hover, bool enabled)
{
    QPixmap pm(28, 28);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor face = !enabled ? QColor(0xD8, 0xD8, 0xD8) : hover ? QColor(0xCB, 0xBD, 0x86) : QColor(0xE8, 0xE4, 0xD4);
    p.setPen(QPen(hover ? QColor(0x80, 0x80, 0x00) : QColor(0xA0, 0xA0, 0xA0), 1));
    p.setBrush(face);
    p.drawRoundedRect(QRectF(1.5, 1.5, 25, 25), 5, 5);
    QFont f = p.font();
    f.setPixelSize(15);
    f.setBold(true);
    p.setFont(f);
    p.setPen(enabled ? QColor(0x40, 0x40, 0x40) : QColor(0xA0, 0xA0, 0xA0));
    p.drawText(QRect(0, 0, 28, 28), Qt::AlignCenter, glyph);
    return pm;
}

void HoverPicture::showHover()
{
    if (m_hover)
        return;
    m_hover = true;
    setPixmap(draw(m_glyph, true, isEnabled()));
}

void HoverPicture::showNormal()
{
    if (!m_hover)
        return;
    m_hover = false;
    setPixmap(draw(m_glyph, false, isEnabled()));
}

void HoverPicture::enterEvent(QEnterEvent *event)
{
    QLabel::enterEvent(event);
    if (isEnabled())
        showHover();
}

void HoverPicture::mousePressEvent(QMouseEvent *event)
{
    if (isEnabled())
        emit pressed(event->button());
    event->accept();
}

void HoverPicture::mouseReleaseEvent(QMouseEvent *event)
{
    if (isEnabled() && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    event->accept();
}

void HoverPicture::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        setPixmap(draw(m_glyph, m_hover, isEnabled()));
}
