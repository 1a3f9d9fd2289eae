#pragma once
#include <QPixmap>
#include <QSize>
#include <QString>

// The Address window's pictures, drawn at run time so the window needs no
// artwork beyond its skin.
namespace AddressPictures {
// The picture shown for an entry without one: a head and shoulders.
QPixmap defaultPicture(const QSize &size);
// A picture button by the control's name ("imgNew", "Command4", "imgEmail", ...),
// in its normal or hover look.
QPixmap buttonPicture(const QString &name, bool hover, const QSize &size);
}
