#pragma once
#include <QLabel>
#include <QPixmap>

// A toolbar picture with a normal and a hover look. Moving onto it shows the
// hover look; only ResetHoverImages of its window brings the normal look
// back (when the pointer crosses the background or a panel).
class HoverPicture : public QLabel {
    Q_OBJECT
public:
    HoverPicture(const QString &glyph, const QString &tip, QWidget *parent = nullptr);
    bool isHover() const { return m_hover; }
    void showHover();
    // Back to the normal look; a picture already normal is left alone.
    void showNormal();

signals:
    void pressed(Qt::MouseButton button);
    void clicked();

protected:
    void enterEvent(QEnterEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    static QPixmap draw(const QString &glyph, bool hover, bool enabled);
    QString m_glyph;
    bool m_hover = false;
};
