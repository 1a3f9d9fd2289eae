/*
 * Shrinks a window's contents in place by a factor below 1. scaleContents stores the factor as a
 * dynamic property on the window, then scales every explicitly set font inside that window. After
 * that, place walks the child tree, scaling the geometry of widgets that no layout positions. It
 * does not descend into Qt compound controls, which lay out their own parts. scaleFactor reads the
 * property back through any widget's window and gives 1.0 when the property is absent.
 */
#include "components/ScaleContents.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QList>
#include <QPair>
#include <QProgressBar>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QWidget>

#include <cmath>

namespace {

const char *const kFactor = "malvorinScaleFactor";

// lround rounds halves away from zero: 5 * 0.5 = 2.5 gives 3.
int scaled(int v, double f) { return int(std::lround(v * f)); }

// Both edges scaled, so neighbours that touched still touch.
QRect scaled(const QRect &r, double f)
{
    // Example: left 10, width 5, factor 0.5 gives x1 = 5 and x2 = lround(7.5) = 8, so width 3. A
    // nonzero extent never shrinks to 0.
    const int x1 = scaled(r.left(), f), y1 = scaled(r.top(), f);
    const int x2 = scaled(r.left() + r.width(), f), y2 = scaled(r.top() + r.height(), f);
    return QRect(x1, y1, qMax(r.width() > 0 ? 1 : 0, x2 - x1), qMax(r.height() > 0 ? 1 : 0, y2 - y1));
}

QFont scaled(QFont font, double f)
{
    // Point sizes stay fractional, while pixel sizes are kept at least 1; a font with neither is
    // returned unchanged.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * f);
    else if (font.pixelSize() > 0)
        font.setPixelSize(qMax(1, scaled(font.pixelSize(), f)));
    return font;
}

bool placedByLayout(const QWidget *w)
{
    const QWidget *p = w->parentWidget();
    return p && p->layout() && p->layout()->indexOf(const_cast<QWidget *>(w)) >= 0;
}

// Qt's compound controls place their own parts from their size.
bool placesItsParts(const QWidget *w)
{
    return qobject_cast<const QAbstractScrollArea *>(w) || qobject_cast<const QComboBox *>(w)
           || qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QCalendarWidget *>(w)
           || qobject_cast<const QToolBar *>(w) || qobject_cast<const QTabBar *>(w)
           || qobject_cast<const QTabWidget *>(w) || qobject_cast<const QAbstractButton *>(w)
           || qobject_cast<const QLineEdit *>(w) || qobject_cast<const QProgressBar *>(w)
           || qobject_cast<const QSplitter *>(w);
}

void place(QWidget *parent, double f)
{
    const QObjectList kids = parent->children();
    for (QObject *o : kids) {
        auto *w = qobject_cast<QWidget *>(o);
        // Skips separate windows and Qt's internal children whose names begin with "qt_".
        if (!w || w->isWindow() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        // A picture that fills its control shrinks with it.
        if (auto *l = qobject_cast<QLabel *>(w);
            l && !l->pixmap().isNull() && l->pixmap().deviceIndependentSize().toSize() == l->size())
            l->setScaledContents(true);
        // Widgets a parent layout manages are left to that layout.
        if (!placedByLayout(w))
            w->setGeometry(scaled(w->geometry(), f));
        if (!placesItsParts(w))
            place(w, f);
    }
}

} // namespace

void scaleContents(QWidget *window, double factor)
{
    // !(factor > 0) also rejects NaN; a factor of 1 or more changes nothing.
    if (!window || !(factor > 0) || factor >= 1)
        return;
    window->setProperty(kFactor, factor);
    // Every font from what it is now, then set: a widget whose font follows
    // its parent's takes the same size either way.
    QList<QPair<QWidget *, QFont>> fonts{{window, scaled(window->font(), factor)}};
    // Only widgets of this same window with an explicitly set font (WA_SetFont) are changed. The
    // others inherit the scaled font of the window.
    const QList<QWidget *> all = window->findChildren<QWidget *>();
    for (QWidget *w : all)
        if (w->window() == window && w->testAttribute(Qt::WA_SetFont))
            fonts.append({w, scaled(w->font(), factor)});
    for (const auto &[w, font] : std::as_const(fonts))
        w->setFont(font);
    // Geometry is scaled after the fonts have been set.
    place(window, factor);
}

double scaleFactor(const QWidget *w)
{
    const QVariant v = w ? w->window()->property(kFactor) : QVariant();
    return v.isValid() ? v.toDouble() : 1.0;
}
