#pragma once
#include <QObject>
#include <QString>

namespace platform {

// Plays a WAVE file and says when it has ended. A file that is missing or
// cannot play gives the system beep instead, and still reports its end, so a
// caller waiting for the end is never left waiting.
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
    void beepAndFinish();
    bool loadBackend();
    static void backendEnded(void *self, int failed);
    void *m_backend = nullptr;
    bool m_playing = false;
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
};

} // namespace platform
