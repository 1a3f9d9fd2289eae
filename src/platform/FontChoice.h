#pragma once
#include <QColor>
#include <QFont>

namespace platform {

// What the font dialog starts from and what the user did in it. A selection
// of several fonts has attributes without one value: the dialog shows those
// blank, and only the attributes the user set go onto the text, so every
// run keeps the rest of its own look.
struct FontChoice {
    enum Attribute {
        Family = 0x01,
        Size = 0x02,
        Bold = 0x04,
        Italic = 0x08,
        Underline = 0x10,
        StrikeOut = 0x20,
        Color = 0x40,
    };
    QFont font;             // the preset; a mixed attribute holds a stand-in
    QColor color;           // the preset colour
    bool withColor = true;  // whether the dialog offers a colour
    int mixed = 0;          // attributes without one value
    int changed = 0;        // after OK: the attributes the user set
};

// The attributes in which two fonts (and colours) differ.
int fontDifferences(const QFont &a, const QColor &ca, const QFont &b, const QColor &cb);

} // namespace platform
