#include "platform/Sound.h"
#include "platform/WaveCheck.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QTimer>

namespace platform {
namespace {
Sound *g_current = nullptr;
MediaSound *g_real = nullptr;

// The player module, loaded on first use (see src/sound).
struct BackendApi {
    bool tried = false;
    QString loadError; // why no module could be loaded
    void *(*create)(void (*)(void *, int), void *) = nullptr;
    int (*noOutput)(char *, int) = nullptr;
    int (*play)(void *, const char *, int) = nullptr;
    void (*stop)(void *) = nullptr;
};
// The places are tried in order: the environment variable, beside the program, ../lib/malvorin,
// then the build-time folder. The tried flag means a failed search is kept and never repeated.
// loadError keeps the first load error, unless a module that loads but lacks a function replaces
// it.
BackendApi &api()
{
    static BackendApi a;
    if (a.tried)
        return a;
    a.tried = true;
    QStringList places;
    const QString env = qEnvironmentVariable("MALVORIN_SOUND_MODULE");
    if (!env.isEmpty())
        places << env;
    const QString app = QCoreApplication::applicationDirPath();
    places << app + QStringLiteral("/libmalvorin_sound") << app + QStringLiteral("/../lib/malvorin/libmalvorin_sound")
           << QStringLiteral(MALVORIN_SOUND_MODULE_DIR "/libmalvorin_sound");
    for (const QString &p : places) {
        QLibrary lib(p);
        if (!lib.load()) {
            if (a.loadError.isEmpty())
                a.loadError = lib.errorString();
            continue;
        }
        a.create = reinterpret_cast<decltype(a.create)>(lib.resolve("malvorin_sound_create"));
        a.noOutput = reinterpret_cast<decltype(a.noOutput)>(lib.resolve("malvorin_sound_no_output"));
        a.play = reinterpret_cast<decltype(a.play)>(lib.resolve("malvorin_sound_play"));
        a.stop = reinterpret_cast<decltype(a.stop)>(lib.resolve("malvorin_sound_stop"));
        if (a.create && a.noOutput && a.play && a.stop)
            break;
        // A module missing any of the four functions leaves create null, which is the only field
        // loadBackend checks.
        a.create = nullptr;
        a.loadError = QStringLiteral("%1 is not the program's sound player").arg(p);
    }
    return a;
}
} // namespace

Sound &Sound::current()
{
    if (g_current)
        return *g_current;
    // Parented to the application object, so it lives until the application goes.
    if (!g_real)
        g_real = new MediaSound(qApp);
    return *g_real;
}

void Sound::install(Sound *sound) { g_current = sound; }

MediaSound::MediaSound(QObject *parent) : Sound(parent) {}
MediaSound::~MediaSound() = default;

bool MediaSound::loadBackend()
{
    // When no module could be loaded, create stays null, so this returns false on every call
    // without searching again.
    if (!m_backend && api().create)
        m_backend = api().create(&MediaSound::backendEnded, this);
    return m_backend != nullptr;
}

void MediaSound::backendEnded(void *self, int failed)
{
    auto *s = static_cast<MediaSound *>(self);
    // An end after stop() has cleared m_playing is dropped, so a stopped sound never emits
    // finished.
    if (!s->m_playing)
        return;
    s->m_playing = false;
    if (failed)
        s->beepAndFinish(QStringLiteral("the sound player stopped with an error"));
    else
        emit s->finished();
}

void MediaSound::play(const QString &path, bool loop)
{
    // stop() advances the serial first, so ends queued for the previous sound are not reported for
    // this one.
    stop();
    m_path = path;
    // No file, no player, or nothing to play it on: beep, and still report
    // the end, so whoever waits for it is never left waiting.
    const QString why = whyNotPlayable(path);
    if (!why.isEmpty()) {
        beepAndFinish(why);
        return;
    }
    if (!loadBackend()) {
        beepAndFinish();
        return;
    }
    // Set before the module starts, so an end it reports at once is not dropped as belonging to a
    // stopped sound.
    m_playing = true;
    if (!api().play(m_backend, path.toUtf8().constData(), loop ? 1 : 0)) {
        m_playing = false;
        beepAndFinish();
    }
}

QString MediaSound::whyNotPlayable(const QString &path) const
{
    if (!QFileInfo(path).isFile())
        return QStringLiteral("the file was not found");
    return checkWaveFile(path).why;
}

QString MediaSound::whyNoOutput()
{
    if (!loadBackend())
        return QStringLiteral("no sound device could be opened (the sound player could not be loaded: %1)")
            .arg(api().loadError);
    char why[512] = {};
    // A zero return means there is a device to play on; otherwise `why` holds the module's reason.
    if (!api().noOutput(why, int(sizeof why)))
        return QString();
    return QStringLiteral("no sound device could be opened (%1)").arg(QString::fromUtf8(why));
}

void MediaSound::beepAndFinish(const QString &why)
{
    QApplication::beep();
    // Report the end from the event loop, as a real sound would; not when
    // another sound has been started meanwhile.
    const quint64 serial = m_serial;
    const QString path = m_path;
    // The serial is captured now. For example, serial 5 is queued, then play() calls stop() and
    // the serial becomes 6: the lambda sees 5 != 6 and reports nothing.
    QTimer::singleShot(0, this, [this, serial, path, why] {
        if (serial != m_serial)
            return;
        if (!why.isEmpty())
            emit failed(path, why);
        // Checked again because a slot on failed may start another sound, which moves the serial
        // on; finished then belongs to that new play, not this one.
        if (serial == m_serial)
            emit finished();
    });
}

void MediaSound::stop()
{
    ++m_serial; // what was queued for the stopped sound is not reported
    m_playing = false;
    if (m_backend)
        api().stop(m_backend);
}

bool MediaSound::isPlaying() const { return m_playing; }

} // namespace platform
