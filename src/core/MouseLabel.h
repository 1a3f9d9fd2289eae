#pragma once
#include <QLabel>
#include <QPixmap>

// A label or picture control that reports its mouse events the way the
// frame's handlers want them: every press with its button, every move (also
// without a button held) and a click (left press and release on it). It takes
// the events it reports, so they do not reach the window behind it.
class MouseLabel : public QLabel {
    Q_OBJECT
public:
    explicit MouseLabel(QWidget *parent, const QString &name = QString());

    // The picture shown and its identity: two controls show the same
    // picture exactly when their handles are equal.
    void setPicture(const QPixmap &picture);
    QPixmap picture() const { return m_picture; }
    qint64 pictureHandle() const { return m_picture.isNull() ? 0 : m_picture.cacheKey(); }

signals:
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, const QPoint &pos);
    void mouseMove(Qt::MouseButtons buttons, const QPoint &pos);
    void mouseUp(Qt::MouseButton button, const QPoint &pos);
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    QPixmap m_picture;
    bool m_leftDown = false;
};
