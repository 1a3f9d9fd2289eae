// The sound check on odd WAVE files, made here byte by byte: each plays or
// is refused with its reason, in bounded time (a hang shows as this test's
// own timeout). What it lets through plays audibly on a real sound server:
// tst_soundplayback.
#include "WaveBytes.h"
#include "platform/Sound.h"
#include "platform/WaveCheck.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QTest>

using namespace wave;

class WaveCheckTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    // A file of `size` bytes (sparse) that begins with `head`.
    QString bigFile(const QString &name, const QByteArray &head, qint64 size)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(head) != head.size() || !f.resize(size))
            return QString();
        return path;
    }

private slots:
    void oddFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("why"); // the reason's first words; empty: it plays

        for (const OddWave &w : oddWaves())
            QTest::newRow(qPrintable(w.name)) << w.bytes << w.why;
    }

    void oddFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, why);
        QBuffer in(&bytes);
        QVERIFY(in.open(QIODevice::ReadOnly));
        const platform::WaveSound w = platform::checkWave(&in);
        QVERIFY2(why.isEmpty() ? w.playable() : w.why.startsWith(why), qPrintable(w.why));
        if (w.playable())
            QVERIFY(w.durationMs() > 0);

        // The player's own question on the same bytes in a file.
        const QString path = dir.filePath(QStringLiteral("sound.wav"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(bytes), bytes.size());
        f.close();
        QCOMPARE(platform::MediaSound().whyNotPlayable(path), w.why);
    }

    // Huge files: the size they declare is not read; near-silence is read
    // to its end, within the bound on a sound's size.
    void hugeFiles_data()
    {
        QTest::addColumn<qint64>("dataBytes"); // the sound part's declared size
        QTest::addColumn<qint64>("fileBytes");
        QTest::addColumn<QString>("why");
        const qint64 mb = 1024 * 1024;
        QTest::newRow("256 MB of silence") << 256 * mb << 256 * mb + 44 << "it is silent";
        QTest::newRow("a sound of 300 MB") << 300 * mb << 300 * mb + 44 << "it is too large to be played";
        QTest::newRow("a sound of 4 GB") << 0xFFFFFFFELL << 0xFFFFFFFELL + 44 << "it is too large to be played";
    }
    void hugeFiles()
    {
        QFETCH(qint64, dataBytes);
        QFETCH(qint64, fileBytes);
        QFETCH(QString, why);
        const QByteArray head = riff(fmt({}) + chunk("data", QByteArray(), dataBytes), 36 + dataBytes);
        const QString path = bigFile(QStringLiteral("huge.wav"), head, fileBytes);
        if (path.isEmpty())
            QSKIP("no room for a sparse file here");
        const platform::WaveSound w = platform::checkWaveFile(path);
        QVERIFY2(w.why.startsWith(why), qPrintable(w.why));
        QFile::remove(path);
    }

    void unreadableFile()
    {
        const platform::WaveSound w = platform::checkWaveFile(dir.filePath(QStringLiteral("none.wav")));
        QVERIFY2(w.why.startsWith(QStringLiteral("the file could not be read")), qPrintable(w.why));
        QCOMPARE(platform::MediaSound().whyNotPlayable(dir.filePath(QStringLiteral("none.wav"))),
                 QStringLiteral("the file was not found"));
    }
};

QTEST_MAIN(WaveCheckTest)
#include "tst_wavecheck.moc"
