#pragma once
#include <QObject>
#include <QString>

namespace platform {

// Plays a WAVE file and says when it has ended. A file that is missing or
// cannot play gives the system beep instead, and still reports its end, so a
// caller waiting for the end is never left waiting; it says why first
// (failed), so a caller can play another. No audio device is no fault of
// the file: that beeps and ends without failed.
class Sound : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Starts playing; a sound already playing is stopped first.
    virtual void play(const QString &path, bool loop = false) = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;

    static Sound &current();
    static void install(Sound *sound); // no ownership; nullptr restores the real player

signals:
    // The file itself could not be played (missing, unreadable, not a sound
    // the player decodes): `why` says so in words for the user, e.g. "it is
    // not a WAVE sound". Comes before finished, from the event loop.
    void failed(const QString &path, const QString &why);
    void finished();
};

class MediaSound : public Sound {
    Q_OBJECT
public:
    explicit MediaSound(QObject *parent = nullptr);
    ~MediaSound() override;
    void play(const QString &path, bool loop) override;
    void stop() override;
    bool isPlaying() const override;
private:
    void beepAndFinish(const QString &why = QString());
    bool loadBackend();
    static void backendEnded(void *self, int failed);
    void *m_backend = nullptr;
    bool m_playing = false;
    QString m_path;
    // Counts the plays: an end reported from the event loop belongs to the
    // play that was current when it was queued, never to a later one.
    quint64 m_serial = 0;
};

// For tests: records what was asked; finish() ends the current sound.
class FakeSound : public Sound {
    Q_OBJECT
public:
    QStringList played;
    bool playing = false;
    bool looping = false;
    int stops = 0;
    void play(const QString &path, bool loop) override { played << path; playing = true; looping = loop; }
    void stop() override { ++stops; playing = false; }
    bool isPlaying() const override { return playing; }
    void finish() { playing = false; emit finished(); }
    // The current file could not be played.
    void fail(const QString &why)
    {
        playing = false;
        emit failed(played.value(played.size() - 1), why);
        emit finished();
    }
};

} // namespace platform
