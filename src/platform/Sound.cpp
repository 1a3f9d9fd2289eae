#include "platform/Sound.h"

#include <QApplication>
#include <QFileInfo>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

namespace platform {
namespace {
Sound *g_current = nullptr;
MediaSound *g_real = nullptr;
}

Sound &Sound::current()
{
    if (g_current)
        return *g_current;
    if (!g_real)
        g_real = new MediaSound(qApp);
    return *g_real;
}

void Sound::install(Sound *sound) { g_current = sound; }

MediaSound::MediaSound(QObject *parent) : Sound(parent) {}
MediaSound::~MediaSound() = default;

void MediaSound::play(const QString &path, bool loop)
{
    stop();
    m_loop = loop;
    // No file, or nothing to play it on: the sound would never report its
    // end, and whoever waits for it would wait for ever.
    if (!QFileInfo(path).isFile() || QMediaDevices::audioOutputs().isEmpty()) {
        beepAndFinish();
        return;
    }
    if (!m_effect) {
        m_effect = new QSoundEffect(this);
        connect(m_effect, &QSoundEffect::playingChanged, this, [this] {
            if (!m_effect->isPlaying() && m_playing) {
                m_playing = false;
                emit finished();
            }
        });
        connect(m_effect, &QSoundEffect::statusChanged, this, [this] {
            if (m_effect->status() == QSoundEffect::Error && m_playing) {
                m_playing = false;
                beepAndFinish();
            }
        });
    }
    m_playing = true;
    m_effect->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    m_effect->setLoopCount(loop ? QSoundEffect::Infinite : 1);
    m_effect->play();
}

void MediaSound::beepAndFinish()
{
    QApplication::beep();
    // Report the end from the event loop, as a real sound would.
    QTimer::singleShot(0, this, [this] { emit finished(); });
}

void MediaSound::stop()
{
    const bool was = m_playing;
    m_playing = false;
    if (m_effect)
        m_effect->stop();
    Q_UNUSED(was);
}

bool MediaSound::isPlaying() const { return m_playing; }

} // namespace platform
