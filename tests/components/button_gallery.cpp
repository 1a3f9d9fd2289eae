// Writes pictures of the program's button in its looks into a folder, for
// people to look at (tools/screenshots.sh runs it). Not a test.
#include "components/QvToolTip.h"
#include "helper_buttons.h"

#include <QApplication>
#include <QDir>
#include <QPainter>

// Writes each look to "button-<name>.png" in the folder named by the first argument, or in the
// current folder, creating it if needed. Every file that cannot be written is counted, and any
// failure makes the exit code 1.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(outDir);
    const QList<ButtonLook> looks = renderButtonLooks();
    int failures = 0;
    for (const ButtonLook &look : looks) {
        const QString path = QDir(outDir).filePath("button-" + look.name + ".png");
        if (!look.image.save(path)) {
            fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ++failures;
        }
    }

    // Tips: standard and balloon, with title and icon.
    QList<QImage> tips;
    QWidget owner;
    owner.setFont(galleryFont());
    for (int balloon = 0; balloon < 2; ++balloon) {
        // The first pass makes the standard tip, the second the balloon tip with a title and icon.
        QvToolTip tip(&owner, balloon == 1, false);
        tip.setFont(galleryFont());
        tip.setText(balloon ? "Opens a new sticker on the desktop" : "Save the list");
        if (balloon)
            tip.setTitle(QvToolTip::Information, "New Sticker");
        tip.setColors(QColor(0, 0, 0), QColor(255, 255, 225));
        tip.popUp(QPoint(100, 100));
        // The tip is grabbed while shown and hidden afterwards; each image goes both to its own
        // file and to the sheet.
        QImage img = tip.grab().toImage();
        tip.hide();
        const QString path = QDir(outDir).filePath(balloon ? "button-tip-balloon.png" : "button-tip-standard.png");
        if (!img.save(path))
            ++failures;
        tips << img;
    }

    // One sheet of everything, enlarged, with names.
    const int scale = 3, labelH = 18, pad = 8;
    int w = 0, h = pad;
    for (const ButtonLook &l : looks) {
        w = qMax(w, l.image.width() * scale);
        h += labelH + l.image.height() * scale + pad;
    }
    for (const QImage &t : tips) {
        w = qMax(w, t.width() * 2);
        h += labelH + t.height() * 2 + pad;
    }
    QImage sheet(w + 2 * pad, h, QImage::Format_RGB32);
    sheet.fill(QColor(255, 255, 255));
    QPainter p(&sheet);
    p.setFont(galleryFont());
    int y = pad;
    for (const ButtonLook &l : looks) {
        // The baseline at y + 13 keeps the name inside its 18-pixel row.
        p.drawText(pad, y + 13, l.name);
        y += labelH;
        p.drawImage(QRect(pad, y, l.image.width() * scale, l.image.height() * scale), l.image);
        y += l.image.height() * scale + pad;
    }
    // Same order as the tips were made: standard first, balloon second.
    const char *tipNames[] = {"tip (standard)", "tip (balloon, title, icon)"};
    for (int i = 0; i < tips.size(); ++i) {
        p.drawText(pad, y + 13, tipNames[i]);
        y += labelH;
        p.drawImage(QRect(pad, y, tips[i].width() * 2, tips[i].height() * 2), tips[i]);
        y += tips[i].height() * 2 + pad;
    }
    p.end();
    if (!sheet.save(QDir(outDir).filePath("button-gallery.png")))
        ++failures;
    return failures == 0 ? 0 : 1;
}
