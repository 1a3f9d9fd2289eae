#include "components/OleColor.h"

namespace OleColor {

namespace {
// The classic "standard" desktop scheme, indexed by system colour number.
constexpr quint32 kSystemColours[] = {
    rgb(200, 200, 200), // 0 scroll bar
    rgb(0, 0, 0),       // 1 desktop
    rgb(153, 180, 209), // 2 active caption
    rgb(191, 205, 219), // 3 inactive caption
    rgb(240, 240, 240), // 4 menu
    rgb(255, 255, 255), // 5 window
    rgb(100, 100, 100), // 6 window frame
    rgb(0, 0, 0),       // 7 menu text
    rgb(0, 0, 0),       // 8 window text
    rgb(0, 0, 0),       // 9 caption text
    rgb(180, 180, 180), // 10 active border
    rgb(244, 247, 252), // 11 inactive border
    rgb(171, 171, 171), // 12 application workspace
    rgb(51, 153, 255),  // 13 highlight
    rgb(255, 255, 255), // 14 highlight text
    rgb(240, 240, 240), // 15 button face
    rgb(160, 160, 160), // 16 button shadow
    rgb(109, 109, 109), // 17 grey text
    rgb(0, 0, 0),       // 18 button text
    rgb(67, 78, 84),    // 19 inactive caption text
    rgb(255, 255, 255), // 20 3-D highlight
    rgb(105, 105, 105), // 21 3-D dark shadow
    rgb(227, 227, 227), // 22 3-D light
    rgb(0, 0, 0),       // 23 tooltip text
    rgb(255, 255, 225), // 24 tooltip background
    rgb(0, 0, 0),       // 25 (unused)
    rgb(0, 102, 204),   // 26 hot-tracked item
    rgb(185, 209, 234), // 27 active caption gradient
    rgb(215, 228, 242), // 28 inactive caption gradient
    rgb(51, 153, 255),  // 29 menu highlight
    rgb(240, 240, 240), // 30 menu bar
};
constexpr quint32 kCount = sizeof(kSystemColours) / sizeof(kSystemColours[0]);
} // namespace

quint32 translate(quint32 value, bool *ok)
{
    bool good = true;
    quint32 out = 0;
    if (value & SystemFlag) {
        const quint32 index = value & 0x7FFFFFFFu;
        if (index < kCount)
            out = kSystemColours[index];
        else
            good = false;
    } else if (value > 0x00FFFFFFu) {
        good = false;
    } else {
        out = value;
    }
    if (ok)
        *ok = good;
    return out;
}

QColor toQColor(quint32 value)
{
    const quint32 v = translate(value);
    return QColor(red(v), green(v), blue(v));
}

quint32 fromQColor(const QColor &c)
{
    return rgb(c.red(), c.green(), c.blue());
}

} // namespace OleColor
