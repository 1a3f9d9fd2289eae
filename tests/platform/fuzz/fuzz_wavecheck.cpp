// libFuzzer target for the sound check: any input is checked as a WAVE
// file. Crashes, hangs and out-of-bounds reads show through the sanitizers
// and the fuzzer's timeout; what it lets through must lie within the input
// and within the limits the player takes.
#include "platform/WaveCheck.h"

#include <QBuffer>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer in(&input);
    if (!in.open(QIODevice::ReadOnly))
        return 0;
    const platform::WaveSound w = platform::checkWave(&in);
    if (!w.playable())
        return 0;
    using L = platform::WaveLimits;
    const bool within = w.dataOffset >= 12 && w.dataBytes > 0 && w.dataOffset + w.dataBytes <= qint64(size)
                        && w.channels >= 1 && w.channels <= L::kMaxChannels && w.sampleRate >= L::kMinRate
                        && w.sampleRate <= L::kMaxRate && w.dataBytes % (w.channels * (w.bitsPerSample / 8)) == 0
                        && w.durationMs() >= 0;
    if (!within) {
        std::fprintf(stderr, "let through beyond the limits: %d channels, %d Hz, %d bits, %lld bytes at %lld\n",
                     w.channels, w.sampleRate, w.bitsPerSample, static_cast<long long>(w.dataBytes),
                     static_cast<long long>(w.dataOffset));
        std::abort();
    }
    return 0;
}
