/*
 * Shows a frameless, input-transparent tip window for an owner widget, either as a plain rectangle
 * or as a balloon with a tail. The constructor installs an event filter on the owner. Mouse moves
 * over the owner record the global pointer and restart a single-shot show timer. Presses, leaving,
 * hiding or deactivation stop that timer and hide the tip. When the timer fires, popUp sizes the
 * window through relayout, places it below the pointer or the owner (or above when the screen
 * bottom is in the way), masks the balloon shape and starts the hide timer. paintEvent uses the
 * same padding and title-line rules as relayout, and reads m_tailUp from popUp to know which edge
 * carries the tail.
 */
#include "components/QvToolTip.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QStyle>

namespace {
// Spacing between the frame and the content, and between the title line and the text; balloons use
// twice this as their padding.
const int kPad = 4;
const int kIcon = 16;
const int kTail = 10;
const int kRadius = 8;
// Wrap width for the text; only the height grows beyond it.
const int kMaxTextWidth = 400;
} // namespace

QvToolTip::QvToolTip(QWidget *owner, bool balloon, bool centered)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput
                           | Qt::WindowStaysOnTopHint),
      m_owner(owner), m_balloon(balloon), m_centered(centered)
{
    // Showing the tip must not take the focus from the owner's window.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setObjectName(QStringLiteral("QvToolTip"));
    // The tip measures and paints in the owner's font, so relayout and paintEvent agree with the
    // owner's look.
    if (owner)
        setFont(owner->font());
    m_showTimer.setSingleShot(true);
    m_hideTimer.setSingleShot(true);
    // The timer does nothing once the owner is gone (m_owner is a QPointer and becomes null) or
    // when there is no text. A centred tip anchors at the owner's bottom centre in global
    // coordinates; the others anchor at the last pointer position.
    connect(&m_showTimer, &QTimer::timeout, this, [this] {
        if (!m_owner || m_text.isEmpty())
            return;
        popUp(m_centered ? m_owner->mapToGlobal(QPoint(m_owner->width() / 2, m_owner->height()))
                         : m_lastPointer);
    });
    connect(&m_hideTimer, &QTimer::timeout, this, &QWidget::hide);
    // This filter is what drives showing and hiding; the destructor removes it again.
    if (owner)
        owner->installEventFilter(this);
    // Gives the window a size before any text is set.
    relayout();
}

QvToolTip::~QvToolTip()
{
    // If the owner was destroyed first, the QPointer is null and there is nothing to remove.
    if (m_owner)
        m_owner->removeEventFilter(this);
}

void QvToolTip::track(const QPoint &globalPos)
{
    m_lastPointer = globalPos;
    // Each call restarts the delay while the tip is hidden, so the tip appears only after the
    // pointer has stayed put for showDelayMs. While the tip is visible, only the position is
    // updated.
    if (!isVisible())
        m_showTimer.start(showDelayMs());
}

void QvToolTip::setText(const QString &text)
{
    m_text = text;
    // Empty text hides the tip at once, and the show timer refuses to show it.
    if (m_text.isEmpty())
        hide();
    relayout();
    update();
}

void QvToolTip::setTitle(int icon, const QString &title)
{
    // Values outside 0..3 fall back to NoIcon, so 5 gives no icon. m_titleSet stays true even with
    // an empty title, but a title line is only reserved when there is a title or an icon.
    m_icon = (icon >= 0 && icon <= 3) ? icon : NoIcon;
    m_title = title;
    m_titleSet = true;
    relayout();
    update();
}

void QvToolTip::setColors(const QColor &fore, const QColor &back)
{
    m_fore = fore;
    m_back = back;
    update();
}

QPixmap QvToolTip::iconPixmap() const
{
    QStyle::StandardPixmap sp;
    switch (m_icon) {
    case Information: sp = QStyle::SP_MessageBoxInformation; break;
    case Warning: sp = QStyle::SP_MessageBoxWarning; break;
    case Error: sp = QStyle::SP_MessageBoxCritical; break;
    // NoIcon gives a null pixmap; paintEvent only asks for a pixmap when there is an icon.
    default: return QPixmap();
    }
    return QApplication::style()->standardIcon(sp).pixmap(kIcon, kIcon);
}

void QvToolTip::relayout()
{
    const QFontMetrics fm(font());
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics bfm(bold);
    // Example: text measuring 200x30 in a balloon with no title gives pad 8, so 216x46, and the
    // tail adds 10 to make 216x56. A title with an icon and a bold line height of 14 adds max(16,
    // 14) + 4 = 20 to the height.
    const QRect textRect = fm.boundingRect(QRect(0, 0, kMaxTextWidth, 10000),
                                           Qt::TextWordWrap | Qt::TextExpandTabs, m_text);
    int w = textRect.width();
    int h = textRect.height();
    if (m_titleSet && (!m_title.isEmpty() || m_icon != NoIcon)) {
        const int titleW = (m_icon != NoIcon ? kIcon + kPad : 0) + bfm.horizontalAdvance(m_title);
        w = qMax(w, titleW);
        // The title line is as tall as the icon or the bold text, whichever is taller, plus the
        // gap to the text.
        h += qMax(m_icon != NoIcon ? kIcon : 0, bfm.height()) + kPad;
    }
    int pad = m_balloon ? kPad * 2 : kPad;
    QSize size(w + 2 * pad, h + 2 * pad);
    if (m_balloon)
        size.rheight() += kTail;
    resize(size);
}

void QvToolTip::popUp(const QPoint &globalPos)
{
    // Sizes the window first, because the placement below uses width() and height().
    relayout();
    QPoint topLeft;
    // A centred tip sits centred 2 pixels below the anchor. A balloon starts kRadius + kTail left
    // of the pointer, so its tail lands near the pointer. A plain tip sits 20 pixels below the
    // pointer.
    if (m_centered)
        topLeft = QPoint(globalPos.x() - width() / 2, globalPos.y() + 2);
    else if (m_balloon)
        topLeft = QPoint(globalPos.x() - kRadius - kTail, globalPos.y() + 2);
    else
        topLeft = QPoint(globalPos.x(), globalPos.y() + 20);
    m_tailUp = true;
    if (QScreen *screen = QGuiApplication::screenAt(globalPos)) {
        const QRect area = screen->availableGeometry();
        if (topLeft.y() + height() > area.bottom()) {
            // No room below the pointer: above it, the balloon's tail below.
            topLeft.setY(globalPos.y() - height() - 2);
            m_tailUp = false;
        }
        // qMax keeps the upper bound at least area.left(), so a tip wider than the screen starts
        // at its left edge. Example: area 0..1919, width 300, x 1800 clamps to 1619.
        topLeft.setX(qBound(area.left(), topLeft.x(), qMax(area.left(), area.right() - width())));
    }
    move(topLeft);
    // The offscreen platform (tests, screenshots) knows no masks or stacking.
    const bool headless = QGuiApplication::platformName() == QLatin1String("offscreen");
    if (m_balloon) {
        // The shape itself is painted; the mask only keeps the corners out.
        QPainterPath path;
        // The body leaves a kTail-high strip free for the tail, at the top when the tail points up
        // and at the bottom otherwise.
        const QRect body = m_tailUp ? rect().adjusted(0, kTail, -1, -1) : rect().adjusted(0, 0, -1, -kTail - 1);
        path.addRoundedRect(body, kRadius, kRadius);
        QPolygon tail;
        // Keeps the tail on the straight part of the edge, between the rounded corners.
        const int tx = qBound(kRadius, globalPos.x() - topLeft.x(), qMax(kRadius, width() - kRadius - kTail));
        if (m_tailUp)
            tail << QPoint(tx, kTail + 1) << QPoint(tx, 0) << QPoint(tx + kTail, kTail + 1);
        else
            tail << QPoint(tx, height() - kTail - 2) << QPoint(tx, height() - 1) << QPoint(tx + kTail, height() - kTail - 2);
        path.addPolygon(tail);
        if (!headless)
            setMask(QRegion(path.simplified().toFillPolygon().toPolygon()));
    } else if (!headless) {
        clearMask();
    }
    show();
    if (!headless)
        raise();
    // Every popUp restarts the hide timer, so the tip stays visible for visibleMs after its last
    // showing.
    m_hideTimer.start(visibleMs());
}

void QvToolTip::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    int pad = m_balloon ? kPad * 2 : kPad;
    int top = 0;
    if (m_balloon) {
        p.setRenderHint(QPainter::Antialiasing, true);
        QPainterPath path;
        const QRectF body = m_tailUp ? QRectF(rect()).adjusted(0.5, kTail + 0.5, -0.5, -0.5)
                                     : QRectF(rect()).adjusted(0.5, 0.5, -0.5, -kTail - 0.5);
        path.addRoundedRect(body, kRadius, kRadius);
        const int tx = kRadius;
        QPolygonF tail;
        if (m_tailUp)
            tail << QPointF(tx, kTail + 1) << QPointF(tx, 0.5) << QPointF(tx + kTail, kTail + 1);
        else
            tail << QPointF(tx, height() - kTail - 1) << QPointF(tx, height() - 0.5) << QPointF(tx + kTail, height() - kTail - 1);
        QPainterPath tailPath;
        tailPath.addPolygon(tail);
        path = path.united(tailPath);
        // Fills the whole rectangle first; in a balloon, the parts outside the path are cut off by
        // the mask.
        p.fillRect(rect(), m_back);
        p.setBrush(m_back);
        p.setPen(QPen(m_fore, 1));
        p.drawPath(path);
        p.setRenderHint(QPainter::Antialiasing, false);
        // With the tail on top, the content starts below the tail strip.
        if (m_tailUp)
            top = kTail;
    } else {
        p.fillRect(rect(), m_back);
        p.setPen(m_fore);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    int y = top + pad;
    p.setPen(m_fore);
    if (m_titleSet && (!m_title.isEmpty() || m_icon != NoIcon)) {
        QFont bold = font();
        bold.setBold(true);
        const QFontMetrics bfm(bold);
        int x = pad;
        // Must match the title height that relayout reserved, or the text would overflow the
        // window.
        const int lineH = qMax(m_icon != NoIcon ? kIcon : 0, bfm.height());
        if (m_icon != NoIcon) {
            // Centres the icon vertically within the title line.
            p.drawPixmap(x, y + (lineH - kIcon) / 2, iconPixmap());
            x += kIcon + kPad;
        }
        p.setFont(bold);
        p.drawText(QRect(x, y, width() - x - pad, lineH), Qt::AlignVCenter | Qt::AlignLeft, m_title);
        // Restores the regular font for the body text.
        p.setFont(font());
        y += lineH + kPad;
    }
    p.drawText(QRect(pad, y, width() - 2 * pad, height() - y), Qt::TextWordWrap | Qt::TextExpandTabs | Qt::AlignLeft | Qt::AlignTop, m_text);
}

bool QvToolTip::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_owner) {
        switch (event->type()) {
        case QEvent::MouseMove: {
            auto *me = static_cast<QMouseEvent *>(event);
            m_lastPointer = me->globalPosition().toPoint();
            // A show is only scheduled when no button is held and the pointer is inside the owner.
            // Every move restarts the delay, so it counts from the last move.
            if (me->buttons() == Qt::NoButton && !isVisible()
                && m_owner->rect().contains(me->position().toPoint()))
                m_showTimer.start(showDelayMs());
            break;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Leave:
        case QEvent::Hide:
        case QEvent::WindowDeactivate:
            m_showTimer.stop();
            hide();
            break;
        default:
            break;
        }
    }
    // Returns the base result, so the owner still receives every event it filtered.
    return QWidget::eventFilter(watched, event);
}
