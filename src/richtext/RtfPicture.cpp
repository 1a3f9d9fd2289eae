/*
 * Turns picture data into a QTextImageFormat whose properties carry the original bytes,
 * control-word header and kind, so the picture can be written back unchanged. Each format is named
 * by a SHA-1 of its header and bytes. Its image is registered both as a document resource and in a
 * process-wide cache bounded by size. fromFile and fromImage build the header words and hand off
 * to makeFormat. attachResources later restores resources on a document from the cache, or from
 * the format's bytes. Data that does not decode is shown as a crossed grey box of the picture's
 * size.
 */
#include "richtext/RtfPicture.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>

namespace rtfpic {
namespace {

// A bounded cache: pictures pasted from another box need their image found
// by name; old entries go first once it is full.
struct Cache {
    // The images are keyed by name, `order` holds the names oldest first for eviction, and `bytes`
    // is the sum of their sizeInBytes().
    QHash<QString, QImage> images;
    QList<QString> order;
    qint64 bytes = 0;
};
Cache &cache()
{
    static Cache c;
    return c;
}
constexpr qint64 kCacheBytes = 256ll * 1024 * 1024;

void remember(const QString &name, const QImage &img)
{
    Cache &c = cache();
    // A name already present is ignored: equal names come from equal header and bytes, and the
    // bytes are not counted twice.
    if (c.images.contains(name))
        return;
    c.images.insert(name, img);
    c.order.append(name);
    c.bytes += img.sizeInBytes();
    // The oldest entries are evicted until the total is within 256 MiB, but the newest one is
    // always kept, even when it alone is over the limit.
    while (c.bytes > kCacheBytes && c.order.size() > 1) {
        const QString old = c.order.takeFirst();
        c.bytes -= c.images.take(old).sizeInBytes();
    }
}

QImage placeholder(int w, int h)
{
    // Each side is clamped to 1..2000, so a shown size of 8000 by 32 gives a 2000 by 32 box.
    QImage img(qBound(1, w, 2000), qBound(1, h, 2000), QImage::Format_RGB32);
    img.fill(QColor(0xf0, 0xf0, 0xf0));
    QPainter p(&img);
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawRect(0, 0, img.width() - 1, img.height() - 1);
    p.drawLine(0, 0, img.width() - 1, img.height() - 1);
    p.drawLine(0, img.height() - 1, img.width() - 1, 0);
    return img;
}

QImage decode(const QByteArray &bytes, const char *fmt)
{
    QBuffer buf;
    buf.setData(bytes);
    buf.open(QIODevice::ReadOnly);
    QImageReader reader(&buf, fmt);
    const QSize sz = reader.size();
    // The size comes from the image header before decoding, and anything over 20000 pixels on a
    // side is refused undecoded. When the size is unknown, reading still goes ahead.
    if (sz.isValid() && (sz.width() > 20000 || sz.height() > 20000))
        return QImage();
    return reader.read();
}

} // namespace

QTextImageFormat makeFormat(QTextDocument *doc, Kind kind, const QByteArray &bytes,
                            const QByteArray &header, int widthTwips, int heightTwips)
{
    QImage img;
    if (kind == Png)
        img = decode(bytes, "png");
    else if (kind == Jpeg)
        img = decode(bytes, "jpeg");
    // Twips are divided by 15 to give pixels: 3000 twips gives 200. Without a size, the image's
    // own size is used, and 32 when that is also missing.
    double w = widthTwips > 0 ? widthTwips / 15.0 : (img.isNull() ? 0 : img.width());
    double h = heightTwips > 0 ? heightTwips / 15.0 : (img.isNull() ? 0 : img.height());
    if (w <= 0)
        w = 32;
    if (h <= 0)
        h = 32;
    w = qMin<double>(w, kMaxPixels);
    h = qMin<double>(h, kMaxPixels);
    // Opaque pictures are never decoded, so they, like undecodable data, get a placeholder at
    // their shown size.
    if (img.isNull())
        img = placeholder(int(w), int(h));

    // The header is hashed too, so the same bytes at different sizes get different names, while
    // identical pictures share one name and one cache entry.
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(header);
    hash.addData(bytes);
    const QString name = QStringLiteral("rtfpic:") + QString::fromLatin1(hash.result().toHex());
    remember(name, img);
    if (doc)
        doc->addResource(QTextDocument::ImageResource, QUrl(name), img);

    QTextImageFormat f;
    f.setName(name);
    f.setWidth(w);
    f.setHeight(h);
    f.setProperty(PropBytes, bytes);
    f.setProperty(PropHeader, header);
    f.setProperty(PropKind, int(kind));
    return f;
}

QTextImageFormat fromFile(QTextDocument *doc, const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("Cannot open \"%1\": %2").arg(path, file.errorString());
        return QTextImageFormat();
    }
    // The size is checked before reading, so an oversized file is never loaded.
    if (file.size() > kMaxBytes) {
        if (error)
            *error = QStringLiteral("The picture \"%1\" is too large.").arg(path);
        return QTextImageFormat();
    }
    QByteArray bytes = file.readAll();
    QBuffer buf(&bytes);
    buf.open(QIODevice::ReadOnly);
    QImageReader reader(&buf);
    // The format is detected from the content and taken before read().
    const QByteArray fmt = reader.format().toLower();
    QImage img = reader.read();
    if (img.isNull()) {
        if (error)
            *error = QStringLiteral("\"%1\" is not a picture that can be shown.").arg(path);
        return QTextImageFormat();
    }
    Kind kind = Png;
    QByteArray word = "\\pngblip";
    // PNG and JPEG keep their bytes. Any other format is re-encoded as PNG, its bytes are
    // replaced, and its kind stays Png.
    if (fmt == "jpeg" || fmt == "jpg") {
        kind = Jpeg;
        word = "\\jpegblip";
    } else if (fmt != "png") {
        QByteArray png;
        QBuffer out(&png);
        out.open(QIODevice::WriteOnly);
        img.save(&out, "PNG");
        bytes = png;
    }
    // A 640 by 480 picture gets goal sizes of 9600 by 7200 twips.
    const int wt = img.width() * 15, ht = img.height() * 15;
    const QByteArray header = word + "\\picw" + QByteArray::number(img.width()) + "\\pich"
        + QByteArray::number(img.height()) + "\\picwgoal" + QByteArray::number(wt) + "\\pichgoal"
        + QByteArray::number(ht);
    return makeFormat(doc, kind, bytes, header, wt, ht);
}

QTextImageFormat fromImage(QTextDocument *doc, const QImage &image, const QSizeF &shown)
{
    if (image.isNull())
        return QTextImageFormat();
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    // An image that cannot be encoded, or whose PNG exceeds kMaxBytes, gives a format without a
    // name.
    if (!image.save(&out, "PNG") || png.size() > kMaxBytes)
        return QTextImageFormat();
    // A shown size of 100 by 0 on a 400 by 300 image gives 100 by 300. picw and pich still name
    // the image's own pixels.
    const double w = shown.width() > 0 ? shown.width() : image.width();
    const double h = shown.height() > 0 ? shown.height() : image.height();
    const int wt = qRound(qMin<double>(w, kMaxPixels) * 15), ht = qRound(qMin<double>(h, kMaxPixels) * 15);
    const QByteArray header = "\\pngblip\\picw" + QByteArray::number(image.width()) + "\\pich"
        + QByteArray::number(image.height()) + "\\picwgoal" + QByteArray::number(wt) + "\\pichgoal"
        + QByteArray::number(ht);
    return makeFormat(doc, Png, png, header, wt, ht);
}

QImage cachedImage(const QString &name)
{
    return cache().images.value(name);
}

void attachResources(QTextDocument *doc)
{
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat cf = it.fragment().charFormat();
            if (!cf.isImageFormat())
                continue;
            const QTextImageFormat f = cf.toImageFormat();
            const QUrl url(f.name());
            // Pictures the document already has as resources are left alone.
            if (doc->resource(QTextDocument::ImageResource, url).isValid())
                continue;
            QImage img = cachedImage(f.name());
            if (img.isNull()) {
                // Rebuild from the bytes the format carries.
                const Kind kind = Kind(f.property(PropKind).toInt());
                const QByteArray bytes = f.property(PropBytes).toByteArray();
                // Opaque pictures, or a missing kind, fall through to the placeholder, which is
                // sized from the format's width and height in pixels.
                img = kind == Png ? decode(bytes, "png") : kind == Jpeg ? decode(bytes, "jpeg") : QImage();
                if (img.isNull())
                    img = placeholder(int(f.width()), int(f.height()));
                remember(f.name(), img);
            }
            doc->addResource(QTextDocument::ImageResource, url, img);
        }
    }
}

void clearCache()
{
    // A fresh Cache drops every image and resets the byte total. Resources already added to
    // documents keep their images.
    cache() = Cache();
}

} // namespace rtfpic
