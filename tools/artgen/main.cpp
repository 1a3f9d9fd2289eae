// Draws the program's own artwork (skins, title and launcher pictures, tray
// icons, the about banner) and synthesises "Alarm.wav". The build runs it
// with the output folder as its one argument.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtEndian>
#include <cmath>
#include <cstdio>

namespace {

// Output folder from the first argument; save() joins each relative name to it.
QString g_out;
// Cleared by any failed write. save and the sound writer go on after a failure so every file is
// still tried, and main returns 1 if this is false.
bool g_ok = true;

// One calm palette for every window.
const QColor kInk(0x24, 0x32, 0x3d);
const QColor kSlate(0x3e, 0x5c, 0x76);
const QColor kMist(0xf4, 0xf7, 0xf9);
const QColor kMist2(0xe1, 0xe8, 0xee);
const QColor kLine(0xc9, 0xd4, 0xdc);
const QColor kHubTop(0x2f, 0x48, 0x58);
const QColor kHubBottom(0x1b, 0x2c, 0x37);
// kHover fills the hovered title pictures; kAlarm fills the stop sign and the tray icon's alarm
// badge.
const QColor kHover(0xe5, 0x9a, 0x2f);
const QColor kAlarm(0xc6, 0x45, 0x3f);

// One entry per section window. stem names its files (skins/<stem>.png, launcher/<stem>_a.png and
// so on), and name and blurb are drawn on the hub and the section skin. accent colours the card,
// tab, tray icon and banner quarter, and letter is the tray icon's mark.
struct Section {
    const char *stem;
    const char *name;
    const char *blurb;
    QColor accent;
    char letter;
    // Where the section window's title goes: the name starts at nameLeft,
    // right of the toolbar pictures that share the title band, and the
    // blurb shows in the bottom bar only where no toolbar lies over it.
    int nameLeft;
    bool footerBlurb;
    // Top of the title pictures (minimise, close, help) in pixels: the
    // pill behind them is drawn round them.
    int titleTop;
    // Top of the bottom bar; the working area ends above it. The Notes
    // window's formatting bars lie on the bar, below its pages.
    int barTop;
};
// Order matters: index i picks glyphSection's drawing (0 calendar, 1 page, 2 person, 3 padlock),
// the hub card at tops[i] and the banner quarter.
const Section kSections[4] = {
    {"reminder", "Reminder", "Reminders, priorities, to-do, planner", QColor(0x4f, 0x8a, 0x7b), 'R', 292, true, 407, 388},
    {"notes", "Notes", "A two-page notepad with formatting", QColor(0xc2, 0x8a, 0x45), 'N', 296, false, 407, 368},
    {"address", "Address", "Your address book, printed or mailed", QColor(0x4f, 0x77, 0xa6), 'A', 44, true, 412, 388},
    {"password", "Password", "Encrypt and decrypt a text", QColor(0x84, 0x67, 0xa3), 'P', 44, true, 408, 388},
};

QString family()
{
    // Arial where installed, else its metric twin, else the default sans.
    for (const char *f : {"Arial", "Liberation Sans", "DejaVu Sans"})
        if (QFontDatabase::hasFamily(QLatin1String(f)))
            return QLatin1String(f);
    return QFont().family();
}

// Sizes are in logical pixels, not points, so text matches the drawing coordinates; fractional
// sizes truncate and anything under 1 becomes 1.
QFont font(qreal px, int weight = QFont::Normal)
{
    QFont f(family());
    f.setPixelSize(qMax(1, int(px)));
    f.setWeight(QFont::Weight(weight));
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// 1, or 2 for the pictures of scaled desktops ("<name>@2x.png"): the same
// drawing on twice the pixels, so they stay sharp at 200 %.
int g_scale = 1;

// Sizes are logical: at g_scale 2, canvas(32, 32) is 64 x 64 pixels with device pixel ratio 2, so
// every drawing call uses the same coordinates at both scales. It is filled transparent, so
// anything left unpainted stays see-through.
QImage canvas(int w, int h)
{
    QImage img(w * g_scale, h * g_scale, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(g_scale);
    img.fill(Qt::transparent);
    return img;
}

void save(const QImage &img, const QString &rel)
{
    QString name = rel;
    if (g_scale != 1)
        name.insert(name.lastIndexOf(QLatin1Char('.')), QStringLiteral("@%1x").arg(g_scale));
    const QString path = g_out + QLatin1Char('/') + name;
    QDir().mkpath(QFileInfo(path).absolutePath());
    // A picture without a see-through pixel (the skins) is stored without
    // its alpha channel: it then reads in under half the time, and the hub's
    // skin is read at every start.
    const QImage argb = img.convertToFormat(QImage::Format_ARGB32);
    bool opaque = true;
    for (int y = 0; opaque && y < argb.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; opaque && x < argb.width(); ++x)
            opaque = qAlpha(line[x]) == 255;
    }
    const QImage out = opaque ? img.convertToFormat(QImage::Format_RGB32) : img;
    // A failed write is reported on stderr and remembered in g_ok, and the remaining pictures are
    // still written.
    if (!out.save(path, "PNG")) {
        std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(path));
        g_ok = false;
    }
}

// --- small glyphs -----------------------------------------------------------

void glyphAlarmClock(QPainter &p, const QRectF &r, const QColor &c)
{
    // An alarm clock: a round face with two bells and hands.
    p.save();
    // Every size is a fraction of the rectangle's width s, so the clock scales with r; the face
    // sits 5 % of s below centre to leave room for the bells.
    const qreal s = r.width();
    const QPointF ctr = r.center() + QPointF(0, s * 0.05);
    p.setPen(QPen(c, s * 0.08, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(ctr, s * 0.34, s * 0.34);
    p.setBrush(c);
    // Qt angles are in sixteenths of a degree. Each bell is a half disc: the left one spans 45 to
    // 225 degrees and the right one -45 to 135, so their flat sides face the clock.
    p.drawPie(QRectF(r.left() + s * 0.02, r.top() + s * 0.02, s * 0.36, s * 0.36), 45 * 16, 180 * 16);
    p.drawPie(QRectF(r.right() - s * 0.38, r.top() + s * 0.02, s * 0.36, s * 0.36), -45 * 16, 180 * 16);
    p.setPen(QPen(c, s * 0.07, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(ctr, ctr + QPointF(0, -s * 0.22));
    p.drawLine(ctr, ctr + QPointF(s * 0.16, s * 0.06));
    // These two lines are the feet, slanting outwards below the face.
    p.drawLine(ctr + QPointF(-s * 0.22, s * 0.30), ctr + QPointF(-s * 0.30, s * 0.42));
    p.drawLine(ctr + QPointF(s * 0.22, s * 0.30), ctr + QPointF(s * 0.30, s * 0.42));
    p.restore();
}

// i is the section's index in kSections, and any value from 3 up draws the padlock. Pen width and
// every coordinate scale with r, so one glyph serves the 40-pixel hub icons and the 24-pixel title
// mark.
void glyphSection(QPainter &p, int i, const QRectF &r, const QColor &c)
{
    p.save();
    p.setPen(QPen(c, r.width() * 0.08, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const qreal w = r.width(), h = r.height();
    switch (i) {
    case 0: { // calendar page with a tick
        QRectF page(r.left() + w * 0.1, r.top() + h * 0.18, w * 0.8, h * 0.72);
        p.drawRoundedRect(page, w * 0.08, w * 0.08);
        p.drawLine(QPointF(page.left(), page.top() + h * 0.2), QPointF(page.right(), page.top() + h * 0.2));
        p.drawLine(QPointF(r.left() + w * 0.3, r.top() + h * 0.08), QPointF(r.left() + w * 0.3, r.top() + h * 0.28));
        p.drawLine(QPointF(r.left() + w * 0.7, r.top() + h * 0.08), QPointF(r.left() + w * 0.7, r.top() + h * 0.28));
        QPainterPath tick;
        tick.moveTo(r.left() + w * 0.32, r.top() + h * 0.64);
        tick.lineTo(r.left() + w * 0.46, r.top() + h * 0.76);
        tick.lineTo(r.left() + w * 0.70, r.top() + h * 0.50);
        p.drawPath(tick);
        break;
    }
    case 1: { // a page with lines and a pencil
        QRectF page(r.left() + w * 0.14, r.top() + h * 0.08, w * 0.62, h * 0.84);
        p.drawRoundedRect(page, w * 0.06, w * 0.06);
        for (int k = 0; k < 4; ++k) {
            const qreal y = page.top() + h * (0.2 + 0.15 * k);
            p.drawLine(QPointF(page.left() + w * 0.1, y), QPointF(page.right() - w * 0.1, y));
        }
        p.drawLine(QPointF(r.left() + w * 0.92, r.top() + h * 0.3), QPointF(r.left() + w * 0.62, r.top() + h * 0.86));
        break;
    }
    case 2: { // a person on a card
        p.drawEllipse(QPointF(r.center().x(), r.top() + h * 0.34), w * 0.17, w * 0.17);
        QPainterPath body;
        body.moveTo(r.left() + w * 0.18, r.top() + h * 0.9);
        body.cubicTo(r.left() + w * 0.2, r.top() + h * 0.55, r.right() - w * 0.2, r.top() + h * 0.55,
                     r.right() - w * 0.18, r.top() + h * 0.9);
        p.drawPath(body);
        break;
    }
    default: { // a padlock
        QRectF bodyR(r.left() + w * 0.18, r.top() + h * 0.44, w * 0.64, h * 0.48);
        p.drawRoundedRect(bodyR, w * 0.08, w * 0.08);
        p.drawArc(QRectF(r.left() + w * 0.3, r.top() + h * 0.08, w * 0.4, h * 0.6), 0, 180 * 16);
        p.drawLine(QPointF(r.left() + w * 0.3, r.top() + h * 0.38), QPointF(r.left() + w * 0.3, r.top() + h * 0.46));
        p.drawLine(QPointF(r.left() + w * 0.7, r.top() + h * 0.38), QPointF(r.left() + w * 0.7, r.top() + h * 0.46));
        p.drawPoint(QPointF(r.center().x(), r.top() + h * 0.66));
        break;
    }
    }
    p.restore();
}

// --- title pictures (13 x 13) -------------------------------------------------

QImage titlePicture(char kind, bool hover)
{
    // 13 x 13 logical pixels. The 12-pixel rounded square is offset by half a pixel so its
    // one-pixel border falls on whole pixels.
    QImage img = canvas(13, 13);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(hover ? kHover.darker(130) : QColor(0x4a, 0x63, 0x77), 1));
    p.setBrush(hover ? kHover : QColor(0x6d, 0x87, 0x99));
    p.drawRoundedRect(QRectF(0.5, 0.5, 12, 12), 3, 3);
    p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
    // 'm' draws a bar, 'x' a cross, and any other kind, such as the 'h' that main passes, a bold
    // question mark.
    switch (kind) {
    case 'm':
        p.drawLine(QPointF(3.5, 9), QPointF(9.5, 9));
        break;
    case 'x':
        p.drawLine(QPointF(4, 4), QPointF(9, 9));
        p.drawLine(QPointF(9, 4), QPointF(4, 9));
        break;
    default: {
        p.setPen(Qt::white);
        p.setFont(font(10, QFont::Bold));
        p.drawText(QRectF(0, 0, 13, 13), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    }
    return img;
}

// --- alarm and tray pictures --------------------------------------------------

QImage alarmSet()
{
    // A mostly opaque white disc behind the slate clock keeps it readable on any background.
    QImage img = canvas(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(QPointF(16, 17), 14, 14);
    glyphAlarmClock(p, QRectF(3, 3, 26, 26), kSlate);
    return img;
}

QImage alarmStop()
{
    QImage img = canvas(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Vertices at 22.5 + 45k degrees on a 14.5-pixel radius give an octagon whose edges, not
    // corners, face up, down, left and right.
    QPolygonF oct;
    for (int k = 0; k < 8; ++k) {
        const double a = (22.5 + 45.0 * k) * M_PI / 180.0;
        oct << QPointF(16 + 14.5 * std::cos(a), 16 + 14.5 * std::sin(a));
    }
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(kAlarm);
    p.drawPolygon(oct);
    p.setPen(Qt::white);
    p.setFont(font(8, QFont::Bold));
    p.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, QStringLiteral("STOP"));
    return img;
}

// One picture per section and alarm state. alarm adds a red badge centred at (24, 8) with radius
// 7, carrying two clock hands.
QImage trayIcon(const QColor &accent, char letter, bool alarm)
{
    QImage img = canvas(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 32);
    g.setColorAt(0, accent.lighter(115));
    g.setColorAt(1, accent.darker(120));
    p.setPen(QPen(accent.darker(150), 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 7, 7);
    p.setPen(Qt::white);
    p.setFont(font(19, QFont::Bold));
    p.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, QString(QLatin1Char(letter)));
    if (alarm) {
        p.setPen(QPen(Qt::white, 1.5));
        p.setBrush(kAlarm);
        p.drawEllipse(QPointF(24, 8), 7, 7);
        p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(24, 8), QPointF(24, 4.5));
        p.drawLine(QPointF(24, 8), QPointF(26.5, 9.5));
    }
    return img;
}

// --- the hand pointer of the hub and the launchers (hot spot at 9,2) -----------

QImage handPointer()
{
    QImage img = canvas(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // One closed path: the index finger rises from (9, 2), three knuckles follow at x 12, 16 and
    // 20, then the palm, and the thumb comes back in at (6, 15.5).
    QPainterPath hand;
    hand.moveTo(9, 2);
    hand.cubicTo(11, 2, 12, 3, 12, 5);
    hand.lineTo(12, 12);
    hand.cubicTo(13, 11, 15, 11, 16, 12.5);
    hand.cubicTo(17, 11.5, 19, 11.5, 20, 13);
    hand.cubicTo(21, 12.5, 23.5, 13, 23.5, 15);
    hand.lineTo(23.5, 21);
    hand.cubicTo(23.5, 25, 21, 28, 18, 28);
    hand.lineTo(13, 28);
    hand.cubicTo(10, 28, 9, 26, 7, 23);
    hand.lineTo(3.5, 17.5);
    hand.cubicTo(2.5, 16, 4, 14, 6, 15.5);
    hand.lineTo(6, 15.5);
    hand.lineTo(7, 17);
    hand.lineTo(7, 5);
    hand.cubicTo(7, 3, 8, 2, 9, 2);
    hand.closeSubpath();
    p.setPen(QPen(kInk, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(hand);
    // The three short lines mark the gaps between the folded fingers, from each knuckle top down
    // to y 17.
    p.setPen(QPen(kInk, 1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(12, 12), QPointF(12, 17));
    p.drawLine(QPointF(16, 12.5), QPointF(16, 17));
    p.drawLine(QPointF(20, 13), QPointF(20, 17));
    return img;
}

// --- launchers: the tabs at the hub's right edge ------------------------------

QImage launcher(const Section &s, int w, int h, bool hover)
{
    // The gradient runs across the tab, from the accent at the left edge to a darker shade at the
    // right; hover starts from a lighter accent.
    QImage img = canvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, w, 0);
    const QColor c = hover ? s.accent.lighter(125) : s.accent;
    g.setColorAt(0, c);
    g.setColorAt(1, c.darker(115));
    p.setPen(QPen(c.darker(140), 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 6, 6);
    // The section's name reads upwards along the tab, a chevron under it.
    p.save();
    // After translating to (w/2 + 4, h - 16) and rotating by -90 degrees, local x points up the
    // tab and local y to the right. For w 25 the text band from y -12 to 4 covers x 4.5 to 20.5.
    p.translate(w / 2.0 + 4, h - 16);
    p.rotate(-90);
    p.setPen(Qt::white);
    // As large as fits along the tab, down to a readable minimum.
    const QString label = QString::fromLatin1(s.name).toUpper();
    // Tries 10 down to 7 pixels and keeps the first size whose width fits h - 22; if none does, 7
    // stays set.
    for (int px = 10; px >= 7; --px) {
        p.setFont(font(px, QFont::Bold));
        if (p.fontMetrics().horizontalAdvance(label) <= h - 22)
            break;
    }
    // The label is drawn only if it fits within h - 20 at the size left set; otherwise the tab
    // shows the chevron alone.
    if (p.fontMetrics().horizontalAdvance(label) <= h - 20)
        p.drawText(QRectF(0, -12, h - 20, 16), Qt::AlignLeft | Qt::AlignVCenter, label);
    p.restore();
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // A small right-pointing arrow, 8 pixels tall, centred across the tab near its bottom.
    QPainterPath chev;
    chev.moveTo(w / 2.0 - 3, h - 12);
    chev.lineTo(w / 2.0 + 2, h - 8);
    chev.lineTo(w / 2.0 - 3, h - 4);
    p.drawPath(chev);
    return img;
}

// --- skins ---------------------------------------------------------------------

QImage hubSkin()
{
    // 320 x 480 logical pixels: gradient background, a one-pixel border, the name and subtitle,
    // four section cards, then the clock band.
    QImage img = canvas(320, 480);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bg(0, 0, 0, 480);
    bg.setColorAt(0, kHubTop);
    bg.setColorAt(1, kHubBottom);
    p.fillRect(img.rect(), bg);
    p.setPen(QPen(QColor(0x5d, 0x7a, 0x8e), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, 319, 479));

    // Name at the top.
    p.setPen(Qt::white);
    p.setFont(font(20, QFont::Bold));
    p.drawText(QRectF(18, 2, 260, 28), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Malvorin"));
    p.setPen(QColor(0xa9, 0xbd, 0xca));
    p.setFont(font(10));
    p.drawText(QRectF(128, 2, 160, 28), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("personal organizer"));

    // A card for each section; its launcher tab lies over the right edge.
    const int tops[4] = {32, 136, 232, 312};
    // The cards run from y 32 to 385 with gaps of 15 or 23 pixels. These heights must match
    // main's, so the separate launcher pictures line up with the tabs drawn here.
    const int heights[4] = {89, 73, 65, 73};
    for (int i = 0; i < 4; ++i) {
        const Section &s = kSections[i];
        const QRectF card(12, tops[i], 302, heights[i]);
        p.setPen(QPen(QColor(0x4c, 0x66, 0x78), 1));
        p.setBrush(QColor(0x37, 0x52, 0x63));
        p.drawRoundedRect(card, 7, 7);
        p.setPen(Qt::NoPen);
        p.setBrush(s.accent);
        p.drawRoundedRect(QRectF(12, tops[i], 6, heights[i]), 3, 3);
        // With these heights qMin always yields 40, since 89, 73 and 65 less 24 are all above 40.
        // The icon is centred vertically, e.g. 24.5 pixels down in the 89-high card.
        const qreal iconSize = qMin(40, heights[i] - 24);
        const QRectF iconR(30, tops[i] + (heights[i] - iconSize) / 2.0, iconSize, iconSize);
        p.setBrush(QColor(255, 255, 255, 26));
        p.drawEllipse(iconR.adjusted(-6, -6, 6, 6));
        glyphSection(p, i, iconR, s.accent.lighter(150));
        p.setPen(Qt::white);
        p.setFont(font(16, QFont::Bold));
        // The name sits in the 22 pixels above the card's middle, and the blurb wraps in up to 30
        // pixels below it.
        p.drawText(QRectF(88, tops[i] + heights[i] / 2.0 - 22, 190, 22), Qt::AlignLeft | Qt::AlignBottom,
                   QLatin1String(s.name));
        p.setPen(QColor(0xb8, 0xc7, 0xd1));
        p.setFont(font(10));
        p.drawText(QRectF(88, tops[i] + heights[i] / 2.0 + 2, 196, 30), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                   QLatin1String(s.blurb));
        // The tab at x 288, 25 wide, reaches 313, one pixel inside the card's right edge at 314.
        p.drawImage(QPointF(288, tops[i]), launcher(s, 25, heights[i], false));
    }

    // The clock and alarm band at the bottom.
    p.setPen(QPen(QColor(0x4c, 0x66, 0x78), 1));
    p.setBrush(QColor(0x16, 0x25, 0x2e));
    p.drawRoundedRect(QRectF(12, 404, 270, 66), 8, 8);
    // The clock's box takes the longest time formats; the armed alarm time
    // shows in red at the right of the row above it.
    p.setBrush(QColor(0x0f, 0x1b, 0x22));
    p.drawRoundedRect(QRectF(78, 434, 201, 28), 5, 5);
    p.setPen(QColor(0x7f, 0x97, 0xa7));
    p.setFont(font(9));
    p.drawText(QRectF(78, 410, 120, 20), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("TIME"));
    // Where the title pictures sit.
    p.setBrush(QColor(0x16, 0x25, 0x2e));
    p.drawRoundedRect(QRectF(291, 5, 23, 23), 5, 5);
    p.drawRoundedRect(QRectF(291, 418, 23, 49), 5, 5);
    return img;
}

// 700 x 450 logical pixels per section, laid out from the Section fields: the name's left edge and
// font room, the working area's bottom, the footer blurb and the title pill's top.
QImage sectionSkin(int i)
{
    const Section &s = kSections[i];
    QImage img = canvas(700, 450);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bg(0, 0, 0, 450);
    bg.setColorAt(0, kMist);
    bg.setColorAt(1, kMist2);
    p.fillRect(img.rect(), bg);

    // Title band: the section's name and its mark; the switch labels go
    // on the light strip at the right.
    QLinearGradient band(0, 0, 0, 38);
    band.setColorAt(0, Qt::white);
    band.setColorAt(1, QColor(0xee, 0xf3, 0xf6));
    p.fillRect(QRectF(0, 0, 700, 38), band);
    p.fillRect(QRectF(0, 38, 700, 3), s.accent);
    // The mark in the corner, left of any toolbar; the name as large as
    // fits before the switch strip.
    glyphSection(p, i, QRectF(9, 8, 24, 24), s.accent);
    p.setPen(s.accent.darker(130));
    const QString name = QLatin1String(s.name);
    // Room runs up to x 382, six pixels short of the switch strip at 388.5: Reminder (292) gets 90
    // pixels, Address and Password (44) get 338. Sizes go from 20 down to 12, and if none fits, 12
    // stays set.
    const int room = 382 - s.nameLeft;
    for (int px = 20; px >= 12; --px) {
        p.setFont(font(px, QFont::Bold));
        if (p.fontMetrics().horizontalAdvance(name) <= room)
            break;
    }
    p.drawText(QRectF(s.nameLeft, 2, room, 34), Qt::AlignLeft | Qt::AlignVCenter, name);
    p.setPen(QPen(kLine, 1));
    p.setBrush(QColor(0xf7, 0xfa, 0xfc));
    p.drawRoundedRect(QRectF(388.5, 4.5, 302, 27), 13, 13);

    // The working area the section fills.
    p.setPen(QPen(kLine, 1));
    p.setBrush(Qt::white);
    // The working area runs from y 48.5 to barTop - 5.5, e.g. 382.5 for a bar at 388.
    p.drawRoundedRect(QRectF(10.5, 48.5, 679, s.barTop - 54), 6, 6);

    // Bottom bar: grip to drag by, alarm, clock, title pictures.
    p.fillRect(QRectF(0, s.barTop, 700, 450 - s.barTop), QColor(0xdf, 0xe7, 0xed));
    p.fillRect(QRectF(0, s.barTop, 700, 1), kLine);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x9f, 0xb1, 0xbf));
    // Two rows of dots at y 436 and 442. (y / 6) % 2 is 0 and then 1, which shifts the second row
    // 4 pixels right for a staggered grip.
    for (int x = 12; x < 330; x += 8)
        for (int y = 436; y < 448; y += 6)
            p.drawEllipse(QPointF(x + ((y / 6) % 2) * 4, y), 1.2, 1.2);
    if (s.footerBlurb) {
        p.setPen(QColor(0x7a, 0x8e, 0x9c));
        p.setFont(font(10));
        p.drawText(QRectF(12, 396, 320, 30), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Malvorin \u00b7 ") + QLatin1String(s.blurb));
    }
    p.setPen(QPen(kLine, 1));
    p.setBrush(QColor(0xf2, 0xf6, 0xf8));
    p.drawRoundedRect(QRectF(438.5, 392.5, 160, 26), 5, 5);
    // Round the title pictures (13 pixels high), as much room above as below.
    p.drawRoundedRect(QRectF(627.5, s.titleTop - 3.5, 60, 20), 6, 6);
    p.setPen(QPen(QColor(0x9f, 0xb1, 0xbf), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, 699, 449));
    return img;
}

// second starts the gradient from a darker slate; otherwise the two banners are drawn alike.
QImage banner(bool second)
{
    QImage img = canvas(400, 77);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 400, 0);
    g.setColorAt(0, second ? kSlate.darker(120) : kSlate);
    g.setColorAt(1, QColor(0x4f, 0x8a, 0x7b));
    p.fillRect(img.rect(), g);
    p.setPen(Qt::white);
    p.setFont(font(34, QFont::Bold));
    p.drawText(QRectF(16, 4, 280, 48), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Malvorin"));
    p.setPen(QColor(0xd6, 0xe3, 0xea));
    p.setFont(font(11));
    p.drawText(QRectF(18, 48, 280, 20), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("your personal organizer"));
    // The maker's mark: four quarters, one for each section.
    const QRectF mark(318, 12, 52, 52);
    for (int k = 0; k < 4; ++k) {
        p.setPen(QPen(Qt::white, 2));
        p.setBrush(kSections[k].accent);
        // Quarter k starts at 90 + 90k degrees, counter-clockwise: k 0 (Reminder) fills the
        // top-left, then bottom-left, bottom-right and top-right. The white pen separates the
        // quarters, and the white disc covers the centre.
        p.drawPie(mark, (90 + 90 * k) * 16, 90 * 16);
    }
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    p.drawEllipse(mark.center(), 8, 8);
    return img;
}

// --- the alarm sound -------------------------------------------------------------

bool writeAlarmWav(const QString &path)
{
    // 22050 samples a second, 16-bit mono.
    const int rate = 22050;
    QByteArray pcm;
    auto tone = [&](double hz, double seconds, double amp) {
        const int n = int(rate * seconds);
        // Each tone fades in and out over rate/100 = 220 samples, 10 ms, so tones neither start
        // nor stop abruptly; tone(0, s, 0) is plain silence.
        const int fade = rate / 100;
        for (int k = 0; k < n; ++k) {
            double env = 1.0;
            if (k < fade)
                env = double(k) / fade;
            else if (k > n - fade)
                env = double(n - k) / fade;
            const double t = double(k) / rate;
            // 0.8 of the tone plus 0.2 of its octave. With amp 0.45 the peak is at most 0.45 of
            // full scale, so for these calls the clamp to ±32767 is not reached.
            const double v = amp * env * (0.8 * std::sin(2 * M_PI * hz * t) + 0.2 * std::sin(4 * M_PI * hz * t));
            const qint16 s = qint16(qBound(-32767.0, v * 32767.0, 32767.0));
            char b[2];
            qToLittleEndian(s, b);
            pcm.append(b, 2);
        }
    };
    // Three rounds of three rising tones. Each round lasts 0.16 + 0.04 + 0.16 + 0.04 + 0.22 + 0.30
    // = 0.92 s, so the sound runs about 2.76 s.
    for (int rep = 0; rep < 3; ++rep) {
        tone(880, 0.16, 0.45);
        tone(0, 0.04, 0);
        tone(1174.66, 0.16, 0.45);
        tone(0, 0.04, 0);
        tone(1318.51, 0.22, 0.45);
        tone(0, 0.30, 0);
    }
    QByteArray wav;
    auto u32 = [&](quint32 v) { char b[4]; qToLittleEndian(v, b); wav.append(b, 4); };
    auto u16 = [&](quint16 v) { char b[2]; qToLittleEndian(v, b); wav.append(b, 2); };
    wav.append("RIFF");
    // The RIFF size counts everything after these 8 bytes: the 4-byte WAVE tag, the 24-byte fmt
    // chunk and the 8-byte data header make 36, plus the samples.
    u32(quint32(36 + pcm.size()));
    wav.append("WAVE");
    wav.append("fmt ");
    // The fmt chunk body is 16 bytes, the plain PCM layout.
    u32(16);
    u16(1);        // PCM
    u16(1);        // mono
    u32(rate);
    u32(rate * 2); // bytes per second
    u16(2);        // block align
    u16(16);       // bits per sample
    wav.append("data");
    u32(quint32(pcm.size()));
    wav.append(pcm);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // Returns false on a short write as well as on a failed open.
    return f.write(wav) == wav.size();
}

} // namespace

int main(int argc, char **argv)
{
    // Created before anything else, because font lookup and text drawing need a GUI application
    // object.
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: malvorin_artgen <output folder> [2]\n");
        return 2;
    }
    g_out = QString::fromLocal8Bit(argv[1]);
    // Only a second argument of exactly 2 switches to @2x output; anything else keeps scale 1.
    if (argc > 2 && QByteArray(argv[2]) == "2")
        g_scale = 2;
    QDir().mkpath(g_out);

    save(hubSkin(), QStringLiteral("skins/hub.png"));
    for (int i = 0; i < 4; ++i)
        save(sectionSkin(i), QStringLiteral("skins/%1.png").arg(QLatin1String(kSections[i].stem)));

    // title/<stem>_a.png is the hover look and _b the plain one; the launchers use the same
    // suffixes.
    const struct { char kind; const char *stem; } titles[] = {{'m', "mini"}, {'x', "exit"}, {'h', "help"}};
    for (const auto &t : titles) {
        save(titlePicture(t.kind, true), QStringLiteral("title/%1_a.png").arg(QLatin1String(t.stem)));
        save(titlePicture(t.kind, false), QStringLiteral("title/%1_b.png").arg(QLatin1String(t.stem)));
    }

    // Same heights as the hub's cards, so each launcher picture matches the tab drawn into the hub
    // skin.
    const int heights[4] = {89, 73, 65, 73};
    for (int i = 0; i < 4; ++i) {
        const QString stem = QLatin1String(kSections[i].stem);
        save(launcher(kSections[i], 25, heights[i], true), QStringLiteral("launcher/%1_a.png").arg(stem));
        save(launcher(kSections[i], 25, heights[i], false), QStringLiteral("launcher/%1_b.png").arg(stem));
        save(trayIcon(kSections[i].accent, kSections[i].letter, false), QStringLiteral("tray/%1.png").arg(stem));
        save(trayIcon(kSections[i].accent, kSections[i].letter, true), QStringLiteral("tray/%1_alarm.png").arg(stem));
    }
    // The hub's tray icons use the slate colour and the letter M.
    save(trayIcon(kSlate, 'M', false), QStringLiteral("tray/hub.png"));
    save(trayIcon(kSlate, 'M', true), QStringLiteral("tray/hub_alarm.png"));

    save(handPointer(), QStringLiteral("cursors/hand.png"));
    save(alarmSet(), QStringLiteral("alarm/set.png"));
    save(alarmStop(), QStringLiteral("alarm/stop.png"));
    save(banner(false), QStringLiteral("about/banner.png"));
    save(banner(true), QStringLiteral("about/banner2.png"));

    // Alarm.wav is written outside save(), at the folder's root and with no @2x suffix, so runs at
    // either scale write the same file.
    if (!writeAlarmWav(g_out + QStringLiteral("/Alarm.wav"))) {
        std::fprintf(stderr, "artgen: cannot write Alarm.wav\n");
        g_ok = false;
    }
    return g_ok ? 0 : 1;
}
