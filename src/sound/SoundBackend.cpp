// The real player behind platform::MediaSound. A plain C interface, so the
// program and this module share no Qt types across the boundary.
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <QtEndian>

#include <cstring>

namespace {
struct Backend {
    QSoundEffect effect;
    bool playing = false;
    void (*onEnd)(void *, int) = nullptr; // second argument: 1 when it failed
    void *context = nullptr;
};

// What the player (QSoundEffect) can decode: a RIFF WAVE file with PCM of
// 8, 16 or 32 bits or 32-bit float samples, and a data chunk. Checked
// before playing, so a file it cannot play is known at once, also where
// there is no audio device to try it on. Empty when it can play it, else
// why not.
QString whyNotPlayable(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("the file could not be read: %1").arg(f.errorString());
    const QByteArray head = f.read(12);
    if (head.size() < 12 && f.error() != QFileDevice::NoError)
        return QStringLiteral("the file could not be read: %1").arg(f.errorString());
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE")
        return QStringLiteral("it is not a WAVE sound");
    bool format = false;
    // A file of chunks: the format first, then the samples. Bounded by the
    // file's size, each step moves on.
    for (;;) {
        const QByteArray chunk = f.read(8);
        if (chunk.size() < 8) {
            if (f.error() != QFileDevice::NoError)
                return QStringLiteral("the file could not be read: %1").arg(f.errorString());
            return format ? QStringLiteral("it holds no sound") : QStringLiteral("it is not a WAVE sound");
        }
        const quint32 size = qFromLittleEndian<quint32>(chunk.constData() + 4);
        const QByteArray id = chunk.left(4);
        if (id == "fmt ") {
            const QByteArray fmt = f.read(qMin<quint32>(size, 40));
            if (fmt.size() < 16)
                return QStringLiteral("it is not a WAVE sound");
            quint16 tag = qFromLittleEndian<quint16>(fmt.constData());
            const quint16 channels = qFromLittleEndian<quint16>(fmt.constData() + 2);
            const quint32 rate = qFromLittleEndian<quint32>(fmt.constData() + 4);
            const quint16 bits = qFromLittleEndian<quint16>(fmt.constData() + 14);
            if (tag == 0xFFFE && fmt.size() >= 26) // extensible: the real tag in the subformat
                tag = qFromLittleEndian<quint16>(fmt.constData() + 24);
            const bool pcm = tag == 1 && (bits == 8 || bits == 16 || bits == 32);
            const bool flt = tag == 3 && bits == 32;
            if ((!pcm && !flt) || channels == 0 || rate == 0)
                return QStringLiteral("its kind of WAVE sound cannot be played here");
            format = true;
            if (!f.seek(f.pos() - fmt.size()))
                return QStringLiteral("the file could not be read: %1").arg(f.errorString());
        } else if (id == "data") {
            return format ? QString() : QStringLiteral("it is not a WAVE sound");
        }
        const qint64 next = f.pos() + qint64(size) + qint64(size & 1);
        if (next > f.size() || !f.seek(next))
            return format ? QStringLiteral("it holds no sound") : QStringLiteral("it is not a WAVE sound");
    }
}
} // namespace

extern "C" {

Q_DECL_EXPORT void *malvorin_sound_create(void (*onEnd)(void *, int), void *context)
{
    auto *b = new Backend;
    b->onEnd = onEnd;
    b->context = context;
    QObject::connect(&b->effect, &QSoundEffect::playingChanged, [b] {
        if (!b->effect.isPlaying() && b->playing) {
            b->playing = false;
            b->onEnd(b->context, 0);
        }
    });
    QObject::connect(&b->effect, &QSoundEffect::statusChanged, [b] {
        if (b->effect.status() == QSoundEffect::Error && b->playing) {
            b->playing = false;
            b->onEnd(b->context, 1);
        }
    });
    return b;
}

// Whether the file can be played: 1, or 0 with the reason (UTF-8, cut to
// fit `size` bytes with its end).
Q_DECL_EXPORT int malvorin_sound_check(const char *utf8Path, char *why, int size)
{
    const QByteArray reason = whyNotPlayable(QString::fromUtf8(utf8Path)).toUtf8();
    if (reason.isEmpty())
        return 1;
    if (why && size > 0) {
        const int n = qMin(int(reason.size()), size - 1);
        std::memcpy(why, reason.constData(), size_t(n));
        why[n] = '\0';
    }
    return 0;
}

// 0 when it cannot play here (no audio output).
Q_DECL_EXPORT int malvorin_sound_play(void *handle, const char *utf8Path, int loop)
{
    auto *b = static_cast<Backend *>(handle);
    if (QMediaDevices::audioOutputs().isEmpty())
        return 0;
    b->playing = true;
    b->effect.setSource(QUrl::fromLocalFile(QFileInfo(QString::fromUtf8(utf8Path)).absoluteFilePath()));
    b->effect.setLoopCount(loop ? QSoundEffect::Infinite : 1);
    b->effect.play();
    return 1;
}

Q_DECL_EXPORT void malvorin_sound_stop(void *handle)
{
    auto *b = static_cast<Backend *>(handle);
    b->playing = false;
    b->effect.stop();
}

} // extern "C"
