#include "platform/WaveCheck.h"

#include <QFile>
#include <QtEndian>

#include <cstring>

namespace platform {
namespace {

QString readError(const QIODevice *in)
{
    return QStringLiteral("the file could not be read: %1").arg(in->errorString());
}
QString notWave() { return QStringLiteral("it is not a WAVE sound"); }
QString otherKind() { return QStringLiteral("its kind of WAVE sound cannot be played here"); }
QString noSound() { return QStringLiteral("it holds no sound"); }
QString cutShort() { return QStringLiteral("it is cut short: it declares more than the file holds"); }
QString layout() { return QStringLiteral("its parts are laid out in a way the player cannot read"); }

// Reads exactly `n` bytes at `pos`: n, fewer at the end of the input, or -1
// on a read error.
qint64 readAt(QIODevice *in, qint64 pos, char *to, qint64 n)
{
    if (in->pos() != pos && !in->seek(pos))
        return -1;
    qint64 got = 0;
    while (got < n) {
        const qint64 r = in->read(to + got, n - got);
        if (r < 0)
            return -1;
        if (r == 0)
            break;
        got += r;
    }
    return got;
}

// A sample as the player hands it to the sound server, on a 16-bit scale.
// 24-bit samples lose their lowest byte on the way (the player keeps 16).
int heard(const uchar *p, int bits)
{
    switch (bits) {
    case 8:
        return (int(p[0]) - 128) * 256;
    case 16:
        return qFromLittleEndian<qint16>(p);
    case 24:
        return qint16(quint16(p[1]) | quint16(p[2]) << 8);
    default:
        return qFromLittleEndian<qint32>(p) >> 16;
    }
}

// Whether the samples rise and fall by at least 1/512 of the full range
// somewhere (about 54 dB below the loudest): a constant or next to silent
// sound, looped, is heard as nothing. Stops at the first such place, so a
// real sound is decided within its first block. `why` gets a read error.
bool audible(QIODevice *in, const WaveSound &w, QString *why)
{
    const int bytes = w.bitsPerSample / 8;
    const qint64 block = (65536 / bytes) * bytes;
    QByteArray buf(int(block), Qt::Uninitialized);
    int low = 1 << 20, high = -(1 << 20);
    for (qint64 done = 0; done < w.dataBytes;) {
        const qint64 want = qMin(block, w.dataBytes - done);
        const qint64 got = readAt(in, w.dataOffset + done, buf.data(), want);
        if (got < 0) {
            *why = readError(in);
            return false;
        }
        if (got < want) {
            *why = cutShort(); // shrank since its size was taken
            return false;
        }
        const auto *p = reinterpret_cast<const uchar *>(buf.constData());
        for (qint64 i = 0; i + bytes <= got; i += bytes) {
            const int v = heard(p + i, w.bitsPerSample);
            low = qMin(low, v);
            high = qMax(high, v);
            if (high - low >= 128)
                return true;
        }
        done += got;
    }
    *why = QStringLiteral("it is silent");
    return false;
}

// Reads the format part (`body`: its first 16 bytes). Empty when the player
// and the sound server take it.
QString readFormat(const char *body, WaveSound *w)
{
    const quint16 tag = qFromLittleEndian<quint16>(body);
    w->channels = qFromLittleEndian<quint16>(body + 2);
    const quint32 rate = qFromLittleEndian<quint32>(body + 4);
    w->bitsPerSample = qFromLittleEndian<quint16>(body + 14);
    // Plain PCM only: the player refuses float and extensible sounds.
    const int bits = w->bitsPerSample;
    if (tag != 1 || (bits != 8 && bits != 16 && bits != 24 && bits != 32))
        return otherKind();
    if (w->channels < 1 || w->channels > WaveLimits::kMaxChannels)
        return QStringLiteral("its number of channels (%1) cannot be played here: 1 to %2 can")
            .arg(w->channels)
            .arg(WaveLimits::kMaxChannels);
    if (rate < quint32(WaveLimits::kMinRate) || rate > quint32(WaveLimits::kMaxRate))
        return QStringLiteral("its sample rate of %1 Hz cannot be played here: %2 to %3 Hz can")
            .arg(rate)
            .arg(WaveLimits::kMinRate)
            .arg(WaveLimits::kMaxRate);
    w->sampleRate = int(rate);
    return QString();
}

} // namespace

qint64 WaveSound::durationMs() const
{
    if (!playable() || sampleRate <= 0 || channels <= 0 || bitsPerSample < 8)
        return 0;
    const qint64 frames = dataBytes / (qint64(channels) * (bitsPerSample / 8));
    return frames * 1000 / sampleRate;
}

WaveSound checkWave(QIODevice *in)
{
    WaveSound w;
    const auto refuse = [&w](const QString &why) {
        w = WaveSound();
        w.why = why;
        return w;
    };
    char head[12];
    const qint64 got = readAt(in, 0, head, 12);
    if (got < 0)
        return refuse(readError(in));
    if (got < 12 || std::memcmp(head + 8, "WAVE", 4) != 0)
        return refuse(notWave());
    if (std::memcmp(head, "RIFX", 4) == 0) // big-endian: the player misreads its rate
        return refuse(otherKind());
    if (std::memcmp(head, "RIFF", 4) != 0)
        return refuse(notWave());

    const qint64 size = in->size();
    bool format = false;
    // The parts as the player walks them: the first format part, every part
    // before it skipped (a sound part too), then the first sound part after
    // it. The player steps over a part by its size alone, without the pad
    // byte of an odd size, and so does this walk.
    qint64 pos = 12;
    for (int chunks = 0;; ++chunks) {
        if (chunks == WaveLimits::kMaxChunks)
            return refuse(layout());
        char header[8];
        const qint64 n = pos + 8 <= size ? readAt(in, pos, header, 8) : 0;
        if (n < 0)
            return refuse(readError(in));
        if (n < 8)
            return refuse(format ? noSound() : notWave());
        const qint64 chunkSize = qFromLittleEndian<quint32>(header + 4);
        const qint64 next = pos + 8 + chunkSize;
        if (!format && std::memcmp(header, "fmt ", 4) == 0) {
            if (chunkSize < 16)
                return refuse(notWave());
            if (next > size)
                return refuse(cutShort());
            if (chunkSize - 16 > WaveLimits::kMaxSkip)
                return refuse(layout());
            char body[16];
            const qint64 b = readAt(in, pos + 8, body, 16);
            if (b < 0)
                return refuse(readError(in));
            if (b < 16)
                return refuse(cutShort());
            const QString why = readFormat(body, &w);
            if (!why.isEmpty())
                return refuse(why);
            format = true;
        } else if (format && std::memcmp(header, "data", 4) == 0) {
            if (chunkSize == 0)
                return refuse(noSound());
            if (next > size)
                return refuse(cutShort());
            if (chunkSize > WaveLimits::kMaxDataBytes)
                return refuse(QStringLiteral("it is too large to be played: over %1 MB of sound")
                                  .arg(WaveLimits::kMaxDataBytes / (1024 * 1024)));
            if (chunkSize % (qint64(w.channels) * (w.bitsPerSample / 8)) != 0)
                return refuse(QStringLiteral("its sound ends part-way through a sample"));
            w.dataOffset = pos + 8;
            w.dataBytes = chunkSize;
            QString why;
            if (!audible(in, w, &why))
                return refuse(why);
            return w;
        } else {
            if (next > size)
                return refuse(format ? cutShort() : notWave());
            if (8 + chunkSize > WaveLimits::kMaxSkip)
                return refuse(layout());
        }
        pos = next;
    }
}

WaveSound checkWaveFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        WaveSound w;
        w.why = readError(&f);
        return w;
    }
    return checkWave(&f);
}

} // namespace platform
