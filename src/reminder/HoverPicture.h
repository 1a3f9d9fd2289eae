#pragma once
#include <QLabel>
#include <QPixmap>

// A 32 x 32 toolbar picture (one of the shared ToolPictures symbols) with a
// normal and a hover look; greyed while disabled. Moving onto it shows the
// hover look; only ResetHoverImages of its window brings the normal look
// back (when the pointer crosses the background or a panel).
class HoverPicture : public QLabel {
    Q_OBJECT
public:
    HoverPicture(const QString &symbol, const QString &tip, QWidget *parent = nullptr);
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
    static QPixmap draw(const QString &symbol, bool hover, bool enabled);
    QString m_glyph; // the symbol drawn
    bool m_hover = false;
};
