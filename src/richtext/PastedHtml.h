#pragma once
#include <QString>

// HTML from the clipboard as Qt's HTML reader takes it. Qt reads a
// paragraph's spacing, indents and line height and a picture's size only in
// pixels: the points, inches and centimetres word processors and browsers
// write would be dropped (spacing to none, a picture to its own size). Those
// lengths are given in pixels of the document (96 to the inch), and a
// picture sized by its style gets that size as its width and height.
// Only tags' style attributes and style sheets are touched, never the text.
namespace pastedhtml {

QString forQt(const QString &html);

// A CSS length ("6pt", "0.5in", "12px", "2.1cm") in the document's pixels;
// -1 when it is no absolute length (a percentage, "auto", em).
double cssPixels(const QString &length);

} // namespace pastedhtml
