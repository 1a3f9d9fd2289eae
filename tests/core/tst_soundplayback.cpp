// The program's own alarm player on a real sound server: a sound server of
// the test's own (PulseAudio with a sink that plays into nothing) and a
// recorder on that sink's monitor. With each plain and odd WAVE file chosen
// as the alarm's sound the player rings audibly: the chosen sound when the
// sound check lets it through, else "Alarm.wav" with the reason on its
// face. Files that once froze the program (an empty sound, looped),
// crashed it (a rate of a few hertz) or left it silent (cut files) are
// among them; a hang or a crash ends this test.
#include "TestEnv.h"
#include "WaveBytes.h"
#include "core/AlarmState.h"
#include "core/AppState.h"
#include "core/Forms.h"
#include "core/frmAlarm.h"
#include "platform/Sound.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <memory>

namespace {
// A PulseAudio server of the test's own on a socket in a temporary folder,
// with a sink that plays into nothing; nothing is written into the
// caller's home.
class SoundServer {
public:
    bool start(QString *why)
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        m_parec = QStandardPaths::findExecutable(QStringLiteral("parec"));
        if (daemon.isEmpty() || m_parec.isEmpty()) {
            *why = QStringLiteral("pulseaudio and parec are not installed");
            return false;
        }
        QDir(m_dir.path()).mkpath(QStringLiteral("home"));
        QDir(m_dir.path()).mkpath(QStringLiteral("run"));
        m_socket = m_dir.filePath(QStringLiteral("native"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_dir.filePath(QStringLiteral("home")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.filePath(QStringLiteral("run")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("home")));
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        m_daemon.setProcessEnvironment(env);
        m_daemon.setProcessChannelMode(QProcess::MergedChannels);
        m_daemon.start(daemon, {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                                QStringLiteral("--use-pid-file=no"), QStringLiteral("--log-target=stderr"),
                                QStringLiteral("-L"),
                                QStringLiteral("module-native-protocol-unix socket=%1 auth-anonymous=1").arg(m_socket),
                                QStringLiteral("-L"), QStringLiteral("module-null-sink sink_name=malvorin_null")});
        if (!m_daemon.waitForStarted(30000)) {
            *why = QStringLiteral("pulseaudio did not start: ") + m_daemon.errorString();
            return false;
        }
        QElapsedTimer waited;
        waited.start();
        while (!QFile::exists(m_socket) && m_daemon.state() == QProcess::Running && waited.elapsed() < 60000)
            m_daemon.waitForReadyRead(100);
        if (!QFile::exists(m_socket)) {
            *why = QStringLiteral("pulseaudio did not open its socket: ") + QString::fromLocal8Bit(m_daemon.readAll());
            return false;
        }
        return true;
    }
    ~SoundServer()
    {
        m_recorder.kill();
        m_recorder.waitForFinished(10000);
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(10000)) {
            m_daemon.kill();
            m_daemon.waitForFinished(10000);
        }
    }
    QString address() const { return QStringLiteral("unix:") + m_socket; }

    // Records what the sink plays: 16-bit mono at 8000 Hz, read as it
    // comes, from the event loop (the player feeds the sound server from it
    // too).
    bool record()
    {
        QObject::connect(&m_recorder, &QProcess::readyReadStandardOutput, [this] { take(); });
        m_recorder.start(m_parec, {QStringLiteral("--server=") + address(), QStringLiteral("--device=malvorin_null.monitor"),
                                   QStringLiteral("--raw"), QStringLiteral("--format=s16le"), QStringLiteral("--channels=1"),
                                   QStringLiteral("--rate=8000"), QStringLiteral("--latency-msec=20")});
        return m_recorder.waitForStarted(30000);
    }
    // From now on: whether a tenth of a second was loud (a peak of 1/16 of
    // the full range), and whether the last 0.3 s were quiet, so a sound
    // stopped does not count for the next.
    void listen()
    {
        loud = quiet = false;
        m_quietRun = 0;
    }
    bool loud = false;
    bool quiet = false;

private:
    void take()
    {
        const QByteArray bytes = m_pending + m_recorder.readAllStandardOutput();
        const int whole = int(bytes.size() / 2 * 2);
        m_pending = bytes.mid(whole);
        for (int i = 0; i < whole; i += 2) {
            const int level = qAbs(int(qFromLittleEndian<qint16>(bytes.constData() + i)));
            if (level >= 2048)
                loud = true;
            m_quietRun = level < 64 ? m_quietRun + 1 : 0;
            if (m_quietRun >= 2400)
                quiet = true;
        }
    }

    int m_quietRun = 0;
    QTemporaryDir m_dir;
    QString m_socket, m_parec;
    QProcess m_daemon, m_recorder;
    QByteArray m_pending;
};
} // namespace

class SoundPlaybackTest : public QObject {
    Q_OBJECT
    std::unique_ptr<SoundServer> server;
    std::unique_ptr<TestEnv> env;

private slots:
    void initTestCase()
    {
        server = std::make_unique<SoundServer>();
        QString why;
        if (!server->start(&why))
            QSKIP(qPrintable(why));
        // Before the player's first use: the sound server it finds.
        qputenv("PULSE_SERVER", server->address().toUtf8());
        QVERIFY(server->record());
    }
    void cleanupTestCase() { server.reset(); }
    void init()
    {
        env = std::make_unique<TestEnv>();
        platform::Sound::install(nullptr); // the real player
    }
    void cleanup()
    {
        Forms::unloadAll();
        env.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::Sound::install(nullptr);
    }

    void alarmRingsAudibly_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("why"); // empty: the chosen sound plays
        for (const wave::OddWave &w : wave::oddWaves())
            QTest::newRow(qPrintable(w.name)) << w.bytes << w.why;
    }
    void alarmRingsAudibly()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, why);
        server->listen();
        QTRY_VERIFY_WITH_TIMEOUT(server->quiet, 60000);
        const QString chosen = env->file(QStringLiteral("chosen.wav"));
        QVERIFY(writeBytes(chosen, bytes));
        AlarmState::arm(QStringLiteral("07:30:00"), QTime(7, 30), chosen);
        frmAlarm *player = Forms::get<frmAlarm>();
        server->listen();
        player->ring();
        QTRY_VERIFY2_WITH_TIMEOUT(server->loud, qPrintable(player->notice()), 60000);
        if (why.isEmpty())
            QCOMPARE(player->notice(), QString());
        else
            QCOMPARE(player->notice(), QStringLiteral("The sound \"chosen.wav\" could not be played (%1")
                                               .arg(platform::MediaSound().whyNotPlayable(chosen))
                                           + QStringLiteral("); \"Alarm.wav\" played instead."));
        QVERIFY(player->notice().contains(why));
        player->close();
    }
};

QTEST_MAIN(SoundPlaybackTest)
#include "tst_soundplayback.moc"
