#pragma once
#include <QString>

class QIODevice;

namespace platform {

// What the check found in a WAVE file: the sound's shape, or why the
// program's player would not play it audibly. The player (Qt's sound
// effect on the sound server) reads a file its own way: it waits for ever
// on a part it cannot pass, loops for ever on an empty sound and divides by
// zero at a few hertz. So the check lets through only what it reads
// exactly as the player does and what the sound server takes, and that
// holds something to hear.
struct WaveSound {
    QString why; // empty when it plays; else in words for the user
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    qint64 dataOffset = 0; // where the samples start in the file
    qint64 dataBytes = 0;
    bool playable() const { return why.isEmpty(); }
    // How long one playing lasts; 0 when not playable.
    qint64 durationMs() const;
};

// The limits of what plays: the sound server takes 1 to 8 channels in
// the player's layouts and rates up to 384 kHz, and below a kilohertz the
// player's timing divides by zero or nothing can be heard. Sounds are read
// whole into memory, so their size is bounded too.
struct WaveLimits {
    static constexpr int kMinRate = 1000;
    static constexpr int kMaxRate = 384000;
    static constexpr int kMaxChannels = 8;
    static constexpr qint64 kMaxDataBytes = 256LL * 1024 * 1024;
    // A part the player skips before the sound: it passes at most this many
    // bytes at once and then waits for ever for more.
    static constexpr qint64 kMaxSkip = 16384;
    // Parts looked at before the sound, so that any file takes bounded time.
    static constexpr int kMaxChunks = 1000;
};

// Reads `in` (open for reading, at any position) from its start. Bounded
// time and memory on any input: every read moves on, chunk sizes are taken
// as 64-bit sums, the samples are read in blocks until something audible.
WaveSound checkWave(QIODevice *in);
// The same for a file on disk; a file that cannot be opened or read says so.
WaveSound checkWaveFile(const QString &path);

} // namespace platform
