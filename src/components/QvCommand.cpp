/*
 * A drawn push button: its design properties (caption, picture, colours, gradient, 3-D border,
 * tooltip, cursor) live in fields, are saved to and loaded from a PropertyBag, and are reported
 * through propertyChanged when a setter changes them. calcLayout turns alignments and offsets into
 * caption and picture positions inside the frame margins, and redraw paints background, gradient
 * and caption into the m_face image in that order, so a change of position needs calcLayout before
 * redraw. The picture is a child QLabel moved over the face. paintEvent draws the frame rings,
 * then the face. Mouse and key events become 1/2/4 button and shift codes and the Click,
 * MouseDown, MouseMove, MouseUp, MouseEnter and MouseExit signals, while m_hovering, m_captured
 * and m_clickArmed decide whether a release clicks and which look (resting, hover or pressed) is
 * drawn.
 */
#include "components/QvCommand.h"
#include "components/QvToolTip.h"

#include <QApplication>
#include <QCursor>
#include <QFontMetricsF>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

// Halves to the even neighbour, as the drawing arithmetic expects.
int roundEven(double v) { return int(std::nearbyint(v)); }

// One Qt button as the code the Mouse signals carry: left 1, right 2, middle 4; any other button,
// such as a side button, gives 0.
short vbButton(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

// The held buttons as a bit mask; left and right held together give 1 | 2 = 3.
short vbButtons(Qt::MouseButtons bs)
{
    short out = 0;
    if (bs & Qt::LeftButton) out |= 1;
    if (bs & Qt::RightButton) out |= 2;
    if (bs & Qt::MiddleButton) out |= 4;
    return out;
}

// Shift 1, Control 2, Alt 4, added together; other modifiers are dropped.
short vbShift(Qt::KeyboardModifiers m)
{
    short out = 0;
    if (m & Qt::ShiftModifier) out |= 1;
    if (m & Qt::ControlModifier) out |= 2;
    if (m & Qt::AltModifier) out |= 4;
    return out;
}

// Keeps the low 32 bits of the stored number, so a colour written as a negative qint32 comes back
// unchanged: ButtonFace 0x8000000F is stored as -2147483633 and masks back to 0x8000000F. A
// missing or non-numeric value gives the fallback.
quint32 toColor(const QVariant &v, quint32 fallback)
{
    bool ok = false;
    const qlonglong n = v.toLongLong(&ok);
    return ok ? quint32(n & 0xFFFFFFFFLL) : fallback;
}

// The keys propertyKeys reports, the same set and order that writeProperties stores.
const char *const kKeys[] = {
    "Caption", "CaptionAlignment", "CaptionXOffset", "CaptionYOffset", "UseHoverProperties",
    "FontBoldOnHover", "FontColorOnHover", "BackColor", "ForeColor", "Font", "Picture",
    "PictureAlignment", "PictureXOffset", "PictureYOffset", "AlwaysShowBorder", "ToolTip",
    "ToolTipTitle", "ToolTipBackColor", "ToolTipForeColor", "ToolTipIcon", "ToolTipStyle",
    "Border3DStyle", "GradientOrientation", "UseGradientFill", "GradientFromColor",
    "GradientToColor", "GradientInverseOnPress", "MousePointer", "Enabled",
};

} // namespace

// The caption starts as the object name until a design or setCaption replaces it. Mouse tracking
// lets moves arrive with no button held, which handleMove needs to notice the pointer entering;
// StrongFocus lets the keys reach keyPressEvent.
QvCommand::QvCommand(QWidget *parent, const QString &name) : QWidget(parent)
{
    setObjectName(name);
    m_caption = name;
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_imgPicture = new QLabel(this);
    m_imgPicture->setObjectName(QStringLiteral("imgPicture"));
    m_imgPicture->setFrameShape(QFrame::NoFrame);
    m_imgPicture->setContentsMargins(0, 0, 0, 0);
    // The picture belongs to the face: the button sees the mouse through it.
    m_imgPicture->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Zero-sized until redraw gives it the picture and its size.
    m_imgPicture->resize(0, 0);
}

// Removes any tooltip window that is still open.
QvCommand::~QvCommand() { destroyToolTip(); }

// Every setter ends here; while readProperties runs, m_loading is set and nothing is reported.
void QvCommand::mark(const char *key)
{
    if (!m_loading)
        emit propertyChanged(QString::fromLatin1(key));
}

// ---------------------------------------------------------------- properties

void QvCommand::setCaption(const QString &text)
{
    // The order every layout setter keeps: store the value, recompute the positions with
    // calcLayout, repaint the face at rest (offset 0, no inversion), then report the key.
    m_caption = text;
    calcLayout();
    redraw(0, false);
    mark("Caption");
}

void QvCommand::setCaptionAlignment(int value)
{
    m_captionAlignment = value;
    calcLayout();
    redraw(0, false);
    mark("CaptionAlignment");
}

void QvCommand::setCaptionXOffset(int value)
{
    m_captionXOffset = value;
    calcLayout();
    redraw(0, false);
    mark("CaptionXOffset");
}

void QvCommand::setCaptionYOffset(int value)
{
    m_captionYOffset = value;
    calcLayout();
    redraw(0, false);
    mark("CaptionYOffset");
}

void QvCommand::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    // Set even for a null pixmap, which hiMetricOf lays out as 0 by 0.
    m_hasPicture = true;
    calcLayout();
    redraw(0, false);
    mark("Picture");
}

void QvCommand::clearPicture()
{
    m_picture = QPixmap();
    m_hasPicture = false;
    calcLayout();
    redraw(0, false);
    mark("Picture");
}

void QvCommand::setPictureAlignment(int value)
{
    m_pictureAlignment = value;
    calcLayout();
    redraw(0, false);
    mark("PictureAlignment");
}

void QvCommand::setPictureXOffset(int value)
{
    m_pictureXOffset = value;
    calcLayout();
    redraw(0, false);
    mark("PictureXOffset");
}

void QvCommand::setPictureYOffset(int value)
{
    m_pictureYOffset = value;
    calcLayout();
    redraw(0, false);
    mark("PictureYOffset");
}

void QvCommand::setForeColor(quint32 color)
{
    // A colour moves nothing, so there is no calcLayout; redraw refills the whole face and so
    // wipes the border, which drawBorder paints again in the state waiting for the next paint.
    m_foreColor = color;
    redraw(0, false);
    drawBorder(m_pendingBorder, 0);
    mark("ForeColor");
}

void QvCommand::setBackColor(quint32 color)
{
    m_backColor = color;
    redraw(0, false);
    drawBorder(m_pendingBorder, 0);
    mark("BackColor");
}

void QvCommand::setUseGradientFill(bool value)
{
    // An unchanged value returns at once: no redraw and no change reported.
    if (value == m_useGradientFill)
        return;
    m_useGradientFill = value;
    calcLayout();
    redraw(0, false);
    mark("UseGradientFill");
}

void QvCommand::setGradientFromColor(quint32 color)
{
    // Colours alone: no layout needed, only a repaint.
    if (color == m_gradientFrom)
        return;
    m_gradientFrom = color;
    redraw(0, false);
    mark("GradientFromColor");
}

void QvCommand::setGradientToColor(quint32 color)
{
    if (color == m_gradientTo)
        return;
    m_gradientTo = color;
    redraw(0, false);
    mark("GradientToColor");
}

void QvCommand::setGradientOrientation(int value)
{
    if (value == m_gradientOrientation)
        return;
    m_gradientOrientation = value;
    calcLayout();
    redraw(0, false);
    mark("GradientOrientation");
}

void QvCommand::setGradientInverseOnPress(bool value)
{
    // Only drawPressedLook uses this; the repaint here is the resting face, never inverted.
    m_gradientInverseOnPress = value;
    redraw(0, false);
    mark("GradientInverseOnPress");
}

void QvCommand::setBorder3DStyle(int value)
{
    m_border3DStyle = value;
    calcLayout();
    redraw(0, false);
    mark("Border3DStyle");
}

void QvCommand::setAlwaysShowBorder(bool value)
{
    // On, the face gets the raised frame now; off, the idle frame, which paintBorderOnFace draws
    // in the back colour.
    m_alwaysShowBorder = value;
    drawBorder(value ? 1 : 0, 0);
    mark("AlwaysShowBorder");
}

void QvCommand::setUseHoverProperties(bool value)
{
    // Only stored; these three take effect at the next enter, through drawHoverLook.
    m_useHoverProperties = value;
    mark("UseHoverProperties");
}

void QvCommand::setFontColorOnHover(quint32 color)
{
    m_fontColorOnHover = color;
    mark("FontColorOnHover");
}

void QvCommand::setFontBoldOnHover(bool value)
{
    m_fontBoldOnHover = value;
    mark("FontBoldOnHover");
}

void QvCommand::setToolTip(const QString &text)
{
    // An open tip shows the new text at once; an empty text means handleMove opens no tip at the
    // next enter.
    if (m_tipWindow)
        m_tipWindow->setText(text);
    m_toolTip = text;
    mark("ToolTip");
}

void QvCommand::setToolTipTitle(const QString &text)
{
    m_toolTipTitle = text;
    mark("ToolTipTitle");
}

void QvCommand::setToolTipIcon(int value)
{
    m_toolTipIcon = value;
    mark("ToolTipIcon");
}

void QvCommand::setToolTipStyle(int value)
{
    m_toolTipStyle = value;
    mark("ToolTipStyle");
}

void QvCommand::setToolTipCentered(bool value)
{
    // Read only when createToolTip builds the next tip.
    m_toolTipCentered = value;
    mark("ToolTipCentered");
}

void QvCommand::setToolTipBackColor(quint32 color)
{
    m_toolTipBackColor = color;
    mark("ToolTipBackColor");
}

void QvCommand::setToolTipForeColor(quint32 color)
{
    m_toolTipForeColor = color;
    mark("ToolTipForeColor");
}

void QvCommand::setMousePointer(int value)
{
    static const Qt::CursorShape shapes[] = {
        Qt::ArrowCursor,     // 0 default (unset below)
        Qt::ArrowCursor,     // 1 arrow
        Qt::CrossCursor,     // 2 cross
        Qt::IBeamCursor,     // 3 I-beam
        Qt::ArrowCursor,     // 4 icon
        Qt::SizeAllCursor,   // 5 size
        Qt::SizeBDiagCursor, // 6 size NE SW
        Qt::SizeVerCursor,   // 7 size N S
        Qt::SizeFDiagCursor, // 8 size NW SE
        Qt::SizeHorCursor,   // 9 size W E
        Qt::UpArrowCursor,   // 10 up arrow
        Qt::WaitCursor,      // 11 hourglass
        Qt::ForbiddenCursor, // 12 no drop
        Qt::BusyCursor,      // 13 arrow and hourglass
        Qt::WhatsThisCursor, // 14 arrow and question mark
        Qt::SizeAllCursor,   // 15 size all
    };
    // Indices 0 to 15 pick a shape from the table, 0 dropping the cursor so the parent's shows
    // through; any other value, such as 16 or -1, leaves both the cursor and m_mousePointer as
    // they were, yet is still reported.
    if (value >= 0 && value <= 15) {
        m_mousePointer = value;
        if (value == 0)
            unsetCursor();
        else
            setCursor(shapes[value]);
    }
    mark("MousePointer");
}

// When true, the pointer leaving does not end the hover: handleMove, mouseReleaseEvent and
// leaveEvent all skip the leave steps.
void QvCommand::setDontReleaseCapture(bool value) { m_dontReleaseCapture = value; }

void QvCommand::setValue(bool value)
{
    // True clicks the button at once; false does nothing, and no value is kept.
    if (value)
        emit Click();
}

// ------------------------------------------------------------- stored record

QStringList QvCommand::propertyKeys()
{
    // A fresh list per call, built from kKeys.
    QStringList out;
    for (const char *k : kKeys)
        out << QString::fromLatin1(k);
    return out;
}

void QvCommand::readProperties(const PropertyBag &bag)
{
    // Loading a design is not a change to it.
    m_loading = true;
    // Each key absent from the bag takes the default shown, so an empty bag gives a centred
    // caption equal to the object name, no picture and the system button colours.
    m_caption = bag.read("Caption", objectName()).toString();
    m_captionAlignment = bag.read("CaptionAlignment", 4).toInt();
    m_captionXOffset = bag.read("CaptionXOffset", 0).toInt();
    m_captionYOffset = bag.read("CaptionYOffset", 0).toInt();
    m_useHoverProperties = bag.read("UseHoverProperties", true).toBool();
    m_fontBoldOnHover = bag.read("FontBoldOnHover", false).toBool();
    m_fontColorOnHover = toColor(bag.read("FontColorOnHover"), 0xFF0000);
    m_backColor = toColor(bag.read("BackColor"), OleColor::ButtonFace);
    m_foreColor = toColor(bag.read("ForeColor"), OleColor::ButtonText);
    const QVariant font = bag.read("Font");
    // A QFont value is used as it is; a string goes through QFont::fromString and is skipped when
    // it does not parse.
    if (font.canConvert<QFont>() && font.typeId() == QMetaType::QFont) {
        setFont(font.value<QFont>());
    } else if (font.typeId() == QMetaType::QString) {
        QFont f;
        if (f.fromString(font.toString()))
            setFont(f);
    } else {
        setFont(QFont()); // the host window's font
        // Clearing WA_SetFont makes the button follow its parent's font again, as a button with no
        // font of its own.
        setAttribute(Qt::WA_SetFont, false);
    }
    const QVariant picture = bag.read("Picture");
    m_picture = QPixmap();
    m_hasPicture = false;
    if (picture.typeId() == QMetaType::QPixmap) {
        m_picture = picture.value<QPixmap>();
        m_hasPicture = true;
    } else if (picture.typeId() == QMetaType::QImage) {
        m_picture = QPixmap::fromImage(picture.value<QImage>());
        m_hasPicture = true;
    } else if (picture.typeId() == QMetaType::QByteArray) {
        // Bytes are decoded as an image; empty bytes count as a picture with a null pixmap, and
        // bytes that do not decode leave no picture. Any other type, such as the empty QVariant
        // written for no picture, also means none.
        m_hasPicture = m_picture.loadFromData(picture.toByteArray()) || picture.toByteArray().isEmpty();
    }
    m_pictureAlignment = bag.read("PictureAlignment", 1).toInt();
    m_pictureXOffset = bag.read("PictureXOffset", 0).toInt();
    m_pictureYOffset = bag.read("PictureYOffset", 0).toInt();
    m_alwaysShowBorder = bag.read("AlwaysShowBorder", false).toBool();
    m_toolTip = bag.read("ToolTip", QString()).toString();
    m_toolTipTitle = bag.read("ToolTipTitle", QString()).toString();
    m_toolTipBackColor = toColor(bag.read("ToolTipBackColor"), OleColor::InfoBackground);
    m_toolTipForeColor = toColor(bag.read("ToolTipForeColor"), OleColor::InfoText);
    m_toolTipIcon = bag.read("ToolTipIcon", 0).toInt();
    m_toolTipStyle = bag.read("ToolTipStyle", 0).toInt();
    m_border3DStyle = bag.read("Border3DStyle", 0).toInt();
    m_gradientOrientation = bag.read("GradientOrientation", 0).toInt();
    m_useGradientFill = bag.read("UseGradientFill", true).toBool();
    m_gradientFrom = toColor(bag.read("GradientFromColor"), OleColor::Highlight3D);
    m_gradientTo = toColor(bag.read("GradientToColor"), OleColor::ButtonShadow);
    m_gradientInverseOnPress = bag.read("GradientInverseOnPress", true).toBool();
    // Cut to 16 bits as stored, then applied through setMousePointer, whose range check keeps only
    // 1 to 15; 0 stays unset.
    const int pointer = qint16(bag.read("MousePointer", 0).toInt());
    m_mousePointer = 0;
    unsetCursor();
    if (pointer != 0)
        setMousePointer(pointer);
    // This raises an EnabledChange, whose handler redraws and reports; the report stays silent
    // because m_loading is still set.
    setEnabled(bag.read("Enabled", true).toBool());
    m_loading = false;
    // A hidden button is laid out and drawn by showEvent when it appears.
    if (isVisible()) {
        calcLayout();
        redraw(0, false);
    }
}

void QvCommand::writeProperties(PropertyBag &bag) const
{
    bag.write("Caption", m_caption);
    bag.write("CaptionAlignment", m_captionAlignment);
    bag.write("CaptionXOffset", m_captionXOffset);
    bag.write("CaptionYOffset", m_captionYOffset);
    bag.write("UseHoverProperties", m_useHoverProperties);
    bag.write("FontBoldOnHover", m_fontBoldOnHover);
    // Colours go out as qint32 so that a system colour's high bit survives as a negative number,
    // which toColor masks back.
    bag.write("FontColorOnHover", qint32(m_fontColorOnHover));
    bag.write("BackColor", qint32(m_backColor));
    bag.write("ForeColor", qint32(m_foreColor));
    bag.write("Font", font());
    // The picture is stored as a QImage, or as an empty QVariant that readProperties reads as no
    // picture.
    if (m_hasPicture)
        bag.write("Picture", m_picture.toImage());
    else
        bag.write("Picture", QVariant());
    bag.write("PictureAlignment", m_pictureAlignment);
    bag.write("PictureXOffset", m_pictureXOffset);
    bag.write("PictureYOffset", m_pictureYOffset);
    bag.write("AlwaysShowBorder", m_alwaysShowBorder);
    bag.write("ToolTip", m_toolTip);
    bag.write("ToolTipTitle", m_toolTipTitle);
    bag.write("ToolTipBackColor", qint32(m_toolTipBackColor));
    bag.write("ToolTipForeColor", qint32(m_toolTipForeColor));
    bag.write("ToolTipIcon", m_toolTipIcon);
    bag.write("ToolTipStyle", m_toolTipStyle);
    bag.write("Border3DStyle", m_border3DStyle);
    bag.write("GradientOrientation", m_gradientOrientation);
    bag.write("UseGradientFill", m_useGradientFill);
    bag.write("GradientFromColor", qint32(m_gradientFrom));
    bag.write("GradientToColor", qint32(m_gradientTo));
    bag.write("GradientInverseOnPress", m_gradientInverseOnPress);
    bag.write("MousePointer", qint16(m_mousePointer));
    bag.write("Enabled", isEnabled());
}

// ------------------------------------------------------------------- layout

QPointF QvCommand::alignedPosition(int alignment, float surfaceW, float surfaceH, float itemW,
                                   float itemH, int xOffset, int yOffset, QPointF previous,
                                   int rightMargin)
{
    // Alignments 0 to 8 run down the columns: column alignment / 3 (left, centre, right), row
    // alignment % 3 (top, middle, bottom); 1 is left-middle, 4 centred, 8 right-bottom. Left and
    // top sit at 1, bottom leaves 1 pixel, right leaves rightMargin. Centring a 40 by 12 caption
    // on a 100 by 30 face gives (30, 9); alignment 8 with rightMargin 2 gives x = 100 - 40 - 2 =
    // 58.
    float x, y;
    if (alignment >= 0 && alignment <= 8) {
        const int c = alignment / 3, r = alignment % 3;
        x = c == 0 ? 1.0f : c == 1 ? (surfaceW - itemW) / 2.0f : surfaceW - itemW - float(rightMargin);
        y = r == 0 ? 1.0f : r == 1 ? (surfaceH - itemH) / 2.0f : surfaceH - itemH - 1.0f;
    } else {
        // Any other alignment starts from the previous position.
        x = float(previous.x());
        y = float(previous.y());
    }
    // The offsets are added before rounding down, so a centre of 30.5 with offset 0 becomes 30.
    return QPointF(std::floor(x + float(xOffset)), std::floor(y + float(yOffset)));
}

QSize QvCommand::hiMetricOf(const QPixmap &picture)
{
    // A null picture measures 0 by 0, so it takes no room in the layout.
    if (picture.isNull())
        return QSize(0, 0);
    const QSizeF s = picture.deviceIndependentSize();
    // Logical pixels at 96 per inch into hundredths of a millimetre: a 32-pixel side gives 32 ×
    // 2540 / 96 ≈ 846.7, rounded to 847.
    return QSize(roundEven(s.width() * 2540.0 / 96.0), roundEven(s.height() * 2540.0 / 96.0));
}

QSizeF QvCommand::pictureLayoutSize(QSize hiMetric)
{
    // Twips per pixel of Qt's logical pixels, and the design-time factor that
    // makes a picture lay out a little under 1 % larger than it is.
    const float twipsPerPixel = 15.0f;
    // A 32-pixel side: 847 / 15 / 1.75 ≈ 32.27 logical pixels.
    return QSizeF(float(hiMetric.width()) / twipsPerPixel / 1.75f,
                  float(hiMetric.height()) / twipsPerPixel / 1.75f);
}

int QvCommand::frameWidth(int style)
{
    // The frame thickness equals the rings paintEvent draws for the style: 3 for style 2, 2 for
    // style 1, 1 for style 3, and 3 + 2 = 5 for style 4.
    switch (style) {
    case 1: return 2; // sunken client edge
    case 2: return 3; // modal-dialog frame
    case 3: return 1; // static edge
    case 4: return 5; // both
    default: return 0;
    }
}

void QvCommand::applyBorderStyle(int style)
{
    // Margins change only for a valid style that differs from the one applied; any other value
    // keeps the current frame.
    if (style >= 0 && style <= 4 && style != m_appliedFrame) {
        m_appliedFrame = style;
        const int w = frameWidth(style);
        setContentsMargins(w, w, w, w);
        update();
    }
    // The button is raised above its siblings on every layout.
    if (parentWidget())
        raise();
}

void QvCommand::calcLayout()
{
    // The frame comes first because its margins decide the face size measured next.
    applyBorderStyle(m_border3DStyle);
    const QRect face = contentsRect();
    const float sw = float(face.width()), sh = float(face.height());
    // Measured with surfaceFont, so during a hover look a bold override widens the caption before
    // it is centred.
    const QFontMetricsF fm(surfaceFont(), this);
    const float tw = float(fm.horizontalAdvance(m_caption));
    const float th = float(fm.height());
    const QPointF c = alignedPosition(m_captionAlignment, sw, sh, tw, th, m_captionXOffset,
                                      m_captionYOffset, QPointF(m_captionX, m_captionY), 2);
    m_captionX = float(c.x());
    m_captionY = float(c.y());
    // Without a picture the picture is placed as 0 by 0.
    const QSizeF ps = m_hasPicture ? pictureLayoutSize(hiMetricOf(m_picture)) : QSizeF(0, 0);
    const QPointF p = alignedPosition(m_pictureAlignment, sw, sh, float(ps.width()),
                                      float(ps.height()), m_pictureXOffset, m_pictureYOffset,
                                      QPointF(m_pictureX, m_pictureY), 1);
    m_pictureX = float(p.x());
    m_pictureY = float(p.y());
}

// ------------------------------------------------------------------ drawing

QFont QvCommand::surfaceFont() const
{
    QFont f = font();
    // Set only while drawHoverLook runs.
    if (m_boldOverride)
        f.setBold(*m_boldOverride);
    return f;
}

quint32 QvCommand::surfaceFore() const { return m_foreOverride ? *m_foreOverride : m_foreColor; }

void QvCommand::ensureFace()
{
    // The image is rebuilt only when the face size or the screen's pixel ratio changes; it is made
    // in physical pixels and tagged with the ratio, so painting stays in logical coordinates.
    const QSize size = contentsRect().size().expandedTo(QSize(0, 0));
    const qreal dpr = devicePixelRatioF();
    if (m_face.isNull() || m_face.deviceIndependentSize().toSize() != size
        || !qFuzzyCompare(m_face.devicePixelRatio(), dpr)) {
        // An empty face (a button narrower than its frame) leaves a null image, and every drawing
        // step then skips the face.
        if (size.isEmpty()) {
            m_face = QImage();
            return;
        }
        m_face = QImage((QSizeF(size) * dpr).toSize(), QImage::Format_RGB32);
        m_face.setDevicePixelRatio(dpr);
        // Logical DPI as dots per metre: 96 / 0.0254 ≈ 3779.5, rounded to 3780.
        m_face.setDotsPerMeterX(roundEven(logicalDpiX() / 0.0254));
        m_face.setDotsPerMeterY(roundEven(logicalDpiY() / 0.0254));
        m_face.fill(OleColor::toQColor(m_backColor));
    }
}

void QvCommand::redraw(int offset, bool inverse)
{
    // Back colour first, then the gradient over it, then the caption on top; the picture is a
    // separate widget, so it sits over everything painted here.
    ensureFace();
    if (!m_face.isNull()) {
        m_face.fill(OleColor::toQColor(m_backColor));
        drawGradient(m_gradientFrom, m_gradientTo, inverse);
    }
    if (m_hasPicture) {
        const QPoint margin = contentsRect().topLeft();
        // The offset shifts picture and caption together; drawPressedLook passes 1 for a one-pixel
        // push down and to the right.
        const QPoint target(int(float(offset) + m_pictureX), int(float(offset) + m_pictureY));
        if (m_imgPicture->pos() - margin != target)
            m_imgPicture->move(margin + target);
        // The pixmap is handed to the label only when it is a different pixmap, so repeated
        // redraws do not reset it.
        if (m_imgPicture->pixmap().cacheKey() != m_picture.cacheKey()) {
            m_imgPicture->setPixmap(m_picture);
            m_imgPicture->resize(m_picture.deviceIndependentSize().toSize());
        }
    }
    if (!m_face.isNull()) {
        QPainter p(&m_face);
        const QFont f = surfaceFont();
        p.setFont(f);
        // A disabled button greys its caption, as every other button does.
        p.setPen(OleColor::toQColor(isEnabled() ? surfaceFore() : OleColor::GrayText));
        const QFontMetricsF fm(f, this);
        p.drawText(QPointF(offset + m_captionX, offset + m_captionY + fm.ascent()), m_caption);
    }
    // Remembered so that a hover look drawn on entering keeps the pressed shift.
    m_pressOffset = offset;
    if (m_alwaysShowBorder)
        drawBorder(1, 0);
    update();
}

void QvCommand::drawGradient(quint32 from, quint32 to, bool inverse)
{
    // Nothing is drawn with the fill off or no face; the back colour then shows.
    if (!m_useGradientFill || m_face.isNull())
        return;
    quint32 c1 = OleColor::translate(from);
    quint32 c2 = OleColor::translate(to);
    // Swapped for the pressed look, so the face runs from the end colour back to the start colour.
    if (inverse)
        std::swap(c1, c2);
    const float sw = float(m_face.deviceIndependentSize().width());
    const float sh = float(m_face.deviceIndependentSize().height());
    float r = float(OleColor::red(c1)), g = float(OleColor::green(c1)), b = float(OleColor::blue(c1));
    QPainter p(&m_face);
    // Orientation 1 steps column by column from left to right, 0 row by row from top to bottom;
    // any other value draws no gradient. Each channel moves by (end - start) / size per step: red
    // 255 to 0 across 100 pixels falls 2.55 a column. The loop runs to n inclusive, so the last
    // strip lies at the edge and is clipped, and each channel is kept within 0 to 255.
    if (m_gradientOrientation == 1) {
        const float sr = (float(OleColor::red(c2)) - r) / sw;
        const float sg = (float(OleColor::green(c2)) - g) / sw;
        const float sb = (float(OleColor::blue(c2)) - b) / sw;
        const int n = roundEven(sw);
        for (int i = 0; i <= n; ++i) {
            p.fillRect(QRectF(i, 0, 1, sh), QColor(qBound(0, roundEven(r), 255), qBound(0, roundEven(g), 255),
                                                   qBound(0, roundEven(b), 255)));
            r += sr;
            g += sg;
            b += sb;
        }
    } else if (m_gradientOrientation == 0) {
        const float sr = (float(OleColor::red(c2)) - r) / sh;
        const float sg = (float(OleColor::green(c2)) - g) / sh;
        const float sb = (float(OleColor::blue(c2)) - b) / sh;
        const int n = roundEven(sh);
        for (int i = 0; i <= n; ++i) {
            p.fillRect(QRectF(0, i, sw, 1), QColor(qBound(0, roundEven(r), 255), qBound(0, roundEven(g), 255),
                                                   qBound(0, roundEven(b), 255)));
            r += sr;
            g += sg;
            b += sb;
        }
    }
}

void QvCommand::paintBorderOnFace(int state)
{
    ensureFace();
    if (m_face.isNull())
        return;
    quint32 light, dark;
    switch (state) {
    // State 0 is idle: the frame vanishes into the back colour unless AlwaysShowBorder keeps the
    // raised frame.
    case 0:
        if (m_alwaysShowBorder) {
            light = 0xFFFFFF;
            dark = OleColor::ButtonShadow;
        } else {
            light = dark = m_backColor;
        }
        break;
    // State 1 is raised: white top-left, shadow bottom-right; state 2 swaps them for pressed.
    case 1:
        light = 0xFFFFFF;
        dark = OleColor::ButtonShadow;
        break;
    case 2:
        light = OleColor::ButtonShadow;
        dark = 0xFFFFFF;
        break;
    // Any other state, such as the -1 left waiting for a focused button, draws a black frame.
    default:
        light = dark = 0;
        break;
    }
    const QSize s = m_face.deviceIndependentSize().toSize();
    const int sw = s.width(), sh = s.height();
    QPainter p(&m_face);
    const QColor lc = OleColor::toQColor(light), dc = OleColor::toQColor(dark);
    // Left column without its bottom pixel, top row without its right pixel
    // in the light colour; the whole right column and bottom row dark.
    p.fillRect(QRect(0, 0, 1, sh - 1), lc);
    p.fillRect(QRect(0, 0, sw - 1, 1), lc);
    p.fillRect(QRect(sw - 1, 0, 1, sh), dc);
    p.fillRect(QRect(0, sh - 1, sw, 1), dc);
}

void QvCommand::drawBorder(int state, int next)
{
    // The state given is painted now and the next one waits for paintEvent: drawBorder(0, -1)
    // clears the frame at once and draws the black focus frame at the next paint.
    paintBorderOnFace(state);
    m_pendingBorder = next;
    // Inside paintEvent another update would only schedule one more paint.
    if (!m_inPaint)
        update();
}

void QvCommand::drawHoverLook(int offset, bool inverse)
{
    // The hover colour and weight hold only through this layout and redraw; they are cleared
    // afterwards so every later redraw uses the normal caption.
    m_foreOverride = m_fontColorOnHover;
    m_boldOverride = m_fontBoldOnHover;
    calcLayout();
    redraw(offset, inverse);
    m_foreOverride.reset();
    m_boldOverride.reset();
}

namespace {
// One ring: top row and left column, each without its far corner pixel, in the first colour; right
// column and bottom row whole in the second.
void edge(QPainter &p, const QRect &r, const QColor &topLeft, const QColor &bottomRight)
{
    p.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), topLeft);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), topLeft);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
}
} // namespace

void QvCommand::paintEvent(QPaintEvent *)
{
    // The waiting border goes onto the face first, flagged so that drawBorder does not schedule
    // another paint.
    m_inPaint = true;
    if (m_pendingBorder != 0)
        drawBorder(m_pendingBorder, 0);
    m_inPaint = false;
    QPainter p(this);
    const QColor shadow = OleColor::toQColor(OleColor::ButtonShadow);
    const QColor highlight = OleColor::toQColor(OleColor::Highlight3D);
    const QColor dark = OleColor::toQColor(OleColor::DarkShadow3D);
    const QColor light = OleColor::toQColor(OleColor::Light3D);
    const QColor face = OleColor::toQColor(OleColor::ButtonFace);
    QRect r = rect();
    // Rings are drawn from the outside in, each one pixel inside the last: style 2 light/dark,
    // highlight/shadow, then a face-coloured ring; style 1 adds shadow/highlight and dark/light;
    // style 4 draws all five.
    if (m_appliedFrame == 2 || m_appliedFrame == 4) {
        edge(p, r, light, dark);
        r.adjust(1, 1, -1, -1);
        edge(p, r, highlight, shadow);
        r.adjust(1, 1, -1, -1);
        edge(p, r, face, face);
        r.adjust(1, 1, -1, -1);
    }
    if (m_appliedFrame == 1 || m_appliedFrame == 4) {
        edge(p, r, shadow, highlight);
        r.adjust(1, 1, -1, -1);
        edge(p, r, dark, light);
        r.adjust(1, 1, -1, -1);
    }
    if (m_appliedFrame == 3) {
        edge(p, r, shadow, highlight);
        r.adjust(1, 1, -1, -1);
    }
    // The face fills what the rings leave, at the margin set by applyBorderStyle.
    if (!m_face.isNull())
        p.drawImage(contentsRect().topLeft(), m_face);
}

void QvCommand::resizeEvent(QResizeEvent *)
{
    // A new size means a new face image, built and laid out before the border goes on.
    calcLayout();
    redraw(0, false);
    // A fresh face gets the idle frame (background colour) at once.
    drawBorder(0, 0);
}

void QvCommand::showEvent(QShowEvent *)
{
    // Also the layout a hidden readProperties left undone.
    calcLayout();
    redraw(0, false);
    // A fresh face gets the idle frame (background colour) at once.
    drawBorder(0, 0);
}

// A button shown again starts with no tooltip, no capture and no armed click.
void QvCommand::hideEvent(QHideEvent *) { resetMouseState(); }

void QvCommand::changeEvent(QEvent *event)
{
    // Caption width and height depend on the font, so the layout is recomputed.
    if (event->type() == QEvent::FontChange) {
        calcLayout();
        redraw(0, false);
        mark("Font");
    } else if (event->type() == QEvent::EnabledChange) {
        // The face stays as it was, but a disabled button holds no pointer:
        // once enabled again the next move over it enters afresh.
        if (!isEnabled())
            resetMouseState();
        // The caption takes its grey (or its colour again) at once.
        drawRestingLook();
        mark("Enabled");
    }
    QWidget::changeEvent(event);
}

// -------------------------------------------------------------------- mouse

QPointF QvCommand::facePos(const QPointF &widgetPos) const
{
    // Widget coordinates into face coordinates: with a 3-pixel frame the widget point (3, 3) is
    // the face's (0, 0).
    return widgetPos - QPointF(contentsRect().topLeft());
}

bool QvCommand::insideTest(const QPointF &pos, const QPoint &globalPos) const
{
    const QSize s = contentsRect().size();
    // The face bounds, edges included: a point at x equal to the face width still counts.
    if (!(pos.x() >= 0 && pos.y() >= 0 && pos.x() <= s.width() && pos.y() <= s.height()))
        return false;
    // Which window is under the point: another top-level window or a
    // sibling lying over the button makes the point count as outside.
    if (QWidget *top = QApplication::topLevelAt(globalPos)) {
        // Windows flagged transparent for input and tooltip windows, such as this button's own
        // tip, do not hide the button.
        if (top != window() && !(top->windowFlags() & Qt::WindowTransparentForInput)
            && top->windowType() != Qt::ToolTip)
            return false;
    }
    QWidget *win = window();
    // A button that is itself a window needs only the rectangle test.
    if (win == this)
        return rect().contains(mapFromGlobal(globalPos));
    QWidget *under = win->childAt(win->mapFromGlobal(globalPos));
    // A child of the button, such as the picture label, counts as the button.
    return under == this || isAncestorOf(under);
}

void QvCommand::createToolTip()
{
    // At most one tip at a time: an old one is deleted first.
    if (m_tipWindow)
        destroyToolTip();
    auto *tip = new QvToolTip(this, m_toolTipStyle == 1, m_toolTipCentered);
    tip->setText(m_toolTip);
    // The title line appears only with a title text or an icon.
    if (!m_toolTipTitle.isEmpty() || m_toolTipIcon != 0)
        tip->setTitle(m_toolTipIcon, m_toolTipTitle);
    tip->setColors(OleColor::toQColor(m_toolTipForeColor), OleColor::toQColor(m_toolTipBackColor));
    m_tipWindow = tip;
}

void QvCommand::destroyToolTip()
{
    // Through the guarded pointer: a tip already deleted elsewhere reads as null and is not
    // deleted twice.
    if (m_tipWindow)
        delete m_tipWindow.data();
    m_tipWindow = nullptr;
}

void QvCommand::leaveSteps()
{
    // MouseExit goes out first, then the tip, the armed click and the capture are dropped, so a
    // later release off the button does not click; the face returns to its plain look and idle
    // frame.
    emit MouseExit();
    destroyToolTip();
    m_clickArmed = false;
    m_captured = false;
    calcLayout();
    redraw(0, false);
    m_hovering = false;
    drawBorder(0, 0);
}

void QvCommand::handleMove(short button, short shift, const QPointF &pos, const QPoint &globalPos)
{
    const bool inside = insideTest(pos, globalPos);
    // Without the capture a move outside belongs to whatever lies there.
    if (!inside && !m_captured)
        return;
    // The first move inside opens the tooltip at the pointer, reports MouseEnter, takes the
    // capture and draws the hover look with the raised frame.
    if (inside && !m_hovering) {
        if (!m_toolTip.isEmpty()) {
            createToolTip();
            m_tipWindow->track(globalPos);
        }
        emit MouseEnter();
        m_captured = true;
        if (m_useHoverProperties)
            drawHoverLook(m_pressOffset, false);
        drawBorder(1, 0);
        m_hovering = true;
    } else if (!inside && !m_dontReleaseCapture) {
        leaveSteps();
    }
    // Reported for every move inside and for captured moves outside, after any enter or leave
    // handling.
    emit MouseMove(button, shift, float(pos.x()), float(pos.y()));
}

// Held down by the left button or Space.
void QvCommand::drawPressedLook()
{
    // The one-pixel push, with the gradient reversed only when both gradient flags are on.
    drawHoverLook(1, m_useGradientFill && m_gradientInverseOnPress);
    // Laid out again with the normal font, since the hover override is gone by now.
    calcLayout();
    drawBorder(2, 0);
}

// Neither pressed nor under the pointer: the plain face, framed as focused
// when it has the focus.
void QvCommand::drawRestingLook()
{
    calcLayout();
    redraw(0, false);
    // Idle frame now; a focused button gets the black focus frame at the next paint.
    drawBorder(0, hasFocus() ? -1 : 0);
}

// Let go with the pointer still on it: the hover look.
void QvCommand::drawReleasedLook()
{
    drawHoverLook(0, false);
    calcLayout();
    drawBorder(1, 0);
}

void QvCommand::handleDown(short button, short shift, const QPointF &pos)
{
    m_buttonHeld = true;
    // Any button arms the click, but only a left release clicks and only a left press draws the
    // pressed look.
    m_clickArmed = true;
    emit MouseDown(button, shift, float(pos.x()), float(pos.y()));
    if (button == 1)
        drawPressedLook();
    // Captured so that the release reaches handleUp even if the pointer has moved off.
    m_captured = true;
    m_hovering = true;
}

void QvCommand::handleUp(short button, short shift, const QPointF &pos)
{
    m_buttonHeld = false;
    // A leave counted while the handlers run shows the pointer went away during them.
    const int leavesBefore = m_leaveCount;
    // A host may delete the button from its handlers (deleteLater is the
    // safe way; this keeps a direct delete from running on freed memory).
    QPointer<QvCommand> self(this);
    if (button == 1 && m_clickArmed) {
        m_clickArmed = false;
        // Click goes out before MouseUp, and only for a left press that was never cancelled by a
        // leave.
        emit Click();
        if (!self)
            return;
    }
    // Cleared for the other buttons too, so no stale armed click survives.
    m_clickArmed = false;
    emit MouseUp(button, shift, float(pos.x()), float(pos.y()));
    if (!self)
        return;
    // The host may have hidden the window, or shown a dialog that took the
    // pointer away, while it handled the click: no hover look is left then.
    if (!isVisible() || (m_leaveCount != leavesBefore && !underMouse()))
        return;
    if (button == 1)
        drawReleasedLook();
    // The pointer is on the button, so it stays hovered and captured.
    m_captured = true;
    m_hovering = true;
}

void QvCommand::resetMouseState()
{
    destroyToolTip();
    m_hovering = false;
    m_captured = false;
    m_clickArmed = false;
    m_buttonHeld = false;
}

void QvCommand::mouseMoveEvent(QMouseEvent *event)
{
    // Held buttons, shift state and face position, with the screen position for insideTest.
    handleMove(vbButtons(event->buttons()), vbShift(event->modifiers()), facePos(event->position()),
               event->globalPosition().toPoint());
}

void QvCommand::mousePressEvent(QMouseEvent *event)
{
    // The second press of a double click is the double click itself.
    if (event->flags() & Qt::MouseEventCreatedDoubleClick)
        return;
    // Mapped to one button code, so MouseDown carries 1, 2 or 4.
    handleDown(vbButton(event->button()), vbShift(event->modifiers()), facePos(event->position()));
}

void QvCommand::mouseReleaseEvent(QMouseEvent *event)
{
    // The released button is added back to the held ones, so that MouseMove reports it down as it
    // was when the pointer left. After that leave the capture is gone and the release clicks
    // nothing; with DontReleaseCapture set the release reaches handleUp even outside, and a left
    // release still clicks.
    const QPointF pos = facePos(event->position());
    const QPoint global = event->globalPosition().toPoint();
    const short shift = vbShift(event->modifiers());
    // A release seen outside without a move there first: leave first.
    if (m_captured && !m_dontReleaseCapture && !insideTest(pos, global))
        handleMove(vbButtons(event->buttons() | event->button()), shift, pos, global);
    if (!m_captured) {
        // Dragged off before: the release belongs to whatever lies there.
        m_buttonHeld = false;
        return;
    }
    handleUp(vbButton(event->button()), shift, pos);
}

void QvCommand::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A left double click gives DblClick alone: no MouseDown, MouseUp or Click. Other buttons
    // count as one more press.
    if (event->button() == Qt::LeftButton) {
        emit DblClick();
        return;
    }
    handleDown(vbButton(event->button()), vbShift(event->modifiers()), facePos(event->position()));
}

void QvCommand::leaveEvent(QEvent *event)
{
    // Counted for handleUp, which uses it to see that the pointer left during a click handler.
    ++m_leaveCount;
    // The pointer went elsewhere without a move we could see outside: what
    // the capture would have shown us as a move off the button.
    if (m_captured && !m_dontReleaseCapture && QApplication::mouseButtons() == Qt::NoButton) {
        const QPoint global = QCursor::pos();
        const QPointF pos = facePos(mapFromGlobal(QPointF(global)));
        leaveSteps();
        // Button 0, at the pointer's current place in face coordinates.
        emit MouseMove(0, vbShift(QApplication::keyboardModifiers()), float(pos.x()), float(pos.y()));
    }
    QWidget::leaveEvent(event);
}

void QvCommand::focusInEvent(QFocusEvent *event)
{
    // With a button recorded as held the flag is cleared and the face left as it is; otherwise the
    // raised frame is drawn now and the focus frame queued for the next paint.
    if (m_buttonHeld) {
        m_buttonHeld = false;
    } else {
        drawBorder(1, 0);
        drawBorder(0, -1);
    }
    QWidget::focusInEvent(event);
}

void QvCommand::focusOutEvent(QFocusEvent *event)
{
    // Back to the plain face and the idle frame, which drops the focus frame.
    redraw(0, false);
    drawBorder(0, 0);
    QWidget::focusOutEvent(event);
}

// Space presses the focused button and its release clicks it; Enter clicks
// at once, as on every other button of the desktop. Other keys go on to the
// window.
bool QvCommand::isClickKey(const QKeyEvent *event)
{
    // Keypad Enter also matches, since keyPressEvent lets its keypad flag through.
    return event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

void QvCommand::keyPressEvent(QKeyEvent *event)
{
    // Any modifier other than the keypad flag passes the key on, so Ctrl+Space or Alt+Enter reach
    // the window instead.
    if (!isEnabled() || !isClickKey(event) || (event->modifiers() & ~Qt::KeypadModifier)) {
        event->ignore();
        return;
    }
    event->accept();
    // Held keys repeat; they are accepted but act once, so holding Enter clicks a single time.
    if (event->isAutoRepeat())
        return;
    // Space only draws the pressed look; the click comes with its release.
    if (event->key() == Qt::Key_Space) {
        m_spaceDown = true;
        drawPressedLook();
        return;
    }
    keyClick();
}

void QvCommand::keyReleaseEvent(QKeyEvent *event)
{
    // Only the release of a Space press seen here counts; other releases go on to the window.
    if (event->key() != Qt::Key_Space || !m_spaceDown) {
        event->ignore();
        return;
    }
    event->accept();
    // Repeated releases while Space is held are ignored until the real one.
    if (event->isAutoRepeat())
        return;
    // Cleared before clicking, so the release is used once.
    m_spaceDown = false;
    keyClick();
}

void QvCommand::keyClick()
{
    QPointer<QvCommand> self(this);
    emit Click();
    // The host may delete or hide the button while handling Click; then there is no look to
    // restore.
    if (!self || !isVisible())
        return;
    // Back to the focused look (or the hover look, with the pointer on it).
    if (m_hovering) {
        drawReleasedLook();
        return;
    }
    drawRestingLook();
}
