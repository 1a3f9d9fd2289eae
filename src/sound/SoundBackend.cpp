// The real player behind platform::MediaSound. A plain C interface, so the
// program and this module share no Qt types across the boundary.
#include <QFileInfo>
#include <QObject>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace {
struct Backend {
    QSoundEffect effect;
    bool playing = false;
    void (*onEnd)(void *, int) = nullptr; // second argument: 1 when it failed
    void *context = nullptr;
};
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
