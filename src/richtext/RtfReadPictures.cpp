#include "richtext/RtfPicture.h"
#include "richtext/RtfReaderParts.h"

#include <QBuffer>
#include <QImage>
#include <QRegularExpression>

#include <algorithm>

namespace rtf::reader {

// Unknown words in a picture group that other programs need to draw it.
static const QSet<QByteArray> &keptPictWords()
{
    static const QSet<QByteArray> s = {"picbmp", "picbpp", "wbmbitspixel", "wbmplanes", "wbmwidthbytes",
                                       "piccropl", "piccropr", "piccropt", "piccropb", "picscaled"};
    return s;
}

static QImage dibToImage(const QByteArray &dib)
{
    if (dib.size() < 40)
        return QImage();
    auto u32 = [&](int o) { return quint32(uchar(dib[o])) | quint32(uchar(dib[o + 1])) << 8 | quint32(uchar(dib[o + 2])) << 16 | quint32(uchar(dib[o + 3])) << 24; };
    auto u16 = [&](int o) { return quint32(uchar(dib[o])) | quint32(uchar(dib[o + 1])) << 8; };
    const quint32 hsize = u32(0);
    if (hsize < 12 || hsize > quint32(dib.size()))
        return QImage();
    quint32 bits = hsize >= 40 ? u16(14) : u16(10);
    quint32 used = hsize >= 40 ? u32(32) : 0;
    quint32 compression = hsize >= 40 ? u32(16) : 0;
    quint32 palette = used ? used : (bits <= 8 ? (1u << bits) : 0);
    if (palette > 256)
        palette = 256;
    quint32 offset = 14 + hsize + palette * (hsize == 12 ? 3 : 4);
    if (compression == 3 && hsize == 40)
        offset += 12;
    // A cut-off bitmap gets its missing pixels as zeros (black): the image
    // reader would leave them as whatever memory held, which would then be
    // shown and saved.
    qsizetype need = dib.size();
    if (compression == 0 || compression == 3) {
        const qint64 w = hsize >= 40 ? qint64(qint32(u32(4))) : qint64(u16(4));
        const qint64 h = hsize >= 40 ? qint64(qint32(u32(8))) : qint64(u16(6));
        const qint64 rowBytes = (qAbs(w) * bits + 31) / 32 * 4;
        // Width and height come from the file: bound each before the
        // product so it cannot overflow.
        if (rowBytes > rtfpic::kMaxBytes || qAbs(h) > rtfpic::kMaxBytes)
            return QImage();
        const qint64 bytes = qint64(offset) - 14 + rowBytes * qAbs(h);
        if (bytes > rtfpic::kMaxBytes)
            return QImage();
        need = qMax(need, qsizetype(bytes));
    }
    QByteArray file("BM");
    const quint32 total = 14 + quint32(need);
    for (quint32 v : {total, 0u, offset})
        for (int k = 0; k < 4; ++k)
            file.append(char((v >> (8 * k)) & 0xff));
    file.append(dib);
    file.append(need - dib.size(), '\0');
    QImage img;
    img.loadFromData(file, "BMP");
    return img;
}

// A picture group without a type word: the type its bytes show, written
// into its header so the picture is shown and saved as what it is.
static void detectKind(Picture &pic)
{
    const QByteArray &b = pic.bytes;
    auto u32 = [&b](int o) {
        return quint32(uchar(b[o])) | quint32(uchar(b[o + 1])) << 8 | quint32(uchar(b[o + 2])) << 16
            | quint32(uchar(b[o + 3])) << 24;
    };
    QByteArray word;
    if (b.startsWith("\x89PNG\r\n\x1a\n")) {
        pic.kind = 1;
        word = "\\pngblip";
    } else if (b.startsWith("\xff\xd8\xff")) {
        pic.kind = 2;
        word = "\\jpegblip";
    } else if (b.size() >= 44 && u32(0) == 1 && b.mid(40, 4) == " EMF") {
        pic.kind = 3;
        word = "\\emfblip";
    } else if (b.size() >= 18 && (b.startsWith(QByteArray("\x01\x00\x09\x00", 4))
                                  || b.startsWith(QByteArray("\x02\x00\x09\x00", 4)))) {
        pic.kind = 3;
        word = "\\wmetafile8";
    } else if (b.size() >= 14 + 40 && b.startsWith("BM") && !dibToImage(b.mid(14)).isNull()) {
        // A whole bitmap file: the picture is the bitmap inside it.
        pic.bytes = b.mid(14);
        pic.kind = 4;
        word = "\\dibitmap0";
    } else if (b.size() >= 40 && (u32(0) == 40 || u32(0) == 108 || u32(0) == 124) && !dibToImage(b).isNull()) {
        pic.kind = 4;
        word = "\\dibitmap0";
    }
    pic.header.prepend(word);
    pic.typeChars += word.size();
}

void Reader::finishPicture()
{
    Picture pic = std::move(m_pict);
    m_pict = Picture();
    if (pic.tooBig || pic.bytes.isEmpty())
        return;
    const State &st = top();
    if (st.dest == DShapeValue) {
        // A shape's picture: shown where the shape ends, at its size.
        m_shape.pic = std::move(pic);
        m_shape.hasPic = true;
        return;
    }
    if (st.dest != DText || st.c.unseen() || st.c.hidden)
        return;
    const int sx = qBound(1, pic.scalex, 1000), sy = qBound(1, pic.scaley, 1000);
    for (const auto &item : pic.late)
        pic.header += item.second;
    if (pic.kind == 0)
        detectKind(pic);
    const bool metric = pic.kind == 3;
    auto twips = [&](int goal, int size, int scale) -> int {
        qint64 t = goal > 0 ? goal : (metric ? qint64(size) * 1440 / 2540 : qint64(size) * 15);
        t = t * scale / 100;
        return int(qBound<qint64>(0, t, qint64(rtfpic::kMaxPixels) * 15));
    };
    const int wt = twips(pic.goalw, pic.picw, sx), ht = twips(pic.goalh, pic.pich, sy);
    rtfpic::Kind kind = rtfpic::Opaque;
    QByteArray bytes = pic.bytes;
    QByteArray header = pic.header;
    if (pic.kind == 1) {
        kind = rtfpic::Png;
    } else if (pic.kind == 2) {
        kind = rtfpic::Jpeg;
    } else if (pic.kind == 4) {
        // A device-independent bitmap: shown and kept as PNG. One that
        // cannot be decoded, or not encoded as PNG (too wide for it),
        // stays a box and is written back as it came.
        const QImage img = dibToImage(pic.bytes);
        QByteArray png;
        if (!img.isNull()) {
            QBuffer buf(&png);
            buf.open(QIODevice::WriteOnly);
            if (!img.save(&buf, "PNG") || png.size() > rtfpic::kMaxBytes)
                png.clear();
        }
        if (!png.isEmpty()) {
            bytes = png;
            header = "\\pngblip\\picw" + QByteArray::number(img.width()) + "\\pich"
                + QByteArray::number(img.height()) + "\\picwgoal" + QByteArray::number(wt ? wt : img.width() * 15)
                + "\\pichgoal" + QByteArray::number(ht ? ht : img.height() * 15);
            kind = rtfpic::Png;
        }
    }
    ensureBlock();
    flushBytes();
    flushRun();
    m_cursor.insertImage(rtfpic::makeFormat(m_cursor.document(), kind, bytes, header, wt, ht));
    m_tailKnown = false;
    m_content = true;
}

void Reader::finishShape()
{
    Shape shape = std::move(m_shape);
    m_shape = Shape();
    if (!shape.hasPic)
        return;
    Picture &pic = shape.pic;
    const qint64 w = qint64(shape.right) - shape.left, h = qint64(shape.bottom) - shape.top;
    if (w > 0 && h > 0) {
        // The shape's size stands for the picture's own, and is saved with it.
        static const QRegularExpression sizeWord(QStringLiteral("\\\\pic(wgoal|hgoal|scalex|scaley)-?[0-9]*"));
        pic.header = QString::fromLatin1(pic.header).remove(sizeWord).toLatin1();
        pic.late.erase(std::remove_if(pic.late.begin(), pic.late.end(),
                                      [](const QPair<QByteArray, QByteArray> &p) {
                                          return p.first.startsWith("picwgoal") || p.first.startsWith("pichgoal")
                                              || p.first.startsWith("picscale");
                                      }),
                       pic.late.end());
        const qint64 most = qint64(rtfpic::kMaxPixels) * 15;
        pic.goalw = int(qMin(w, most));
        pic.goalh = int(qMin(h, most));
        pic.scalex = pic.scaley = 100;
        pic.late.append({"picwgoal", "\\picwgoal" + QByteArray::number(pic.goalw)});
        pic.late.append({"pichgoal", "\\pichgoal" + QByteArray::number(pic.goalh)});
    }
    m_pict = std::move(pic);
    finishPicture();
}

// The words of a picture group: its type, size and scale are read, and
// its words are kept as they came, for the save.
void Reader::pictureWord(const QByteArray &w, int id, bool hasParam, int param)
{
    switch (id) {
    case WPngblip: m_pict.kind = 1; break;
    case WJpegblip: m_pict.kind = 2; break;
    case WEmfblip: case WWmetafile: case WMacpict: case WPmmetafile: case WWbitmap: m_pict.kind = 3; break;
    case WDibitmap: m_pict.kind = 4; break;
    case WPicw: m_pict.picw = param; break;
    case WPich: m_pict.pich = param; break;
    case WPicwgoal: m_pict.goalw = param; break;
    case WPichgoal: m_pict.goalh = param; break;
    case WPicscalex: m_pict.scalex = param; break;
    case WPicscaley: m_pict.scaley = param; break;
    case WBin: {
        qint64 len = qBound(qint64(0), qint64(param), qint64(m_n - m_pos));
        if (m_pict.bytes.size() + len > rtfpic::kMaxBytes) {
            m_pict.tooBig = true;
            m_pict.bytes.clear();
        } else if (!m_pict.tooBig) {
            m_pict.bytes.append(m_d + m_pos, len);
        }
        m_pos += len;
        return;
    }
    default: break;
    }
    QByteArray item = '\\' + w;
    if (hasParam)
        item += QByteArray::number(param);
    if (m_pict.header.size() - m_pict.typeChars < kMaxPictHeader) {
        m_pict.header += item;
        if (id >= WPngblip && id <= WPmmetafile)
            m_pict.typeChars += item.size();
    } else if ((id >= WPngblip && id <= WPicscaley) || keptPictWords().contains(w)) {
        auto it = std::find_if(m_pict.late.begin(), m_pict.late.end(),
                               [&w](const QPair<QByteArray, QByteArray> &p) { return p.first == w; });
        if (it != m_pict.late.end())
            m_pict.late.erase(it);
        m_pict.late.append({w, item});
    }
}

// Words in a shape's own groups: its bounds, and the picture of its "pib"
// property; nothing else of a shape is read.
bool Reader::shapeDestWord(int id, int param)
{
    State &st = top();
    switch (st.dest) {
    case DShape:
        switch (id) {
        case WShpleft: m_shape.left = param; break;
        case WShptop: m_shape.top = param; break;
        case WShpright: m_shape.right = param; break;
        case WShpbottom: m_shape.bottom = param; break;
        case WSn: st.dest = DShapeName; m_shapeName.clear(); break;
        case WSv:
            if (m_shapeName == "pib" && !m_shape.hasPic)
                st.dest = DShapeValue;
            else
                skipNested();
            break;
        case WBin: skipBinary(param); break;
        default: break;
        }
        return true;
    case DShapeValue:
        if (id == WPict) {
            m_pict = Picture();
            st.dest = DPict;
        } else if (id == WBin) {
            skipBinary(param);
        }
        return true;
    case DShapeName:
        if (id == WBin)
            skipBinary(param);
        return true;
    default:
        return false;
    }
}

// The groups that open a shape and its parts.
bool Reader::shapeWord(int id)
{
    State &st = top();
    switch (id) {
    case WShp:
        if (st.dest == DText && !m_shape.depth && m_overflow == 0 && m_stack.size() > 2) {
            m_shape = Shape();
            m_shape.depth = m_stack.size();
        }
        return true;
    case WShpinst:
        if (st.dest == DText && m_shape.depth && m_overflow == 0)
            st.dest = DShape;
        else
            skipNested();
        return true;
    case WShprslt:
        if (m_shape.depth && m_shape.hasPic)
            skipNested();
        return true; // otherwise its text is shown
    case WSp: case WSn: case WSv:
        skipNested();
        return true;
    default:
        return false;
    }
}

} // namespace rtf::reader
