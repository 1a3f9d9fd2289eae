#pragma once
#include "components/QvCommand.h"

#include <QFont>
#include <QImage>
#include <QStringList>

// A fixed font for drawing that is the same on every machine with the
// DejaVu fonts (fonts-dejavu-core).
QFont galleryFont();

// A 16 x 16 picture drawn in code, so tests need no picture file.
QPixmap samplePicture();

// One named look of the button and how to bring a button into it.
struct ButtonLook {
    QString name;
    QImage image;
};

// Renders the chosen looks of a button (normal, hover, pressed, disabled,
// with picture, ...) offscreen by driving it as the mouse would.
QList<ButtonLook> renderButtonLooks();

// tests/components in the source tree (MALVORIN_SOURCE_DIR).
QString testSourceDirComponents();
