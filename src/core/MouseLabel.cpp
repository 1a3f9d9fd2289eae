#include "core/MouseLabel.h"
#include "components/ScaleContents.h"

#include <QMouseEvent>
#include <QPainter>

MouseLabel::MouseLabel(QWidget *parent, const QString &name) : QLabel(parent)
{
    if (!name.isEmpty())
        setObjectName(name);
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground);
}

void MouseLabel::setPicture(const QPixmap &picture)
{
    // Kept as given (not copied into the label), so its handle stays the
    // one of the picture it came from.
    m_picture = picture;
    update();
}

void MouseLabel::mousePressEvent(QMouseEvent *e)
{
    e->accept();
    if (e->button() == Qt::LeftButton)
        m_leftDown = true;
    emit mouseDown(e->button(), e->modifiers(), e->position().toPoint());
}

void MouseLabel::mouseMoveEvent(QMouseEvent *e)
{
    e->accept();
    emit mouseMove(e->buttons(), e->position().toPoint());
}

void MouseLabel::mouseReleaseEvent(QMouseEvent *e)
{
    e->accept();
    const bool click = e->button() == Qt::LeftButton && m_leftDown && rect().contains(e->position().toPoint());
    if (e->button() == Qt::LeftButton)
        m_leftDown = false;
    emit mouseUp(e->button(), e->position().toPoint());
    if (click)
        emit clicked();
}

void MouseLabel::paintEvent(QPaintEvent *e)
{
    if (!m_picture.isNull()) {
        QPainter p(this);
        // In a window drawn smaller to fit the screen, smaller with it.
        const double f = scaleFactor(this);
        if (f < 1) {
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.scale(f, f);
        }
        p.drawPixmap(0, 0, m_picture);
    }
    QLabel::paintEvent(e);
}
