// The real player behind platform::MediaSound. A plain C interface, so the
// program and this module share no Qt types across the boundary. What it is
// given has passed platform::checkWave; it still watches the player, so
// that a sound that stops by itself or never starts is reported as failed
// rather than left silent.
#include <QAudioDevice>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMediaDevices>
#include <QObject>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/mainloop.h>

#include <cstring>

namespace {
// Longest a sound may take to load before it counts as failed.
constexpr int kLoadMs = 10000;
// Longest the sound server is waited for when asked why it has no device.
constexpr int kServerMs = 3000;

struct Backend {
    // A new player for each sound: Qt's, stopped and started again on the
    // same sound, was seen to stay silent from the fifth time on.
    QSoundEffect *effect = nullptr;
    QTimer loading;
    bool playing = false;
    bool looping = false;
    void (*onEnd)(void *, int) = nullptr; // second argument: 1 when it failed
    void *context = nullptr;

    void drop()
    {
        loading.stop();
        if (!effect)
            return;
        effect->disconnect();
        effect->stop();
        effect->deleteLater(); // may be in one of its own signals
        effect = nullptr;
    }
    void end(bool failed)
    {
        if (!playing)
            return;
        playing = false;
        loading.stop();
        if (failed)
            drop();
        onEnd(context, failed ? 1 : 0);
    }
    void start(const QUrl &url, bool loop)
    {
        drop();
        playing = true;
        looping = loop;
        effect = new QSoundEffect;
        QSoundEffect *e = effect;
        // A looping sound ends only when it is stopped: ending by itself, the
        // player gave up on it (the sound server refused it).
        QObject::connect(e, &QSoundEffect::playingChanged, e, [this, e] {
            if (e == effect && !e->isPlaying() && playing)
                end(looping);
        });
        QObject::connect(e, &QSoundEffect::statusChanged, e, [this, e] {
            if (e != effect)
                return;
            if (e->status() == QSoundEffect::Ready)
                loading.stop();
            else if (e->status() == QSoundEffect::Error)
                end(true);
        });
        loading.start(kLoadMs);
        e->setSource(url);
        e->setLoopCount(loop ? QSoundEffect::Infinite : 1);
        e->play();
    }
};

// Why the sound server cannot be reached, in its own words; empty when it
// answers. Asked with a bounded wait, so a hung server cannot hold the
// program.
QString soundServerProblem()
{
    pa_mainloop *loop = pa_mainloop_new();
    if (!loop)
        return QStringLiteral("the sound server's client could not start");
    pa_context *ctx = pa_context_new(pa_mainloop_get_api(loop), "Malvorin");
    QString why;
    if (!ctx) {
        why = QStringLiteral("the sound server's client could not start");
    } else if (pa_context_connect(ctx, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        why = QString::fromUtf8(pa_strerror(pa_context_errno(ctx)));
    } else {
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            const pa_context_state_t state = pa_context_get_state(ctx);
            if (state == PA_CONTEXT_READY)
                break;
            if (!PA_CONTEXT_IS_GOOD(state)) {
                why = QString::fromUtf8(pa_strerror(pa_context_errno(ctx)));
                break;
            }
            const qint64 left = kServerMs - waited.elapsed();
            if (left <= 0) {
                why = QStringLiteral("the sound server did not answer");
                break;
            }
            if (pa_mainloop_prepare(loop, int(left) * 1000) < 0 || pa_mainloop_poll(loop) < 0
                || pa_mainloop_dispatch(loop) < 0) {
                why = QStringLiteral("the sound server could not be asked");
                break;
            }
        }
        pa_context_disconnect(ctx);
    }
    if (ctx)
        pa_context_unref(ctx);
    pa_mainloop_free(loop);
    return why;
}

void copyOut(const QString &text, char *to, int size)
{
    if (!to || size <= 0)
        return;
    const QByteArray bytes = text.toUtf8();
    const int n = qMin(int(bytes.size()), size - 1);
    std::memcpy(to, bytes.constData(), size_t(n));
    to[n] = '\0';
}
} // namespace

extern "C" {

Q_DECL_EXPORT void *malvorin_sound_create(void (*onEnd)(void *, int), void *context)
{
    auto *b = new Backend;
    b->onEnd = onEnd;
    b->context = context;
    b->loading.setSingleShot(true);
    QObject::connect(&b->loading, &QTimer::timeout, [b] {
        if (b->effect && b->effect->status() != QSoundEffect::Ready)
            b->end(true);
    });
    return b;
}

// 0 when there is an audio output to play on; else 1, with why not (UTF-8,
// cut to fit `size` bytes with its end).
Q_DECL_EXPORT int malvorin_sound_no_output(char *why, int size)
{
    if (!QMediaDevices::audioOutputs().isEmpty())
        return 0;
    QString reason = soundServerProblem();
    if (reason.isEmpty())
        reason = QStringLiteral("the sound server offers no output");
    copyOut(reason, why, size);
    return 1;
}

// 0 when it cannot play here (no audio output).
Q_DECL_EXPORT int malvorin_sound_play(void *handle, const char *utf8Path, int loop)
{
    auto *b = static_cast<Backend *>(handle);
    if (QMediaDevices::audioOutputs().isEmpty())
        return 0;
    b->start(QUrl::fromLocalFile(QFileInfo(QString::fromUtf8(utf8Path)).absoluteFilePath()), loop != 0);
    return 1;
}

Q_DECL_EXPORT void malvorin_sound_stop(void *handle)
{
    auto *b = static_cast<Backend *>(handle);
    b->playing = false;
    b->drop();
}

} // extern "C"
