#pragma once
#include <QByteArray>
#include <QImage>
#include <QSizeF>
#include <QString>
#include <QTextImageFormat>

class QTextDocument;

// Pictures in rich text. A picture is one character whose image format
// carries the bytes exactly as they came (PNG and JPEG shown, metafiles shown
// as a box of their size), so writing the document back loses nothing.
namespace rtfpic {

enum Property {
    PropBytes = QTextFormat::UserProperty + 0x520, // QByteArray: the picture data
    PropHeader,                                    // QByteArray: the picture's control words
    PropKind                                       // int: Kind
};

enum Kind { Png = 1, Jpeg = 2, Opaque = 3 };

// Largest picture the reader keeps; bigger ones are dropped whole.
constexpr qsizetype kMaxBytes = 32 * 1024 * 1024;
// Largest size on screen, in pixels, of any picture.
constexpr int kMaxPixels = 8000;

// Builds the image format for a picture and registers its image with `doc`
// (when given) and the process-wide cache the boxes draw from.
// `header` holds the control words of the picture group (\pngblip\picw...).
// Sizes are in twips; 0 means "from the image".
QTextImageFormat makeFormat(QTextDocument *doc, Kind kind, const QByteArray &bytes,
                            const QByteArray &header, int widthTwips, int heightTwips);

// A picture file (any format Qt reads) as an image format: PNG and JPEG keep
// their bytes, anything else is stored as PNG. A format without a name on failure.
QTextImageFormat fromFile(QTextDocument *doc, const QString &path, QString *error = nullptr);

// An image (e.g. pasted) as a PNG picture, shown at `shown` pixels where
// that is given (the width and height pasted HTML names), else at its own
// size. A format without a name for a null image.
QTextImageFormat fromImage(QTextDocument *doc, const QImage &image, const QSizeF &shown = QSizeF());

// The image behind a picture name, from the cache; null when unknown.
QImage cachedImage(const QString &name);

// Makes every picture of `doc` available as a document resource (for copies
// of a document, e.g. when printing).
void attachResources(QTextDocument *doc);

// Empties the cache (the fuzzer runs many documents in one process).
void clearCache();

} // namespace rtfpic
