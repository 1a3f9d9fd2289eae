/*
 * Rescales a window's controls once, when it loads. ResizeForm returns early at 96 dpi or when the
 * window already carries the done property. Otherwise it builds a Walk from the position ratio
 * design / current, the screen-width font ratio and the kept images, and walks the children.
 * Walk::control chooses per kindOf which geometry parts and fonts to divide, and descends decides
 * which children are visited in turn. display() takes the resolution and screen width from the
 * primary screen, unless setDisplayOverride has stored a display in g_override.
 */
#include "components/clsResize.h"
#include "components/QvCommand.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>

#include <cmath>

namespace {

// Set by setDisplayOverride; std::nullopt makes display() read the screen again.
std::optional<clsResize::Display> g_override;

// nearbyint follows the current rounding mode, which by default is to nearest with halves to even:
// 2.5 gives 2 and 3.5 gives 4.
int roundEven(double v) { return int(std::nearbyint(v)); }

bool hasLayoutParent(const QWidget *w)
{
    const QWidget *p = w->parentWidget();
    return p && p->layout() && p->layout()->indexOf(const_cast<QWidget *>(w)) >= 0;
}

struct Walk {
    float posRatio;
    float fontRatio;
    bool allImagesFixed;
    QWidget *keep[3];

    // One geometric step: the value divided by PosRatio, skipped when the
    // ratio is 0 (no current width).
    bool divide(int in, int &out) const
    {
        if (posRatio == 0.0f)
            return false;
        // Example: 150 with ratio 1.2 gives 125; a ratio below 1 enlarges.
        out = roundEven(double(in) / double(posRatio));
        return true;
    }

    void geometry(QWidget *w, bool width, bool height, bool top, bool left) const
    {
        if (hasLayoutParent(w))
            return; // the layout places it
        QRect g = w->geometry();
        int v;
        if (width && divide(g.width(), v))
            g.setWidth(v);
        if (height && divide(g.height(), v))
            g.setHeight(v);
        if (top && divide(g.top(), v))
            g.moveTop(v);
        if (left && divide(g.left(), v))
            g.moveLeft(v);
        w->setGeometry(g);
    }

    void line(QWidget *w) const
    {
        if (hasLayoutParent(w) || posRatio == 0.0f)
            return;
        const QRect g = w->geometry();
        int x1, y1, x2, y2;
        // Each edge is divided separately, and each extent is kept at least 1, so a one-pixel line
        // survives. The return values can be ignored because a zero ratio already returned above.
        divide(g.left(), x1);
        divide(g.top(), y1);
        divide(g.left() + g.width(), x2);
        divide(g.top() + g.height(), y2);
        w->setGeometry(x1, y1, qMax(1, x2 - x1), qMax(1, y2 - y1));
    }

    void font(QWidget *w) const
    {
        QFont f = w->font();
        // Example: 8.25 points with ratio 1.28 gives whole 8, and 8 / 1.28 = 6.25 gives 6.
        const int size = clsResize::scaledPointSize(f.pointSizeF(), fontRatio);
        if (size <= 0)
            return; // not a point-sized font, or nothing left of it
        f.setPointSize(size);
        w->setFont(f);
        // A widget marked with the AutoSize property refits itself to its new text size.
        if (w->property("AutoSize").toBool())
            w->adjustSize();
    }

    bool isKept(const QWidget *w) const
    {
        // With allImagesFixed set, every image keeps its size.
        return allImagesFixed || w == keep[0] || w == keep[1] || w == keep[2];
    }

    void control(QWidget *w) const
    {
        // The pictures named as fixed-size are that, whatever widget shows them.
        if (w == keep[0] || w == keep[1] || w == keep[2]) {
            geometry(w, false, false, true, true);
            return;
        }
        switch (clsResize::kindOf(w)) {
        case clsResize::TextBox:
        case clsResize::RichText:
        case clsResize::CheckBox:
        case clsResize::CommandButton:
        case clsResize::Label:
            geometry(w, true, true, true, true);
            font(w);
            break;
        case clsResize::QvCommandButton:
            geometry(w, true, true, true, true);
            font(w);
            break;
        case clsResize::Shape:
        case clsResize::Frame:
        case clsResize::OptionButton:
        case clsResize::ProgressBar:
        case clsResize::Toolbar:
        case clsResize::PictureBox:
            geometry(w, true, true, true, true);
            break;
        case clsResize::MonthCalendar: {
            QFont f = w->font();
            // A calendar gets 8 points whatever the ratio; its left edge is not moved.
            f.setPointSize(8);
            w->setFont(f);
            geometry(w, true, true, true, false);
            if (auto *cal = qobject_cast<QCalendarWidget *>(w))
                cal->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
            break;
        }
        case clsResize::Line:
            line(w);
            break;
        case clsResize::ComboBox:
            // A combo box keeps its height.
            geometry(w, true, false, true, true);
            font(w);
            break;
        case clsResize::Image:
            if (isKept(w))
                geometry(w, false, false, true, true);
            else
                geometry(w, true, true, true, true);
            break;
        case clsResize::Unlisted:
            break;
        }
    }

    // Controls inside frames and picture boxes count too; the inner parts
    // of compound widgets (a combo box's edit, a calendar's table) do not.
    static bool descends(const QWidget *w)
    {
        // Frames and picture boxes always descend; other listed kinds never do. Unlisted widgets
        // descend only when their exact class is one of the plain containers named.
        const clsResize::Kind k = clsResize::kindOf(w);
        if (k == clsResize::Frame || k == clsResize::PictureBox)
            return true;
        if (k != clsResize::Unlisted)
            return false;
        const QMetaObject *mo = w->metaObject();
        return mo == &QWidget::staticMetaObject || mo == &QStackedWidget::staticMetaObject
               || mo == &QTabWidget::staticMetaObject || mo == &QSplitter::staticMetaObject;
    }

    void children(QWidget *parent) const
    {
        const QObjectList kids = parent->children();
        for (QObject *o : kids) {
            auto *w = qobject_cast<QWidget *>(o);
            if (!w || w->isWindow() || w->objectName().startsWith(QLatin1String("qt_")))
                continue;
            control(w);
            if (descends(w))
                children(w);
        }
    }
};

} // namespace

clsResize::Display clsResize::display()
{
    if (g_override)
        return *g_override;
    Display d;
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        // What is left after Qt's own scaling: Qt already enlarges whole
        // windows, pictures and texts alike, for Xft.dpi and
        // QT_SCALE_FACTOR, and then reports 96. Shrinking the texts again
        // would break their proportion to the skin.
        d.logicalDpiX = roundEven(screen->logicalDotsPerInchX());
        d.screenWidth = screen->geometry().width();
    }
    return d;
}

void clsResize::setDisplayOverride(std::optional<Display> display) { g_override = display; }

bool clsResize::IsSmallFonts() { return display().logicalDpiX == 96; }

float clsResize::fontRatio(int screenWidth)
{
    // Widths are taken as 16-bit values before matching.
    const qint16 w = qint16(screenWidth);
    switch (w) {
    case 640: return 0.8f;
    case 720: return 0.9f;
    case 800: return 1.0f;
    case 1024: return 1.28f;
    case 1152: return 1.44f;
    case 1280: return 1.6f;
    default:
        // W / 800 to two places, halves to even: W / 8 is exact in binary.
        return float(std::nearbyint(double(w) / 8.0) / 100.0);
    }
}

int clsResize::scaledPointSize(double points, float ratio)
{
    // Fonts sized in pixels report a nonpositive point size and get -1, which the caller skips.
    if (points <= 0)
        return -1;
    const int whole = roundEven(points);
    return roundEven(double(whole) / double(ratio));
}

int clsResize::twipsWidth(const QWidget *image)
{
    // Each logical pixel is 15 twips; a null widget gives 0.
    return image ? roundEven(double(image->width()) * 15.0) : 0;
}

clsResize::Kind clsResize::kindOf(const QWidget *w)
{
    // A named kind wins over the class; an unknown name gives Unlisted.
    const QString named = w->property("resizeKind").toString().toLower();
    if (!named.isEmpty()) {
        static const QHash<QString, Kind> names = {
            {"none", Unlisted}, {"textbox", TextBox}, {"shape", Shape}, {"richtext", RichText},
            {"monthview", MonthCalendar}, {"line", Line}, {"frame", Frame},
            {"option", OptionButton}, {"checkbox", CheckBox}, {"command", CommandButton},
            {"label", Label}, {"combo", ComboBox}, {"progress", ProgressBar},
            {"qvcommand", QvCommandButton}, {"toolbar", Toolbar}, {"picturebox", PictureBox},
            {"image", Image}};
        return names.value(named, Unlisted);
    }
    if (qobject_cast<const QLineEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w)
        || qobject_cast<const QAbstractSpinBox *>(w))
        return TextBox;
    if (qobject_cast<const QTextEdit *>(w))
        return RichText;
    if (qobject_cast<const QCalendarWidget *>(w))
        return MonthCalendar;
    if (qobject_cast<const QRadioButton *>(w))
        return OptionButton;
    if (qobject_cast<const QCheckBox *>(w))
        return CheckBox;
    // Tested ahead of the general button case so that QvCommand gets its own kind.
    if (qobject_cast<const QvCommand *>(w))
        return QvCommandButton;
    if (qobject_cast<const QAbstractButton *>(w))
        return CommandButton;
    if (auto *label = qobject_cast<const QLabel *>(w)) {
        // A label with a pixmap and no text is an image whatever its name.
        if (!label->pixmap().isNull() && label->text().isEmpty())
            return Image;
        // Picture controls that paint their own picture go by their names:
        // "img..." and "Image..." are pictures, everything else a label.
        const QString name = label->objectName();
        if (name.startsWith(QLatin1String("img")) || name.startsWith(QLatin1String("Image")))
            return Image;
        return Label;
    }
    if (qobject_cast<const QComboBox *>(w))
        return ComboBox;
    if (qobject_cast<const QProgressBar *>(w))
        return ProgressBar;
    if (qobject_cast<const QToolBar *>(w))
        return Toolbar;
    if (qobject_cast<const QGroupBox *>(w))
        return Frame;
    // Only the exact QFrame class, not its subclasses such as QLabel, which the tests above
    // handle.
    if (w->metaObject() == &QFrame::staticMetaObject) {
        const auto *f = static_cast<const QFrame *>(w);
        if (f->frameShape() == QFrame::HLine || f->frameShape() == QFrame::VLine)
            return Line;
        return Frame;
    }
    return Unlisted;
}

void clsResize::ResizeForm(QWidget *aForm, int designWidth, int currentWidth, QWidget *keep1,
                           QWidget *keep2, QWidget *keep3)
{
    // At 96 dpi nothing is rescaled.
    if (!aForm || IsSmallFonts())
        return;
    // The routine itself remembers nothing; the window does, so that a
    // second call cannot divide everything again.
    if (aForm->property(doneProperty()).toBool())
        return;
    // Marked before walking, so a call made during the walk returns at once.
    aForm->setProperty(doneProperty(), true);

    float fr = fontRatio(display().screenWidth);
    const qint16 design = qint16(designWidth), current = qint16(currentWidth);
    // Example: design 9600 and current 12000 give 0.8, so every position and size is divided by
    // 0.8, that is enlarged by 1.25. A current width of 0 gives 0, which skips all geometry.
    const float posRatio = current == 0 ? 0.0f : float(double(design) / double(current));
    // fontRatio gives 0 for width 0; 1 then leaves font sizes as whole points.
    if (fr == 0.0f)
        fr = 1.0f;
    // If any of the three kept widgets is null, every image of the window keeps its size.
    Walk walk{posRatio, fr, !keep1 || !keep2 || !keep3, {keep1, keep2, keep3}};
    walk.children(aForm);
}
