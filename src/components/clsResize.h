#pragma once
#include <QString>
#include <optional>

class QWidget;

// Load-time rescaling of a window drawn over fixed-size pictures. When the
// desktop is not at 96 dots per inch, ResizeForm divides every control's
// place and size by designWidth / currentWidth and the font sizes of the
// text-bearing controls by a factor of the screen width.
//
// Qt already scales whole windows on high-density screens, pictures with
// them, so both widths are measured in Qt's logical pixels at 15 twips each
// (see twipsWidth): the ratio is then 1 wherever Qt has done the work, and
// differs only where a window's design width differs from its picture.
// A window is rescaled at most once, however often this is called.
class clsResize {
public:
    struct Display {
        int logicalDpiX = 96;  // the horizontal resolution left after Qt's own scaling
        int screenWidth = 800; // primary screen width in Qt's logical pixels
    };

    // designWidth and currentWidth in twips (16-bit values); the three
    // widgets are images that keep their size (any of them null: every
    // image of the window keeps its size).
    void ResizeForm(QWidget *aForm, int designWidth, int currentWidth, QWidget *keep1 = nullptr,
                    QWidget *keep2 = nullptr, QWidget *keep3 = nullptr);

    // The width of a size-reference image in twips: logical pixels x 15,
    // to the nearest whole number.
    static int twipsWidth(const QWidget *image);

    // What the desktop reports, unless a test has set a display.
    static Display display();
    static void setDisplayOverride(std::optional<Display> display);

    static bool IsSmallFonts();
    // The screen-width factor, single precision as stored (0 for width 0).
    static float fontRatio(int screenWidth);
    // A font size after the font step: whole points, divided, whole again.
    static int scaledPointSize(double points, float fontRatio);

    // What kind of control a widget counts as. A widget may name its kind in
    // the dynamic property "resizeKind" (e.g. "image", "shape",
    // "picturebox", "none"); otherwise its class decides, and for labels
    // without text or pixmap the name: "img..." or "Image..." is a picture.
    enum Kind {
        Unlisted, TextBox, Shape, RichText, MonthCalendar, Line, Frame, OptionButton, CheckBox,
        CommandButton, Label, ComboBox, ProgressBar, QvCommandButton, Toolbar, PictureBox, Image
    };
    static Kind kindOf(const QWidget *w);

    // The dynamic property that marks a window as already rescaled.
    static const char *doneProperty() { return "malvorinResized"; }
};
