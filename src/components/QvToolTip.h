#pragma once
#include <QPointer>
#include <QTimer>
#include <QWidget>

// The tip window of a QvCommand: a rectangular or balloon tip with an
// optional bold title and icon, in the button's tip colours. Once created it
// watches the pointer over its owner by itself: it appears after the pointer
// has rested there a moment, goes on a press or when the pointer leaves, and
// hides again after a while, as desktop tips do.
class QvToolTip : public QWidget {
    Q_OBJECT
public:
    enum Icon { NoIcon = 0, Information = 1, Warning = 2, Error = 3 };

    QvToolTip(QWidget *owner, bool balloon, bool centered);
    ~QvToolTip() override;

    void setText(const QString &text);
    QString text() const { return m_text; }
    void setTitle(int icon, const QString &title);
    QString title() const { return m_title; }
    int icon() const { return m_icon; }
    bool hasTitle() const { return m_titleSet; }
    void setColors(const QColor &fore, const QColor &back);
    QColor foreColor() const { return m_fore; }
    QColor backColor() const { return m_back; }
    bool isBalloon() const { return m_balloon; }
    bool isCentered() const { return m_centered; }
    QWidget *owner() const { return m_owner; }

    // Lays the tip out and shows it for a pointer at globalPos (the
    // owner's bottom centre when the tip is centred).
    void popUp(const QPoint &globalPos);
    // The pointer rests at globalPos over the owner: show after the delay.
    void track(const QPoint &globalPos);

    static int showDelayMs() { return 500; }
    static int visibleMs() { return 5000; }

protected:
    void paintEvent(QPaintEvent *) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void relayout();
    QPixmap iconPixmap() const;

    QPointer<QWidget> m_owner;
    bool m_balloon;
    bool m_centered;
    QString m_text;
    QString m_title;
    int m_icon = NoIcon;
    bool m_titleSet = false;
    QColor m_fore = Qt::black;
    QColor m_back = QColor(255, 255, 225);
    QTimer m_showTimer;
    QTimer m_hideTimer;
    QPoint m_lastPointer;
    bool m_tailUp = true;
};
