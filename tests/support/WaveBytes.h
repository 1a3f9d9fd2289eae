/*
 * Builds WAVE files from small pieces: little-endian integers, parts with a size that may differ
 * from their length, a format part derived from Format, a sine tone at 8, 16, 24 or 32 bits, and
 * the RIFF wrapper around them. oddWaves puts these pieces together into a table of named files,
 * each paired with the first words of the reason the sound check gives, or nothing when the file
 * plays. Many cases share fmt({}), tone(800) and plain(), so changing a default in Format or tone
 * changes many cases at once.
 */
#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QtEndian>

#include <cmath>

// WAVE files made byte by byte, odd ones included: the parts of a RIFF
// file, each with the size it declares (which need not be its length).
namespace wave {

// Writes v as two little-endian bytes, the byte order RIFF uses; 0x1234 gives 34 12.
inline QByteArray u16(quint16 v)
{
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}
inline QByteArray u32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

// A part: its id, its declared size (its length unless given), its body.
inline QByteArray chunk(const char *id, const QByteArray &body, qint64 declared = -1)
{
    // The id is always read as four bytes. A declared size of -1 means the body's length; any
    // other value is written as given, so a part can claim more bytes than follow it.
    return QByteArray(id, 4) + u32(quint32(declared < 0 ? body.size() : declared)) + body;
}

// The defaults describe 16-bit mono PCM at 8000 Hz, the format of plain(); fmt works out the
// fields left at -1.
struct Format {
    quint16 tag = 1;
    quint16 channels = 1;
    quint32 rate = 8000;
    quint16 bits = 16;
    int blockAlign = -1; // -1: channels * bytes
    int byteRate = -1;   // -1: rate * blockAlign
};
inline QByteArray fmt(const Format &f, const QByteArray &extra = QByteArray())
{
    // With the defaults this is 1 * (16 / 8) = 2; with 24 bits and 2 channels it is 6. bits / 8
    // truncates, so 4 bits give 0.
    const quint16 align = quint16(f.blockAlign >= 0 ? f.blockAlign : f.channels * (f.bits / 8));
    // The multiplication is done in qint64, then cast to quint32; the defaults give 8000 * 2 =
    // 16000.
    const quint32 byteRate = quint32(f.byteRate >= 0 ? f.byteRate : qint64(f.rate) * align);
    // The body is 16 bytes followed by `extra`, so fmt({}) is 24 bytes: the 8-byte part header
    // plus the body.
    return chunk("fmt ", u16(f.tag) + u16(f.channels) + u32(f.rate) + u32(byteRate) + u16(align) + u16(f.bits) + extra);
}

// `frames` frames of a 440 Hz tone at `rate` frames a second, in every
// channel.
inline QByteArray tone(int frames, int bits = 16, int channels = 1, int rate = 8000)
{
    QByteArray out;
    for (int i = 0; i < frames; ++i) {
        // Every channel gets the same sample; at 8000 Hz one period of the tone lasts about 18.2
        // frames.
        const double v = std::sin(i * 2 * M_PI * 440 / rate);
        for (int c = 0; c < channels; ++c) {
            switch (bits) {
            case 8:
                // 8-bit samples are unsigned around 128: v from -1 to 1 gives 28 to 228.
                out += char(quint8(128 + 100 * v));
                break;
            case 16:
                // The signed value is cast through quint16 so its two's-complement bits are kept.
                out += u16(quint16(qint16(20000 * v)));
                break;
            case 24:
                // The low three bytes of a 32-bit little-endian value; the amplitude 4000000 stays
                // below 2^23.
                out += u32(quint32(qint32(4000000 * v))).left(3);
                break;
            default:
                // Every other width, 32 included, writes four bytes per sample.
                out += u32(quint32(qint32(1000000000 * v)));
            }
        }
    }
    // The length is frames * channels * bytes per sample; tone(800) is 1600 bytes.
    return out;
}

// "RIFF", its size (the rest of the file unless given), "WAVE", the parts.
inline QByteArray riff(const QByteArray &parts, qint64 declared = -1)
{
    // By default the size counts "WAVE" plus the parts, which is the file's length minus the 8
    // bytes of "RIFF" and the size itself.
    return "RIFF" + u32(quint32(declared < 0 ? parts.size() + 4 : declared)) + "WAVE" + parts;
}

// A plain sound: 16-bit mono PCM at 8000 Hz, a second of tone.
inline QByteArray plain() { return riff(fmt({}) + chunk("data", tone(8000))); }

// A file and what the sound check says of it: the first words of its
// reason, or nothing when it plays.
struct OddWave {
    QString name;
    QByteArray bytes;
    QString why;
};

// Plain and odd WAVE files: the ones that once froze, crashed or silenced
// the player, and more of each kind.
inline QList<OddWave> oddWaves()
{
    const QString plays;
    const QString notWave = "it is not a WAVE sound";
    const QString kind = "its kind of WAVE sound cannot be played here";
    const QString noSound = "it holds no sound";
    const QString cut = "it is cut short";
    const QString layout = "its parts are laid out in a way the player cannot read";
    const QString partSample = "its sound ends part-way through a sample";
    const QString silent = "it is silent";
    // Starts from the defaults and applies one change, so each case differs from plain only in the
    // fields it sets.
    const auto with = [](auto change) {
        Format f;
        change(f);
        return f;
    };
    // 800 frames of 16-bit mono tone, a tenth of a second, shared by the cases that change only
    // the header or the parts around it.
    const QByteArray data = chunk("data", tone(800));
    QList<OddWave> out;
    const auto add = [&out](const QString &name, const QByteArray &bytes, const QString &why) {
        out.append({name, bytes, why});
    };

    add("plain", plain(), plays);
    add("8-bit", riff(fmt(with([](Format &f) { f.bits = 8; })) + chunk("data", tone(800, 8))), plays);
    add("24-bit", riff(fmt(with([](Format &f) { f.bits = 24; })) + chunk("data", tone(800, 24))), plays);
    add("32-bit", riff(fmt(with([](Format &f) { f.bits = 32; })) + chunk("data", tone(800, 32))), plays);
    add("8 channels", riff(fmt(with([](Format &f) { f.channels = 8; })) + chunk("data", tone(800, 16, 8))), plays);
    // 0 is written as it is, because fmt derives only the fields left at -1.
    add("block align 0", riff(fmt(with([](Format &f) { f.blockAlign = 0; })) + data), plays);
    add("byte rate 0", riff(fmt(with([](Format &f) { f.byteRate = 0; })) + data), plays);
    add("1000 Hz", riff(fmt(with([](Format &f) { f.rate = 1000; })) + chunk("data", tone(1000, 16, 1, 1000))),
        plays);
    add("384 kHz", riff(fmt(with([](Format &f) { f.rate = 384000; })) + chunk("data", tone(38400, 16, 1, 384000))),
        plays);
    add("RIFF size past the end", riff(fmt({}) + data, 0xFFFFFFFFLL), plays);
    add("bytes after the sound", plain() + "tail", plays);
    // The second format declares 1 Hz, a rate that fails on its own further down, so this file
    // plays only if the first format is the one read.
    add("a second format part, unread", riff(fmt({}) + fmt(with([](Format &f) { f.rate = 1; })) + data), plays);
    // The LIST part is exactly 16384 bytes with its 8-byte header; one byte more is listed further
    // down as a layout the player cannot read.
    add("16 KB part before the sound", riff(fmt({}) + chunk("LIST", QByteArray(16384 - 8, 'x')) + data), plays);

    add("empty file", QByteArray(""), notWave);
    // 12 bytes whose size of 4 covers only "WAVE".
    add("RIFF header alone", QByteArray("RIFF\x04\0\0\0WAVE", 12), notWave);
    add("RIFF with no format", riff(data), notWave);
    add("MP3", QByteArray("ID3\x04\0\0\0\0\0\0\xff\xfb\x90\x64", 14), notWave);
    add("text", QByteArray("Remember the milk\r\n"), notWave);
    // mid(8, 14) drops the part header and the final two bytes (the bit count), which leaves a
    // body of 14 bytes.
    add("format part of 14 bytes", riff(chunk("fmt ", fmt({}).mid(8, 14)) + data), notWave);
    // Here the part past the end comes before the format, so no format is found; the same fault
    // after the format counts as cut short.
    add("part before the format past the end", riff(chunk("LIST", "x", 0xFFFFFFFFLL) + fmt({}) + data), notWave);
    // The pad byte 'p' follows the odd body "abc" as RIFF requires; a reader that skips no pad
    // starts one byte early.
    add("odd part, read unpadded as the player does", riff(chunk("LIST", "abc") + 'p' + fmt({}) + data), notWave);

    add("format, no sound part", riff(fmt({})), noSound);
    add("empty sound part", riff(fmt({}) + chunk("data", QByteArray())), noSound);

    // The data part declares 32000 bytes but holds 16000 (8000 samples of 16 bits).
    add("sound declared longer than the file", riff(fmt({}) + chunk("data", tone(8000), 32000)), cut);
    add("header with no sound", riff(fmt({}) + chunk("data", QByteArray(), 16000)), cut);
    add("sound part of 0xFFFFFFFF bytes", riff(fmt({}) + chunk("data", tone(8000), 0xFFFFFFFFLL)), cut);
    // mid(8) keeps the whole 16-byte body, now under a declared size of 0xFFFFFFFF.
    add("format part of 0xFFFFFFFF bytes", riff(chunk("fmt ", fmt({}).mid(8), 0xFFFFFFFFLL) + data), cut);
    add("part after the format past the end", riff(fmt({}) + chunk("LIST", "x", 0xFFFFFFF0LL) + data), cut);

    // Only the header's rate changes, while the data stays the 8000 Hz tone. 1000 Hz and 384000 Hz
    // play above, so 999 and 384001 lie just outside that range.
    for (quint32 r : {0u, 1u, 2u, 8u, 49u, 999u, 384001u, 0xFFFFFFFFu})
        add(QStringLiteral("%1 Hz").arg(r), riff(fmt(with([r](Format &f) { f.rate = r; })) + data),
            QStringLiteral("its sample rate of %1 Hz").arg(r));
    // The data is always tone(720, 16, 9), 12960 bytes, whatever channel count the header claims;
    // 8 channels play above.
    for (quint16 c : {quint16(0), quint16(9), quint16(1000), quint16(65535)})
        add(QStringLiteral("%1 channels").arg(c),
            riff(fmt(with([c](Format &f) { f.channels = c; })) + chunk("data", tone(720, 16, 9))),
            QStringLiteral("its number of channels (%1)").arg(c));
    // blockAlign is held at 2 so that only the bit count is odd; otherwise 4 bits would give an
    // align of 0.
    for (quint16 b : {quint16(0), quint16(4), quint16(12), quint16(64)})
        add(QStringLiteral("%1 bits").arg(b), riff(fmt(with([b](Format &f) {
                                                  f.bits = b;
                                                  f.blockAlign = 2;
                                              }))
                                              + data),
            kind);
    // Tag 3 marks the 32-bit samples as floating point, while the data holds the integer tone.
    add("float", riff(fmt(with([](Format &f) {
                          f.tag = 3;
                          f.bits = 32;
                      }))
                      + chunk("data", tone(800, 32))),
        kind);
    // The extra bytes hold a size of 22, 16 valid bits, a channel mask of 4, then a 16-byte
    // sub-format id.
    add("extensible PCM", riff(fmt(with([](Format &f) { f.tag = 0xFFFE; }),
                                   u16(22) + u16(16) + u32(4) + u16(1) + QByteArray::fromHex("000000001000800000aa00389b71"))
                               + data),
        kind);
    // With 4 bits, fmt derives a block align of 1 * (4 / 8) = 0.
    add("ADPCM", riff(fmt(with([](Format &f) {
                          f.tag = 2;
                          f.bits = 4;
                      }))
                      + data),
        kind);
    add("format tag 0", riff(fmt(with([](Format &f) { f.tag = 0; })) + data), kind);
    // Only the id changes; the sizes and samples stay little-endian.
    QByteArray rifx = plain();
    rifx.replace(0, 4, "RIFX");
    add("big-endian RIFX", rifx, kind);

    // 1601 bytes of data; the outer 'p' pads the odd part, so only the samples end part-way
    // through.
    add("odd byte after 16-bit samples", riff(fmt({}) + chunk("data", tone(800) + 'x') + 'p'), partSample);
    add("half a stereo frame",
        riff(fmt(with([](Format &f) { f.channels = 2; })) + chunk("data", tone(800, 16, 2).chopped(2))), partSample);
    add("24-bit cut inside a sample",
        riff(fmt(with([](Format &f) { f.bits = 24; })) + chunk("data", tone(800, 24).chopped(1)) + 'p'), partSample);

    // The part is 16385 bytes with its header, one byte more than the case that plays.
    add("over 16 KB part before the sound", riff(fmt({}) + chunk("LIST", QByteArray(16384 - 7, 'x')) + data), layout);
    QByteArray tiny;
    // 100000 JUNK headers of 8 bytes each, 800000 bytes in all before the format.
    for (int i = 0; i < 100000; ++i)
        tiny += chunk("JUNK", QByteArray());
    add("a hundred thousand empty parts", riff(tiny + fmt({}) + data), layout);

    // 16000 zero bytes: one second of 16-bit samples at zero.
    add("silence", riff(fmt({}) + chunk("data", QByteArray(16000, '\0'))), silent);
    // tone(2) is 4 bytes; mid(2) keeps only the second sample.
    add("one sample", riff(fmt({}) + chunk("data", tone(2).mid(2))), silent);
    QByteArray level, faint;
    // level holds 800 samples all at 12000, a level that never moves; faint alternates between +60
    // and -60.
    for (int i = 0; i < 800; ++i) {
        level += u16(12000);
        faint += u16(quint16(qint16(i % 2 ? 60 : -60)));
    }
    add("a constant level", riff(fmt({}) + chunk("data", level)), silent);
    add("next to silence", riff(fmt({}) + chunk("data", faint)), silent);
    // 128 is the midpoint of unsigned 8-bit samples, the value tone centres its 8-bit case on.
    add("8-bit silence", riff(fmt(with([](Format &f) { f.bits = 8; })) + chunk("data", QByteArray(800, char(128)))),
        silent);
    return out;
}

} // namespace wave
