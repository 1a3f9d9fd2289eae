/*
 * Wraps one notification-area icon, created on the first use of almost any member (ResetMenu,
 * Unload and mouseMessage aside); that load gives it its own picture and the tip "Malvorin", shows
 * it and starts Timer1. The menu is a list whose item 0 always exists: the first AddMenuItem fills
 * it and later calls append. ShowMenu turns the visible items into menu lines, pops them up and
 * reports the chosen position with its key. Unload can be called more than once, hides the icon,
 * silences every signal and deletes the object later, and after it no call creates a new icon. The
 * tray pictures are painted once and reused.
 */
#include "core/frmSysTray.h"
#include "core/TrayIcon.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPixmap>
#include <QVariant>

// Item 0 exists from construction; the icon itself waits for the first load.
frmSysTray::frmSysTray(QObject *owner)
{
    setObjectName(QStringLiteral("frmSysTray"));
    setProperty("Caption", QStringLiteral("Sys Tray Interface"));
    mnuSysTray.append(TrayMenuItem{});
    if (owner)
        connect(owner, &QObject::destroyed, this, &frmSysTray::Unload);
    // The icon does not outlive the program, whoever still holds it.
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &frmSysTray::Unload);
}

frmSysTray::~frmSysTray()
{
    Timer1.stop();
    if (m_icon)
        m_icon->setVisible(false);
}

void frmSysTray::load()
{
    // Refusing to load after Unload keeps a late call from putting a new icon up, which is also
    // why m_icon is checked for null elsewhere.
    if (m_loaded || m_unloaded)
        return;
    m_loaded = true;
    m_icon = TrayIcon::create();
    // Parented to the component, so the icon is deleted with it.
    m_icon->setParent(this);
    connect(m_icon, &TrayIcon::mouseMessage, this, &frmSysTray::mouseMessage);
    m_picture = ownIcon();
    m_tip = QStringLiteral("Malvorin");
    m_icon->setIcon(m_picture);
    m_icon->setToolTip(m_tip);
    m_icon->setVisible(true);
    Timer1.start();
}

QString frmSysTray::ToolTip()
{
    load();
    return m_tip;
}

void frmSysTray::setToolTip(const QString &sTip)
{
    load();
    // A 100-character tip keeps its first 63; a tip equal to the current one is not sent again.
    const QString tip = sTip.left(MaxTipLength);
    if (tip == m_tip)
        return;
    m_tip = tip;
    if (m_icon)
        m_icon->setToolTip(m_tip);
}

QIcon frmSysTray::IconHandle()
{
    load();
    return m_picture;
}

void frmSysTray::setIconHandle(const QIcon &hIcon)
{
    load();
    if (hIcon.cacheKey() == m_picture.cacheKey())
        return;
    m_picture = hIcon;
    if (m_icon)
        m_icon->setIcon(m_picture);
}

int frmSysTray::AddMenuItem(const QString &sCaption, const QString &sKey, bool bDefault)
{
    load();
    // The first call returns 0 and fills item 0; the second appends and returns 1.
    int index = 0;
    if (!m_menuStarted) {
        m_menuStarted = true;
    } else {
        index = int(mnuSysTray.size());
        mnuSysTray.append(TrayMenuItem{});
    }
    TrayMenuItem &item = mnuSysTray[index];
    item.visible = true;
    item.key = sKey;
    item.caption = sCaption;
    // A false bDefault keeps an earlier default.
    if (bDefault)
        m_defaultIndex = index;
    return index;
}

void frmSysTray::EnableMenuItem(int lIndex, bool bState)
{
    load();
    if (validIndex(lIndex))
        mnuSysTray[lIndex].enabled = bState;
}

int frmSysTray::RemoveMenuItem(int iIndex)
{
    load();
    if (!validIndex(iIndex))
        return 0;
    if (iIndex == 0) {
        mnuSysTray[0].caption.clear();
        return 0;
    }
    // Captions and keys move up one place; the last element goes. The
    // default index is left as it was.
    for (int i = iIndex + 1; i < mnuSysTray.size(); ++i) {
        mnuSysTray[i - 1].caption = mnuSysTray[i].caption;
        mnuSysTray[i - 1].key = mnuSysTray[i].key;
    }
    mnuSysTray.removeLast();
    return 0;
}

void frmSysTray::setDefaultMenuIndex(int lIndex)
{
    load();
    m_defaultIndex = validIndex(lIndex) ? lIndex : 0;
}

void frmSysTray::ShowMenu()
{
    load();
    // One menu at a time: a second right click that comes while the menu
    // opens (on a slow machine) opens no second menu over it.
    if (!m_icon || m_unloaded || m_menuOpen)
        return;
    // line.index is the list position, so hidden items do not shift the numbers and chosen maps
    // straight back into mnuSysTray.
    QList<TrayIcon::MenuLine> lines;
    for (int i = 0; i < mnuSysTray.size(); ++i) {
        const TrayMenuItem &item = mnuSysTray.at(i);
        if (!item.visible)
            continue;
        TrayIcon::MenuLine line;
        line.index = i;
        line.caption = item.caption;
        line.separator = item.caption == QLatin1String("-");
        line.enabled = item.enabled;
        // A default index left behind by a removed last item names nothing:
        // then no item is bold.
        line.isDefault = i == m_defaultIndex;
        lines << line;
    }
    // The popup can run events while it is open; if the component is deleted meanwhile, self is
    // null and nothing more is touched.
    QPointer<frmSysTray> self(this);
    m_menuOpen = true;
    const int chosen = m_icon->popupMenu(lines);
    if (!self)
        return;
    m_menuOpen = false;
    if (m_unloaded || !validIndex(chosen))
        return;
    // The key is copied before the emit, so a handler that changes the menu does not change it.
    const QString key = mnuSysTray.at(chosen).key;
    emit MenuClick(chosen, key);
}

void frmSysTray::ResetMenu()
{
    // Touches only the list: no icon is created here.
    mnuSysTray.clear();
    mnuSysTray.append(TrayMenuItem{});
    m_menuStarted = false;
    m_defaultIndex = 0;
}

void frmSysTray::Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    Timer1.stop();
    if (m_icon)
        m_icon->setVisible(false);
    // No event reaches the owner any more.
    blockSignals(true);
    deleteLater();
}

bool frmSysTray::areaAvailable()
{
    load();
    // When unloaded before ever loading there is no icon, so the class-wide check answers.
    return m_icon ? m_icon->areaAvailable() : TrayIcon::isAreaAvailable();
}

void frmSysTray::mouseMessage(int message)
{
    if (m_unloaded)
        return;
    switch (message) {
    case TrayIcon::MouseMove:
        emit SysTrayMouseMove();
        break;
    case TrayIcon::LeftUp:
        // The left button's "down" is reported at its release.
        emit SysTrayMouseDown(1);
        break;
    case TrayIcon::LeftDoubleClick:
        emit SysTrayDoubleClick(1);
        break;
    case TrayIcon::RightDown:
        emit SysTrayMouseDown(2);
        break;
    case TrayIcon::RightUp:
        emit SysTrayMouseUp(2);
        break;
    case TrayIcon::RightDoubleClick:
        emit SysTrayDoubleClick(2);
        break;
    default:
        break; // left press and anything else: nothing
    }
}

static QIcon paintTrayIcon(const QColor &face, bool alarm)
{
    QIcon icon;
    for (int size : {16, 22, 32, 48}) {
        QPixmap pm(size, size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(face);
        // The corner radius grows with size: 16 px gives 3.2, 48 px gives 9.6.
        p.drawRoundedRect(QRectF(0.5, 0.5, size - 1, size - 1), size / 5.0, size / 5.0);
        QFont f(QStringLiteral("Liberation Sans"));
        f.setBold(true);
        // Text is three quarters of the size with a floor of 8 px: 16 gives 12, 48 gives 36.
        f.setPixelSize(qMax(8, size * 3 / 4));
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, QStringLiteral("M"));
        if (alarm) {
            // A yellow dot in the corner: an alarm is armed.
            const qreal r = size / 4.0;
            p.setPen(QPen(Qt::black, qMax(1.0, size / 16.0)));
            p.setBrush(QColor(255, 214, 0));
            p.drawEllipse(QRectF(size - 2 * r - 0.5, 0.5, 2 * r, 2 * r));
        }
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

QIcon frmSysTray::ownIcon()
{
    // Painted on the first call only, so every call returns the same picture with the same cache
    // key, and setIconHandle skips it when it is set again.
    static const QIcon icon = paintTrayIcon(QColor(40, 70, 140), false);
    return icon;
}

QIcon TrayPicture(bool alarm)
{
    // Both pictures are painted on the first call, whichever one is asked for.
    static const QIcon normal = paintTrayIcon(QColor(30, 110, 60), false);
    static const QIcon armed = paintTrayIcon(QColor(170, 30, 30), true);
    return alarm ? armed : normal;
}
