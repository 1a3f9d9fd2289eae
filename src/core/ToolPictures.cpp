/*
 * Draws the program's toolbar pictures. picture() lays down a toolTile, paints the named symbol
 * over it through drawSymbol inside a 1.5 px inset, and returns that pixmap or, for a disabled
 * command, a greyed copy. Every symbol is placed in fractions of its rectangle, so one drawing
 * serves any button size. symbols() lists the names drawSymbol knows, and an unknown name leaves
 * the bare tile.
 */
#include "core/ToolPictures.h"

#include "core/SharedRoutines.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace ToolPictures {

namespace {

// The line colour for every outline and for solid marks such as the arrows and the handset.
const QColor kInk(0x10, 0x2a, 0x33);
// The light fill used for bodies such as the folder back, the save shape, the printer and the
// backup cylinder.
const QColor kPale(0xd8, 0xe6, 0xee);

// Draws one symbol inside r; fractions of r place every point so the same
// drawing serves any size. False for a symbol it does not know.
bool drawSymbol(QPainter &p, const QString &name, const QRectF &r)
{
    // Round caps and joins keep the short strokes from ending in square corners at small sizes.
    QPen pen(kInk, 1.6);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const qreal x = r.x(), y = r.y(), w = r.width(), h = r.height();
    // Maps a fraction of the rectangle to a point; e.g. for a 24 px tile, r is (1.5, 1.5, 21, 21)
    // and at(0.5, 0.5) gives (12, 12).
    const auto at = [&](qreal fx, qreal fy) { return QPointF(x + fx * w, y + fy * h); };
    // Spans the rectangle from the fractional left-top corner to the fractional right-bottom one.
    const auto box = [&](qreal l, qreal t, qreal rr, qreal b) { return QRectF(at(l, t), at(rr, b)); };
    // A solid triangle 0.22 wide and 0.44 tall (from 0.28 to 0.72), with its tip at tipX on the
    // middle line. With left it points left and its back lies 0.22 to the right; otherwise the
    // back lies 0.22 to the left. The brush is reset afterwards, so later shapes are outlines
    // again.
    const auto triangle = [&](qreal tipX, bool left) {
        QPolygonF t;
        const qreal back = left ? tipX + 0.22 : tipX - 0.22;
        t << at(tipX, 0.5) << at(back, 0.28) << at(back, 0.72);
        p.setBrush(kInk);
        p.drawPolygon(t);
        p.setBrush(Qt::NoBrush);
    };
    const auto page = [&](qreal l, qreal t, qreal rr, qreal b) {
        // A sheet with its top right corner folded over.
        const qreal fold = (rr - l) * 0.32;
        QPolygonF sheet;
        sheet << at(l, t) << at(rr - fold, t) << at(rr, t + fold) << at(rr, b) << at(l, b);
        p.setBrush(Qt::white);
        p.drawPolygon(sheet);
        // These two lines draw the crease along the cut corner.
        p.drawLine(at(rr - fold, t), at(rr - fold, t + fold));
        p.drawLine(at(rr - fold, t + fold), at(rr, t + fold));
        p.setBrush(Qt::NoBrush);
    };
    // Changes only the pen width; a later p.setPen(pen) returns to the normal 1.6.
    const auto thick = [&](qreal width) {
        QPen t = pen;
        t.setWidthF(width);
        p.setPen(t);
    };

    if (name == QLatin1String("new")) {
        page(0.28, 0.18, 0.72, 0.82);
    } else if (name == QLatin1String("open")) {
        // A folder with its front flap opened forwards.
        p.setBrush(kPale);
        QPolygonF back;
        back << at(0.16, 0.24) << at(0.38, 0.24) << at(0.46, 0.32) << at(0.78, 0.32) << at(0.78, 0.78)
             << at(0.16, 0.78);
        p.drawPolygon(back);
        p.setBrush(QColor(0xf7, 0xe0, 0x9c));
        QPolygonF flap;
        flap << at(0.26, 0.44) << at(0.88, 0.44) << at(0.78, 0.78) << at(0.16, 0.78);
        p.drawPolygon(flap);
    } else if (name == QLatin1String("save")) {
        p.setBrush(kPale);
        p.drawRoundedRect(box(0.24, 0.22, 0.76, 0.78), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(box(0.34, 0.22, 0.66, 0.42));
        p.drawRect(box(0.34, 0.56, 0.66, 0.78));
    } else if (name == QLatin1String("print")) {
        p.setBrush(Qt::white);
        // Paper going in at the top, the pale body, then paper coming out over the lower part of
        // the body.
        p.drawRect(box(0.34, 0.2, 0.66, 0.42));
        p.setBrush(kPale);
        p.drawRoundedRect(box(0.2, 0.42, 0.8, 0.68), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(box(0.34, 0.6, 0.66, 0.82));
    } else if (name == QLatin1String("picture")) {
        // A framed landscape: sky, sun and a hill.
        p.setBrush(Qt::white);
        p.drawRect(box(0.16, 0.24, 0.84, 0.76));
        // The sun and the hill are drawn without an outline, then the frame is drawn again on top
        // so its line covers their edges.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xe5, 0x9a, 0x2f));
        // The sun's radius is 7% of the width and 7% of the height around the given centre.
        p.drawEllipse(at(0.66, 0.38), w * 0.07, h * 0.07);
        p.setBrush(QColor(0x4f, 0x8a, 0x7b));
        QPolygonF hill;
        hill << at(0.18, 0.74) << at(0.4, 0.44) << at(0.56, 0.62) << at(0.64, 0.54) << at(0.82, 0.74);
        p.drawPolygon(hill);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(box(0.16, 0.24, 0.84, 0.76));
    } else if (name == QLatin1String("template")) {
        // A written letter with a ready text's bookmark ribbon.
        page(0.24, 0.14, 0.7, 0.86);
        // A thinner pen for the four text lines, spaced 0.12 apart.
        thick(1.2);
        for (qreal fy : {0.4, 0.52, 0.64, 0.76})
            p.drawLine(at(0.32, fy), at(0.62, fy));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xc6, 0x45, 0x3f));
        QPolygonF ribbon;
        ribbon << at(0.66, 0.3) << at(0.82, 0.3) << at(0.82, 0.62) << at(0.74, 0.54) << at(0.66, 0.62);
        p.drawPolygon(ribbon);
    } else if (name == QLatin1String("mail")) {
        p.setBrush(Qt::white);
        p.drawRect(box(0.16, 0.28, 0.84, 0.72));
        // The two flap lines meet at (0.5, 0.54), just below the centre.
        p.drawLine(at(0.16, 0.28), at(0.5, 0.54));
        p.drawLine(at(0.84, 0.28), at(0.5, 0.54));
    } else if (name == QLatin1String("add")) {
        // A 2.6 px pen, so the plus (and the cross below) read as bold marks at small sizes.
        thick(2.6);
        p.drawLine(at(0.5, 0.24), at(0.5, 0.76));
        p.drawLine(at(0.24, 0.5), at(0.76, 0.5));
    } else if (name == QLatin1String("delete")) {
        thick(2.6);
        p.drawLine(at(0.3, 0.3), at(0.7, 0.7));
        p.drawLine(at(0.7, 0.3), at(0.3, 0.7));
    } else if (name == QLatin1String("backup")) {
        p.setBrush(kPale);
        // The top of the cylinder is filled; the two arcs below start at 180° and sweep 180° (Qt
        // counts angles in sixteenths of a degree), which draws only the lower half of each
        // ellipse.
        p.drawEllipse(box(0.26, 0.18, 0.74, 0.34));
        p.drawLine(at(0.26, 0.26), at(0.26, 0.74));
        p.drawLine(at(0.74, 0.26), at(0.74, 0.74));
        p.drawArc(box(0.26, 0.66, 0.74, 0.82), 180 * 16, 180 * 16);
        p.drawArc(box(0.26, 0.42, 0.74, 0.58), 180 * 16, 180 * 16);
    } else if (name == QLatin1String("sort")) {
        QFont f(QStringLiteral("Arial"));
        // The letter height is 30% of the rectangle height, cut to whole pixels; e.g. h = 21 gives
        // 6 px.
        f.setPixelSize(int(h * 0.3));
        f.setBold(true);
        p.setFont(f);
        p.drawText(box(0.14, 0.14, 0.56, 0.5), Qt::AlignCenter, QStringLiteral("A"));
        p.drawText(box(0.14, 0.5, 0.56, 0.86), Qt::AlignCenter, QStringLiteral("Z"));
        // A downward arrow beside the letters: the shaft, then two head strokes from its foot.
        p.drawLine(at(0.7, 0.22), at(0.7, 0.78));
        p.drawLine(at(0.7, 0.78), at(0.6, 0.66));
        p.drawLine(at(0.7, 0.78), at(0.8, 0.66));
    } else if (name == QLatin1String("first")) {
        // A bar at 0.3, then left-pointing triangles with tips at 0.34 and 0.56; the first reaches
        // back to 0.56, exactly where the second begins.
        p.drawLine(at(0.3, 0.28), at(0.3, 0.72));
        triangle(0.34, true);
        triangle(0.56, true);
    } else if (name == QLatin1String("previous")) {
        // The tip is at 0.4 and the back at 0.62, which mirrors "next" (tip 0.6, back 0.38) about
        // the centre.
        triangle(0.4, true);
    } else if (name == QLatin1String("next")) {
        triangle(0.6, false);
    } else if (name == QLatin1String("last")) {
        // The mirror of "first": tips at 0.44 and 0.66, backs at 0.22 and 0.44, and the bar at
        // 0.7.
        triangle(0.44, false);
        triangle(0.66, false);
        p.drawLine(at(0.7, 0.28), at(0.7, 0.72));
    } else if (name == QLatin1String("net")) {
        // A circle, a narrower ellipse for the meridian and a horizontal line for the equator.
        p.drawEllipse(box(0.18, 0.18, 0.82, 0.82));
        p.drawEllipse(box(0.38, 0.18, 0.62, 0.82));
        p.drawLine(at(0.18, 0.5), at(0.82, 0.5));
    } else if (name == QLatin1String("phone")) {
        p.setBrush(kInk);
        QPainterPath handset;
        // A closed outline filled with kInk; the last curve returns to the starting point at
        // (0.26, 0.22).
        handset.moveTo(at(0.26, 0.22));
        handset.lineTo(at(0.38, 0.22));
        handset.lineTo(at(0.44, 0.36));
        handset.lineTo(at(0.36, 0.44));
        handset.cubicTo(at(0.42, 0.56), at(0.46, 0.6), at(0.56, 0.64));
        handset.lineTo(at(0.64, 0.56));
        handset.lineTo(at(0.78, 0.62));
        handset.lineTo(at(0.78, 0.74));
        handset.cubicTo(at(0.6, 0.84), at(0.16, 0.5), at(0.26, 0.22));
        p.drawPath(handset);
    } else if (name == QLatin1String("encrypt")) {
        // The text carried over from the left box to the right one.
        p.drawLine(at(0.22, 0.5), at(0.74, 0.5));
        // Two head strokes, each 0.17 back and 0.17 up or down from the arrow's point.
        p.drawLine(at(0.74, 0.5), at(0.57, 0.33));
        p.drawLine(at(0.74, 0.5), at(0.57, 0.67));
    } else if (name == QLatin1String("clear")) {
        // An eraser wiping a line away: a slanted block over a rubbed-out stroke.
        thick(1.2);
        // The rubbed-out stroke is drawn with the thin pen, and the normal pen is restored before
        // the eraser itself.
        p.drawLine(at(0.16, 0.8), at(0.5, 0.8));
        p.setPen(pen);
        QPolygonF body;
        body << at(0.46, 0.2) << at(0.82, 0.44) << at(0.58, 0.78) << at(0.22, 0.54);
        p.setBrush(QColor(0xf2, 0xa0, 0xa0));
        p.drawPolygon(body);
        QPolygonF sleeve;
        // The sleeve shares the body's top edge, and its other corners are the midpoints of the
        // body's sides, (0.7, 0.61) and (0.34, 0.37), so it covers exactly the upper half and
        // leaves the pink tip showing.
        sleeve << at(0.46, 0.2) << at(0.82, 0.44) << at(0.7, 0.61) << at(0.34, 0.37);
        p.setBrush(Qt::white);
        p.drawPolygon(sleeve);
    } else if (name == QLatin1String("find")) {
        // A magnifying glass over lines of text.
        thick(1.2);
        for (qreal fy : {0.24, 0.36, 0.48})
            p.drawLine(at(0.16, fy), at(0.56, fy));
        p.setPen(pen);
        // The lens is white with alpha 200 of 255, so the lines behind it show through faintly.
        p.setBrush(QColor(255, 255, 255, 200));
        p.drawEllipse(at(0.5, 0.5), w * 0.17, h * 0.17);
        thick(3.2);
        // The handle starts at (0.62, 0.62), about 0.17 from the centre along the diagonal, which
        // is the rim of the lens, and runs outwards from there.
        p.drawLine(at(0.62, 0.62), at(0.8, 0.8));
    } else if (name == QLatin1String("sticker")) {
        // A yellow note with a curled corner, pinned at the top.
        QPolygonF note;
        note << at(0.2, 0.24) << at(0.8, 0.24) << at(0.8, 0.64) << at(0.64, 0.8) << at(0.2, 0.8);
        p.setBrush(QColor(0xff, 0xe9, 0x7a));
        p.drawPolygon(note);
        p.setBrush(QColor(0xe8, 0xcf, 0x5a));
        QPolygonF curl;
        // Fills the cut corner between (0.8, 0.64) and (0.64, 0.8) with the darker yellow.
        curl << at(0.8, 0.64) << at(0.64, 0.64) << at(0.64, 0.8);
        p.drawPolygon(curl);
        thick(1.1);
        p.drawLine(at(0.3, 0.46), at(0.68, 0.46));
        p.drawLine(at(0.3, 0.58), at(0.56, 0.58));
        // A 1 px pen for the small red pin head, centred on the note's top edge.
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(0xc6, 0x45, 0x3f));
        p.drawEllipse(at(0.5, 0.24), w * 0.07, h * 0.07);
    } else {
        // picture() ignores this result, so an unknown name leaves only the tile.
        return false;
    }
    return true;
}

// The same picture faded to light grey, so a command that cannot be used
// shows it at a glance.
QPixmap greyed(const QPixmap &pm)
{
    // Converted to 32-bit ARGB so each pixel can be read and written as one QRgb through scanLine.
    QImage img = pm.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = line[x];
            // Maps every grey level from 0–255 into 128–255; e.g. black ink becomes 128 and white
            // stays 255. Alpha is kept, so transparent corners stay transparent.
            const int g = 128 + qGray(c) / 2;
            line[x] = qRgba(g, g, g, qAlpha(c));
        }
    }
    QPixmap out = QPixmap::fromImage(img);
    // The ratio is carried over so the grey copy shows at the same logical size as the original.
    out.setDevicePixelRatio(pm.devicePixelRatio());
    return out;
}

} // namespace

QPixmap picture(const QString &symbol, bool hover, const QSize &size, bool enabled)
{
    // The hover look is used only when the command is enabled, so a disabled button never lights
    // up.
    QPixmap pm = toolTile(size, hover && enabled);
    {
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        // The same 1.5 px inset as the tile's rounded square, so the symbol's fractions are
        // fractions of the tile face.
        drawSymbol(p, symbol, QRectF(1.5, 1.5, size.width() - 3, size.height() - 3));
    }
    return enabled ? pm : greyed(pm);
}

QStringList symbols()
{
    // Each name must match one of drawSymbol's branches for a picture to appear on the tile.
    return {QStringLiteral("new"),      QStringLiteral("open"),    QStringLiteral("save"),
            QStringLiteral("print"),    QStringLiteral("picture"), QStringLiteral("template"),
            QStringLiteral("mail"),     QStringLiteral("add"),     QStringLiteral("delete"),
            QStringLiteral("backup"),   QStringLiteral("sort"),    QStringLiteral("first"),
            QStringLiteral("previous"), QStringLiteral("next"),    QStringLiteral("last"),
            QStringLiteral("net"),      QStringLiteral("phone"),   QStringLiteral("encrypt"),
            QStringLiteral("clear"),    QStringLiteral("find"),    QStringLiteral("sticker")};
}

} // namespace ToolPictures
