#include "core/SectionWindow.h"
#include "components/ScaleContents.h"
#include "components/clsResize.h"
#include "core/AlarmState.h"
#include "core/ClockFormat.h"
#include "core/SectionTray.h"
#include "core/ScreenPlace.h"
#include "core/Forms.h"
#include "core/frmdel1.h"
#include "platform/Clock.h"
#include "platform/Paths.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cmath>

std::function<bool(QWidget *)> SectionWindow::startSystemMove = WindowDrag::platformMove;

namespace {
// The program window that had the focus before the one now being activated;
// nullptr when the focus came from another application (or from nowhere).
QPointer<QWindow> g_lastFocus;
bool g_focusTracked = false;

void trackFocus()
{
    if (g_focusTracked || !qApp)
        return;
    g_focusTracked = true;
    g_lastFocus = QGuiApplication::focusWindow();
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp,
                     [](QWindow *w) { g_lastFocus = w; });
}
} // namespace

bool ActivationFromOwnWindow() { return !g_lastFocus.isNull(); }

QPixmap SectionWindow::resourcePicture(const QString &relative, const QSize &size, const QColor &fill)
{
    QPixmap pm;
    // On a scaled desktop the picture drawn at twice the size, so it stays
    // sharp; it keeps the same size in the window's own pixels.
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen && screen->devicePixelRatio() > 1.0 && relative.endsWith(QLatin1String(".png"))) {
        QString twice = relative;
        twice.insert(twice.size() - 4, QLatin1String("@2x"));
        const QString path2 = platform::Paths::resource(twice);
        if (QFileInfo(path2).isFile() && pm.load(path2) && (!size.isValid() || pm.size() == size * 2)) {
            pm.setDevicePixelRatio(2.0);
            return pm;
        }
        pm = QPixmap();
    }
    const QString path = platform::Paths::resource(relative);
    if (QFileInfo(path).isFile())
        pm.load(path);
    if (pm.isNull() || (size.isValid() && pm.size() != size)) {
        // Missing or wrong-sized artwork: a plain picture keeps the layout.
        if (!pm.isNull())
            pm = pm.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        else {
            pm = QPixmap(size.isValid() ? size : QSize(16, 16));
            pm.fill(fill);
        }
    }
    return pm;
}

QCursor SectionWindow::handCursor()
{
    // Read once: every picture button of every window takes it, and each
    // read looked the file up again.
    static const QCursor *const hand = [] {
        const QString path = platform::Paths::resource(QStringLiteral("cursors/hand.png"));
        QPixmap pm;
        if (QFileInfo(path).isFile() && pm.load(path))
            return new QCursor(pm, 9, 2);
        return new QCursor(Qt::PointingHandCursor);
    }();
    return *hand;
}

SectionWindow::SectionWindow(const FrameSpec &layout, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_layout(layout)
{
    trackFocus();
    setWindowTitle(layout.caption);
    setMouseTracking(true);
    setAttribute(Qt::WA_DeleteOnClose, false);

    m_skin = resourcePicture(layout.skin, layout.skinSize, layout.hub ? QColor(0x2f, 0x48, 0x58) : QColor(0xee, 0xf2, 0xf5));
    sizeRef = new QLabel(this);
    sizeRef->setObjectName(layout.sizeRefName);
    sizeRef->setPixmap(m_skin);
    // An image control takes its picture's size; the rescale measures it.
    sizeRef->resize(m_skin.deviceIndependentSize().toSize());
    sizeRef->hide();

    if (layout.hub)
        setCursor(handCursor());

    // Title pictures, group 0, in the order the hover reset takes them.
    imgMini = makePictureButton(QStringLiteral("imgMini"), QStringLiteral("title/mini"), layout.imgMini, 0,
                                QStringLiteral("Minimize to Tray"));
    imgExit = makePictureButton(QStringLiteral("imgExit"), QStringLiteral("title/exit"), layout.imgExit, 0,
                                QStringLiteral("Close"));
    imgHelp = makePictureButton(QStringLiteral("imgHelp"), QStringLiteral("title/help"), layout.imgHelp, 0,
                                layout.helpTip);
    imgMinia = m_hover[0].a; imgMinib = m_hover[0].b;
    imgExita = m_hover[1].a; imgExitb = m_hover[1].b;
    imgHelpa = m_hover[2].a; imgHelpb = m_hover[2].b;
    for (MouseLabel *b : {imgMini, imgExit, imgHelp})
        b->setCursor(layout.hub ? Qt::ArrowCursor : Qt::ArrowCursor);
    connect(imgMini, &MouseLabel::clicked, this, [this] { imgMini_Click(); });
    // Queued: Close may end the program, which unloads this very window; that
    // must not happen inside the picture's own mouse handling.
    connect(imgExit, &MouseLabel::clicked, this, [this] { imgExit_Click(); }, Qt::QueuedConnection);
    connect(imgHelp, &MouseLabel::mouseDown, this,
            [this](Qt::MouseButton b, Qt::KeyboardModifiers, const QPoint &) { imgHelp_MouseDown(b); });

    // Alarm widgets: only one of imgSet and imgStop shows at a time.
    imgSet = new MouseLabel(this, QStringLiteral("imgSet"));
    imgSet->setGeometry(layout.imgSet);
    imgSet->setPicture(resourcePicture(QStringLiteral("alarm/set.png"), layout.imgSet.size(), QColor(0x5b, 0x8e, 0x7d)));
    imgSet->setToolTip(layout.setTip);
    imgSet->setCursor(handCursor());
    imgStop = new MouseLabel(this, QStringLiteral("imgStop"));
    imgStop->setGeometry(layout.imgStop);
    imgStop->setPicture(resourcePicture(QStringLiteral("alarm/stop.png"), layout.imgStop.size(), QColor(0xc0, 0x50, 0x4d)));
    imgStop->setToolTip(QStringLiteral(" STOP "));
    imgStop->setCursor(handCursor());
    imgStop->hide();
    connect(imgSet, &MouseLabel::clicked, this, [this] { imgSet_Click(); });
    connect(imgStop, &MouseLabel::clicked, this, [this] { imgStop_Click(); });

    lblAlarm = new MouseLabel(this, QStringLiteral("lblAlarm"));
    lblAlarm->setGeometry(layout.lblAlarm);
    lblAlarm->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont af(layout.hub ? QStringLiteral("MS Sans Serif") : QStringLiteral("Arial"));
    af.setPointSizeF(8.25);
    af.setBold(true);
    lblAlarm->setFont(af);
    {
        QPalette pal = lblAlarm->palette();
        pal.setColor(QPalette::WindowText, QColor(0xff, 0, 0));
        lblAlarm->setPalette(pal);
    }
    lblAlarm->setCursor(Qt::ArrowCursor);

    // The clock.
    lblVreme = new MouseLabel(this, QStringLiteral("lblVreme"));
    lblVreme->setGeometry(layout.lblVreme);
    lblVreme->setAlignment(Qt::AlignCenter);
    {
        // The digital face when it is installed, else Arial (the nearest
        // installed family stands in for it); 16 points either way.
        QFont cf(QFontDatabase::hasFamily(QStringLiteral("Digital SF")) ? QStringLiteral("Digital SF")
                                                                          : QStringLiteral("Arial"));
        cf.setPointSize(16);
        lblVreme->setFont(cf);
        QPalette pal = lblVreme->palette();
        pal.setColor(QPalette::WindowText, layout.hub ? QColor(Qt::white) : QApplication::palette().color(QPalette::WindowText));
        lblVreme->setPalette(pal);
    }
    connect(lblVreme, &MouseLabel::mouseMove, this, [this] { updateDateTip(); });
    clockTimer = new QTimer(this);
    clockTimer->setObjectName(layout.clockTimerName);
    clockTimer->setInterval(layout.clockInterval);
    connect(clockTimer, &QTimer::timeout, this, &SectionWindow::clockTick);
    clockTimer->start();

    if (!layout.dragLabelName.isEmpty()) {
        dragLabel = new MouseLabel(this, layout.dragLabelName);
        dragLabel->setGeometry(layout.dragLabel);
        dragLabel->setCursor(Qt::SizeAllCursor);
        wireDragSurface(dragLabel);
    }

    imgIcon[0] = resourcePicture(QStringLiteral("tray/%1.png").arg(layout.iconStem), QSize(32, 32), QColor(0x3e, 0x5c, 0x76));
    setWindowIcon(imgIcon[0]);

    trayRoad = new SectionTray(this, layout.trayName);
    trayRoad->alarmShown = [this] { return lblAlarm->text(); };
    trayRoad->clearAlarmDisplay = [this] { ClearAlarmDisplay(); };
    // The alarm picture is read only when the tray first shows it.
    trayRoad->pictureSource = [this](int i) {
        if (i == 1 && imgIcon[1].isNull())
            imgIcon[1] = resourcePicture(QStringLiteral("tray/%1_alarm.png").arg(m_layout.iconStem), QSize(32, 32),
                                         QColor(0xc0, 0x50, 0x4d));
        return QIcon(imgIcon[i]);
    };

    connect(&AlarmState::instance(), &AlarmState::changed, this, &SectionWindow::followAlarmState);
    fitToSkin();
}

SectionWindow::~SectionWindow() = default;

void SectionWindow::wireDragSurface(MouseLabel *label)
{
    connect(label, &MouseLabel::mouseDown, this, [this, label](Qt::MouseButton b, Qt::KeyboardModifiers s, const QPoint &p) {
        Form_MouseDown(b, s, label->mapTo(this, p));
    });
    connect(label, &MouseLabel::mouseMove, this, [this, label](Qt::MouseButtons buttons, const QPoint &p) {
        m_drag.follow(this, buttons, label->mapToGlobal(p));
    });
    connect(label, &MouseLabel::mouseUp, this, [this](Qt::MouseButton b, const QPoint &) { m_drag.release(b); });
}

void SectionWindow::addHoverPicture(MouseLabel *button, MouseLabel *hover, MouseLabel *normal, int group)
{
    m_hover.append({button, hover, normal, group});
    connect(button, &MouseLabel::mouseMove, this, [this, button] { hoverOver(button); });
}

MouseLabel *SectionWindow::makePictureButton(const QString &name, const QString &stem, const QRect &geo, int group,
                                             const QString &tip)
{
    auto *a = new MouseLabel(this, name + QLatin1Char('a'));
    auto *b = new MouseLabel(this, name + QLatin1Char('b'));
    a->setGeometry(geo);
    b->setGeometry(geo);
    a->setPicture(resourcePicture(stem + QStringLiteral("_a.png"), geo.size(), QColor(0xf2, 0xb1, 0x34)));
    b->setPicture(resourcePicture(stem + QStringLiteral("_b.png"), geo.size(), QColor(0x86, 0xbd, 0xcb)));
    a->hide();
    b->hide();
    auto *button = new MouseLabel(this, name);
    button->setGeometry(geo);
    button->setPicture(b->picture());
    if (!tip.isEmpty())
        button->setToolTip(tip);
    addHoverPicture(button, a, b, group);
    return button;
}

bool SectionWindow::showsHover(MouseLabel *button) const
{
    for (const Hover &h : m_hover)
        if (h.button == button)
            return button->pictureHandle() == h.a->pictureHandle();
    return false;
}

void SectionWindow::hoverOver(MouseLabel *button)
{
    int group = -1;
    for (const Hover &h : m_hover)
        if (h.button == button) {
            h.button->setPicture(h.a->picture());
            group = h.group;
        }
    for (const Hover &h : m_hover)
        if (h.button != button && h.group == group && showsHover(h.button))
            h.button->setPicture(h.b->picture());
}

void SectionWindow::ResetHoverImages()
{
    for (const Hover &h : m_hover)
        if (showsHover(h.button))
            h.button->setPicture(h.b->picture());
}

void SectionWindow::addHoverResetSurface(QWidget *surface)
{
    if (!surface)
        return;
    QList<QWidget *> targets{surface};
    if (auto *area = qobject_cast<QAbstractScrollArea *>(surface))
        targets << area->viewport();
    for (QWidget *t : targets) {
        t->setMouseTracking(true);
        t->installEventFilter(this);
        m_resetSurfaces << t;
    }
}

bool SectionWindow::eventFilter(QObject *watched, QEvent *e)
{
    if (e->type() == QEvent::MouseMove && m_resetSurfaces.contains(watched))
        ResetHoverImages();
    return QWidget::eventFilter(watched, e);
}

MouseLabel *SectionWindow::addSwitchLabel(const QString &name, const QString &caption, const QRect &geo,
                                          const QString &target, bool onPress)
{
    auto *l = new MouseLabel(this, name);
    l->setText(caption);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8.25);
    l->setFont(f);
    l->move(geo.topLeft());
    l->adjustSize(); // sized to its caption
    l->setCursor(handCursor());
    if (onPress)
        connect(l, &MouseLabel::mouseDown, this, [this, target] { switchTo(target); });
    else
        connect(l, &MouseLabel::clicked, this, [this, target] { switchTo(target); });
    return l;
}

MouseLabel *SectionWindow::addOwnLabel(const QString &caption, const QRect &geo)
{
    auto *l = new MouseLabel(this, QStringLiteral("lblRem"));
    l->setText(caption);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8.25);
    l->setFont(f);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, QColor(0x86, 0xbd, 0xcb));
    l->setPalette(pal);
    l->move(geo.topLeft());
    l->adjustSize();
    return l;
}

void SectionWindow::switchTo(const QString &target)
{
    hide();
    if (QWidget *w = Forms::show(target)) {
        w->raise();
        w->activateWindow();
    }
}

void SectionWindow::Form_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, const QPoint &pos)
{
    if (button != Qt::LeftButton)
        return;
    // Read when the drag starts, so a test's replacement takes effect.
    m_drag.systemMove = startSystemMove;
    m_drag.press(this, button, mapToGlobal(pos));
}

void SectionWindow::clockTick()
{
    const QString text = FormatClock(TimeFormatIndex);
    lblVreme->setText(text);
}

void SectionWindow::updateDateTip()
{
    const QDate today = platform::Clock::current().now().date();
    lblVreme->setToolTip(QLocale().toString(today, QStringLiteral("dddd, MMMM dd, yyyy")));
}

void SectionWindow::imgHelp_MouseDown(Qt::MouseButton button)
{
    if (button != Qt::LeftButton)
        return;
    // Popped once the press has been handled, so the menu (and a modal box
    // opened from it) does not run inside the picture's mouse handler.
    QPointer<SectionWindow> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self)
            Forms::get<frmdel1>()->popup(frmdel1::Help, self);
    });
}

void SectionWindow::setAlarmCaption(const QString &text)
{
    if (lblAlarm->text() == text)
        return;
    lblAlarm->setText(text);
    lblAlarm_Change();
}

// The skin's size, or less where the window was drawn smaller to fit.
QSize SectionWindow::shownSize() const
{
    const QSizeF skin = sizeRef->pixmap().deviceIndependentSize();
    const double f = scaleFactor(this);
    return QSize(int(std::floor(skin.width() * f)), int(std::floor(skin.height() * f)));
}

void SectionWindow::fitToSkin()
{
    if (isMinimized())
        return;
    const QSize s = shownSize();
    if (s.isValid() && (size() != s || minimumSize() != s || maximumSize() != s))
        setFixedSize(s);
}

void SectionWindow::fitIntoArea()
{
    // A skin larger than the screen's free area (a small or scaled screen,
    // a panel) would reach under the panel: the window is drawn smaller,
    // all it holds with it, just enough to fit.
    const QSizeF skin = sizeRef->pixmap().deviceIndependentSize();
    const QRect area = ScreenPlace::availableArea(this);
    if (skin.isEmpty() || area.isEmpty())
        return;
    const double f = std::min(area.width() / skin.width(), area.height() / skin.height());
    if (f < 1)
        scaleContents(this, f);
}

void SectionWindow::setVisible(bool visible)
{
    if (visible && !m_shownOnce) {
        m_shownOnce = true;
        fitIntoArea();
        fitToSkin();
        // Centred the first time only; later it stays where it was dragged.
        ScreenPlace::centre(this);
    }
    if (!visible)
        m_justShown = false;
    QWidget::setVisible(visible);
}

void SectionWindow::rescaleOnce()
{
    // Once the section's own controls are in place (its load is over by
    // the first show): rescale for a desktop that is not at 96 dots per
    // inch. ResizeForm itself never rescales a window twice.
    static clsResize layoutRoutine;
    const QLatin1String name(metaObject()->className());
    const bool hub = name == QLatin1String("frmnotes");
    const bool notes = name == QLatin1String("frmnotes2");
    layoutRoutine.ResizeForm(this, hub ? 4800 : 10530, clsResize::twipsWidth(sizeRef), sizeRef,
                             notes ? nullptr : imgSet, notes ? nullptr : imgStop);
}

void SectionWindow::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (e->spontaneous())
        return;
    rescaleOnce();
    fitToSkin();
    m_justShown = true;
    Form_Activate();
    emit activated();
}

void SectionWindow::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange) {
        fitToSkin();
    } else if (e->type() == QEvent::ActivationChange && isActiveWindow()) {
        // Showing already ran the sync; coming back from another
        // application is not the program's own activation.
        if (m_justShown) {
            m_justShown = false;
            return;
        }
        if (ActivationFromOwnWindow() && g_lastFocus != windowHandle()) {
            Form_Activate();
            emit activated();
        }
    } else if (e->type() == QEvent::ActivationChange) {
        m_justShown = false;
    }
}

void SectionWindow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (scaleFactor(this) < 1) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(rect(), m_skin);
    } else {
        p.drawPixmap(0, 0, m_skin);
    }
}

void SectionWindow::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    fitToSkin();
}

void SectionWindow::mousePressEvent(QMouseEvent *e)
{
    e->accept();
    Form_MouseDown(e->button(), e->modifiers(), e->position().toPoint());
}

void SectionWindow::mouseMoveEvent(QMouseEvent *e)
{
    e->accept();
    if (m_drag.follow(this, e->buttons(), e->globalPosition().toPoint()))
        return;
    // Only the bare background resets the looks; moves over other controls
    // that pass their moves on do not.
    QWidget *child = childAt(e->position().toPoint());
    if (!child || child == sizeRef)
        ResetHoverImages();
}

void SectionWindow::mouseReleaseEvent(QMouseEvent *e)
{
    e->accept();
    m_drag.release(e->button());
}
