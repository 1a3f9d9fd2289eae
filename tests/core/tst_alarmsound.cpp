// The alarm with the real sound module (src/sound, loaded on first play by
// platform::MediaSound) on a machine whose sound server cannot be reached:
// what the module cannot decode or read is known before anything plays, so
// the alarm still falls back to "Alarm.wav" and says why.
#include "TestEnv.h"
#include "WaveBytes.h"
#include "core/AlarmState.h"
#include "core/AppState.h"
#include "core/Check.h"
#include "core/Forms.h"
#include "core/Settings.h"
#include "core/frmAlarm.h"
#include "core/xn.h"
#include "platform/Sound.h"
#include "platform/TextFile.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>
#include <cstring>
#include <memory>
#include <unistd.h>

namespace {
// The real player, with a record of what it was asked to play.
class RecordingSound : public platform::Sound {
public:
    RecordingSound()
    {
        connect(&real, &platform::Sound::failed, this, &platform::Sound::failed);
        connect(&real, &platform::Sound::finished, this, &platform::Sound::finished);
    }
    void play(const QString &path, bool loop) override
    {
        played << path;
        real.play(path, loop);
    }
    void stop() override { real.stop(); }
    bool isPlaying() const override { return real.isPlaying(); }
    QString whyNotPlayable(const QString &path) const override { return real.whyNotPlayable(path); }
    QString whyNoOutput() override { return real.whyNoOutput(); }
    QStringList played;
    platform::MediaSound real;
};

// A RIFF WAVE file: 16-bit mono PCM at 8000 Hz unless `tag` says otherwise,
// a tenth of a second of tone.
QByteArray waveFile(quint16 tag = 1, quint16 bits = 16)
{
    const QByteArray samples = wave::tone(800, bits == 8 || bits == 24 || bits == 32 ? bits : 16);
    QByteArray fmt(16, '\0');
    qToLittleEndian<quint16>(tag, fmt.data());
    qToLittleEndian<quint16>(1, fmt.data() + 2);
    qToLittleEndian<quint32>(8000, fmt.data() + 4);
    qToLittleEndian<quint32>(8000 * bits / 8, fmt.data() + 8);
    qToLittleEndian<quint16>(bits / 8, fmt.data() + 12);
    qToLittleEndian<quint16>(bits, fmt.data() + 14);
    QByteArray size(4, '\0');
    QByteArray out = "RIFF" + size + "WAVE";
    qToLittleEndian<quint32>(16, size.data());
    out += "fmt " + size + fmt;
    qToLittleEndian<quint32>(quint32(samples.size()), size.data());
    out += "data" + size + samples;
    qToLittleEndian<quint32>(quint32(out.size() - 8), out.data() + 4);
    return out;
}

// The first frames of an MP3 file as encoders write them: a tag, then
// frame headers.
QByteArray mp3()
{
    QByteArray out("ID3\x04\x00\x00\x00\x00\x00\x00", 10);
    for (int i = 0; i < 8; ++i)
        out += QByteArray("\xff\xfb\x90\x64", 4) + QByteArray(413, char(0x55));
    return out;
}
} // namespace

class AlarmSoundTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<RecordingSound> sound;

    // A file the module cannot read. Without the read right; where that
    // does not hold (root reads everything), a name that opens but gives an
    // input/output error on reading.
    QString unreadable(const QString &name)
    {
        const QString path = env->file(name);
        platform::saveFileAtomic(path, waveFile());
        QFile::setPermissions(path, QFileDevice::WriteOwner);
        QFile probe(path);
        if (probe.open(QIODevice::ReadOnly)) {
            probe.close();
            QFile::remove(path);
            if (!QFile::link(QStringLiteral("/proc/self/mem"), path))
                return QString();
        }
        return path;
    }

    // The file of a case in the data folder: its bytes, or (null bytes) one
    // the module cannot read. Empty when it cannot be made.
    QString makeFile(const QString &name, const QByteArray &bytes)
    {
        if (bytes.isNull())
            return unreadable(name);
        const QString path = env->file(name);
        return platform::saveFileAtomic(path, bytes) ? path : QString();
    }

private slots:
    void initTestCase()
    {
        // No sound server to be reached: no audio device.
        qputenv("PULSE_SERVER", "unix:/nonexistent/malvorin-test/native");
        qputenv("ALSA_CONFIG_PATH", "/dev/null");
    }
    void init()
    {
        env = std::make_unique<TestEnv>();
        sound = std::make_unique<RecordingSound>();
        platform::Sound::install(sound.get());
        ResetCheck();
        ReminderCheckStep = nullptr;
    }
    void cleanup()
    {
        env.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::Sound::install(nullptr);
        sound.reset();
    }

    // What the module says of a file before playing it.
    void moduleChecksTheFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes"); // empty: unreadable
        QTest::addColumn<QString>("why");      // empty: plays
        QTest::newRow("MP3") << "bell.mp3" << mp3() << "it is not a WAVE sound";
        QTest::newRow("text named .wav") << "note.wav" << QByteArray("Remember the milk\r\n")
                                         << "it is not a WAVE sound";
        QTest::newRow("empty .wav") << "empty.wav" << QByteArray("") << "it is not a WAVE sound";
        QTest::newRow("ADPCM WAVE") << "adpcm.wav" << waveFile(2, 4) << "its kind of WAVE sound cannot be played here";
        QTest::newRow("WAVE cut before its samples") << "cut.wav" << waveFile().left(44 - 8)
                                                     << "it holds no sound";
        QTest::newRow("unreadable .wav") << "locked.wav" << QByteArray() << "the file could not be read";
        QTest::newRow("PCM WAVE") << "good.wav" << waveFile() << "";
        QTest::newRow("float WAVE") << "float.wav" << waveFile(3, 32) << "its kind of WAVE sound cannot be played here";
        QTest::newRow("empty sound") << "empty.wav" << wave::riff(wave::fmt({}) + wave::chunk("data", QByteArray()))
                                     << "it holds no sound";
        QTest::newRow("8 Hz") << "slow.wav"
                              << wave::riff(wave::fmt(wave::Format{1, 1, 8, 16}) + wave::chunk("data", wave::tone(800)))
                              << "its sample rate of 8 Hz cannot be played here";
        QTest::newRow("cut") << "cut.wav" << waveFile().left(100) << "it is cut short";
    }
    void moduleChecksTheFile()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, why);
        const QString path = makeFile(name, bytes);
        QVERIFY(!path.isEmpty());
        platform::MediaSound player;
        QSignalSpy failed(&player, &platform::Sound::failed);
        QSignalSpy finished(&player, &platform::Sound::finished);
        player.play(path, false);
        QVERIFY(finished.wait(10000));
        if (why.isEmpty()) {
            QCOMPARE(failed.size(), 0);
            return;
        }
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.at(0).at(0).toString(), path);
        QVERIFY2(failed.at(0).at(1).toString().startsWith(why), qPrintable(failed.at(0).at(1).toString()));
    }

    // No sound device: the program's own player says so, with the system's
    // reason, whatever sound was chosen; it does not claim that "Alarm.wav"
    // played in its place.
    void ownPlayerWithoutDevice_data()
    {
        QTest::addColumn<QString>("name"); // empty: no sound chosen
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("no sound chosen") << "" << QByteArray();
        QTest::newRow("WAVE") << "good.wav" << waveFile();
        QTest::newRow("MP3") << "bell.mp3" << mp3();
    }
    void ownPlayerWithoutDevice()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        const QString path = name.isEmpty() ? QString() : makeFile(name, bytes);
        regSave(QStringLiteral("Media"), QStringLiteral("Player1"), QStringLiteral("True"));
        regSave(QStringLiteral("Media"), QStringLiteral("Player2"), QStringLiteral("False"));
        env->clock.set(QDateTime(QDate(2026, 3, 1), QTime(7, 29, 59)));
        CheckAlarmAndReminders();
        AlarmState::arm(QStringLiteral("07:30:00"), QTime(7, 30), path);
        env->clock.set(QDateTime(QDate(2026, 3, 1), QTime(7, 30, 0)));
        CheckAlarmAndReminders();
        frmAlarm *player = Forms::loaded<frmAlarm>();
        QVERIFY(player && player->isVisible());
        const QString notice = player->notice();
        QVERIFY2(notice.startsWith(QStringLiteral("No sound device could be opened (")), qPrintable(notice));
        QVERIFY2(notice.endsWith(QStringLiteral("), so the alarm could not sound.")), qPrintable(notice));
        QVERIFY2(notice.size() > int(strlen("No sound device could be opened (), so the alarm could not sound.")),
                 qPrintable(notice));
        QCOMPARE(sound->played, QStringList{AlarmState::defaultSoundFile()}); // the system's beep
    }

    // No sound device and the desktop's player fails on "Alarm.wav": the
    // note says what happened, not that "Alarm.wav" played in its own place.
    void desktopPlayerWithoutDevice()
    {
        platform::saveFileAtomic(env->file(QStringLiteral("Msg.txt")), "Alarm time: 07:30:00\r\nWake up");
        env->clock.set(QDateTime(QDate(2026, 3, 1), QTime(7, 29, 59)));
        CheckAlarmAndReminders();
        AlarmState::arm(QStringLiteral("07:30:00"), QTime(7, 30), QString());
        env->clock.set(QDateTime(QDate(2026, 3, 1), QTime(7, 30, 0)));
        CheckAlarmAndReminders();
        QCOMPARE(env->shell.calls.value(0).args, QStringList{AlarmState::defaultSoundFile()});
        env->shell.handlerEnded(false);
        xn *note = Forms::loaded<xn>();
        QVERIFY(note && note->isVisible());
        const QString text = note->Text1->toPlainText();
        const QString told = QStringLiteral("Wake up\n\nThe desktop's player could not play \"Alarm.wav\", and no sound "
                                            "device could be opened (");
        QVERIFY2(text.contains(told), qPrintable(text));
        QVERIFY2(text.endsWith(QStringLiteral("), so the alarm could not sound.")), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("played instead")), qPrintable(text));
    }
};

QTEST_MAIN(AlarmSoundTest)
#include "tst_alarmsound.moc"
