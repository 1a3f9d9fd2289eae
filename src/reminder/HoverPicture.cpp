/*
 * A 32 x 32 label that draws a ToolPictures symbol and swaps its pixmap between a normal and a
 * hover look. m_hover remembers which look is shown, so showHover and showNormal redraw only on a
 * real change. Leaving the picture does not reset the look; a change of enabled state redraws it
 * with the current look. Presses and clicks are reported only while the picture is enabled.
 */
#include "reminder/HoverPicture.h"

#include "core/ToolPictures.h"

#include <QEnterEvent>
#include <QMouseEvent>

HoverPicture::HoverPicture(const QString &symbol, const QString &tip, QWidget *parent)
    : QLabel(parent), m_glyph(symbol)
{
    setToolTip(tip);
    setFixedSize(32, 32);
    setPixmap(draw(m_glyph, false, true));
    setCursor(Qt::PointingHandCursor);
}

QPixmap HoverPicture::draw(const QString &symbol, bool hover, bool enabled)
{
    return ToolPictures::picture(symbol, hover, QSize(32, 32), enabled);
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
    // A click needs the left button released inside the picture, so a press that is dragged off it
    // emits nothing.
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
