#pragma once
#include <QHash>
#include <QObject>
#include <QString>

namespace platform {

// Plays a WAVE file and says when it has ended. A file that is missing or
// cannot play gives the system beep instead, and still reports its end, so a
// caller waiting for the end is never left waiting; it says why first
// (failed), so a caller can play another. No audio device is no fault of
// the file: that beeps and ends without failed. A caller that tells the user
// what played asks first (whyNotPlayable, whyNoOutput), so that it never
// says a sound played that could not be heard.
class Sound : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Starts playing; a sound already playing is stopped first.
    virtual void play(const QString &path, bool loop = false) = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
    // Why this file would not play, in words for the user ("the file was not
    // found", "it holds no sound", ...); empty when it plays audibly. Takes
    // bounded time on any file.
    virtual QString whyNotPlayable(const QString &path) const = 0;
    // Why nothing can be heard on this machine, with the system's reason
    // ("no sound device could be opened (Connection refused)"); empty when
    // there is a device to play on.
    virtual QString whyNoOutput() = 0;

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
    QString whyNotPlayable(const QString &path) const override;
    QString whyNoOutput() override;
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
    // What whyNotPlayable says of a file (others play), and whyNoOutput.
    QHash<QString, QString> unplayable;
    QString noOutput;
    void play(const QString &path, bool loop) override { played << path; playing = true; looping = loop; }
    void stop() override { ++stops; playing = false; }
    bool isPlaying() const override { return playing; }
    QString whyNotPlayable(const QString &path) const override { return unplayable.value(path); }
    QString whyNoOutput() override { return noOutput; }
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
