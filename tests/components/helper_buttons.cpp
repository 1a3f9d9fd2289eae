/*
 * Supplies the shared fixed font, a picture drawn in code, and images of the QvCommand button in
 * several looks. renderButtonLooks puts each button on a shown host widget and drives it with
 * mouse events sent straight to the button. It grabs an image after each step and deletes the
 * button before making the next. Buttons that were hovered or pressed first get a release and a
 * move outside, so no press or hover is left open.
 */
#include "helper_buttons.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

// Antialiasing is off and hinting is full, so glyph pixels are either set or not.
QFont galleryFont()
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSize(9);
    f.setStyleStrategy(QFont::NoAntialias);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

// Drawn in this order on a transparent 16 x 16 image: a green square with a one-pixel transparent
// border, then a yellow 8 x 8 centre. A red bar two pixels wide, down the whole height at x 7, is
// drawn last, over both.
QPixmap samplePicture()
{
    QImage img(16, 16, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.fillRect(QRect(1, 1, 14, 14), QColor(0, 128, 0));
    p.fillRect(QRect(4, 4, 8, 8), QColor(255, 255, 0));
    p.fillRect(QRect(7, 0, 2, 16), QColor(200, 0, 0));
    p.end();
    return QPixmap::fromImage(img);
}

namespace {

// The event carries the local point and its global counterpart. It is delivered at once with
// sendEvent, so a grab right after shows the button's reaction.
void send(QvCommand *b, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPoint pos)
{
    QMouseEvent e(type, QPointF(pos), QPointF(b->mapToGlobal(pos)), button, held, Qt::NoModifier);
    QApplication::sendEvent(b, &e);
}

QImage grabButton(QvCommand *b)
{
    // Converted to RGB32, so every look has the same format without alpha.
    return b->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

QList<ButtonLook> renderButtonLooks()
{
    QList<ButtonLook> out;
    auto make = [](QWidget *host, const QString &name) {
        auto *b = new QvCommand(host, name);
        b->setFont(galleryFont());
        b->setGeometry(10, 10, 90, 26);
        return b;
    };
    QWidget host;
    host.setFont(galleryFont());
    host.resize(200, 60);
    host.show();

    // The centre of the 90 x 26 button.
    const QPoint c(45, 13);
    {
        auto *b = make(&host, "Normal");
        b->show();
        out.append({"normal", grabButton(b)});
        // A move with no button held puts the button in its hover look.
        send(b, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, c);
        out.append({"hover", grabButton(b)});
        send(b, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, c);
        out.append({"pressed", grabButton(b)});
        send(b, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, c);
        // The release ends the press, and the move to (-40, 40), outside the button, ends the
        // hover before the button is deleted.
        send(b, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, QPoint(-40, 40));
        delete b;
    }
    {
        auto *b = make(&host, "Disabled");
        b->setEnabled(false);
        b->show();
        out.append({"disabled", grabButton(b)});
        delete b;
    }
    {
        auto *b = make(&host, "Picture");
        b->setPicture(samplePicture());
        b->setCaptionAlignment(7);
        b->show();
        out.append({"picture", grabButton(b)});
        send(b, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, c);
        send(b, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, c);
        out.append({"picture-pressed", grabButton(b)});
        send(b, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, c);
        send(b, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, QPoint(-40, 40));
        delete b;
    }
    {
        auto *b = make(&host, "Bold hover");
        b->setFontBoldOnHover(true);
        b->setAlwaysShowBorder(true);
        b->setGradientOrientation(1);
        b->setGradientFromColor(OleColor::rgb(248, 252, 255));
        b->setGradientToColor(OleColor::rgb(134, 189, 203));
        b->setFontColorOnHover(OleColor::rgb(0, 128, 128));
        b->show();
        out.append({"columns-always-border", grabButton(b)});
        send(b, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, c);
        out.append({"columns-bold-hover", grabButton(b)});
        send(b, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, QPoint(-40, 40));
        delete b;
    }
    {
        auto *b = make(&host, "Framed");
        b->setBorder3DStyle(1);
        b->setUseGradientFill(false);
        b->show();
        out.append({"client-edge-plain", grabButton(b)});
        delete b;
    }
    {
        // A second button exists so focus can move from it to the grabbed one. The loop waits up
        // to 50 rounds of 20 ms for the host to become the active window, since a widget has
        // keyboard focus only while its window is active.
        auto *other = make(&host, "Other");
        other->move(100, 10);
        auto *b = make(&host, "Focus");
        other->show();
        b->show();
        host.activateWindow();
        for (int i = 0; i < 50 && !host.isActiveWindow(); ++i)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        // Focus goes to the other button first, then to the grabbed one with the Tab reason.
        // processEvents follows each step, so the focus events are handled before the next step.
        other->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        b->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        out.append({"focus", grabButton(b)});
        delete b;
        delete other;
    }
    return out;
}

// With MALVORIN_SOURCE_DIR unset, the result is just "/tests/components".
QString testSourceDirComponents()
{
    return qEnvironmentVariable("MALVORIN_SOURCE_DIR") + "/tests/components";
}
