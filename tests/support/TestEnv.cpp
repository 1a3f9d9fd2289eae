#include "TestEnv.h"
#include "core/AppState.h"
#include "core/ClockFormat.h"
#include "core/Forms.h"
#include "core/SharedRoutines.h"
#include "platform/Paths.h"
#include "platform/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <csignal>
#include <sys/resource.h>

TestEnv::TestEnv()
{
    platform::Paths::setDataDir(dir.path() + QStringLiteral("/data"));
    platform::Paths::setSettingsFile(dir.path() + QStringLiteral("/settings.ini"));
    platform::SettingsStore::reload();
    platform::Clock::install(&clock);
    platform::Prompts::install(&prompts);
    platform::Shell::install(&shell);
    platform::Sound::install(&sound);
    AppState::reset();
    TimeFormatIndex = 0;
    EndProcess = [] {};
}

TestEnv::~TestEnv()
{
    Forms::unloadAll();
    platform::Clock::install(nullptr);
    platform::Prompts::install(nullptr);
    platform::Shell::install(nullptr);
    platform::Sound::install(nullptr);
    platform::Paths::setDataDir(QString());
    platform::SettingsStore::reload();
}

QString TestEnv::file(const QString &name) const { return platform::Paths::dataFile(name); }

QString testSourceDir()
{
    return qEnvironmentVariable("MALVORIN_SOURCE_DIR") + QStringLiteral("/tests");
}

WriteLimit::WriteLimit(qint64 bytes)
{
    std::signal(SIGXFSZ, SIG_IGN); // a failed write, not a dead process
    rlimit rl{};
    getrlimit(RLIMIT_FSIZE, &rl);
    m_old = qint64(rl.rlim_cur);
    rl.rlim_cur = rlim_t(bytes);
    setrlimit(RLIMIT_FSIZE, &rl);
}

WriteLimit::~WriteLimit()
{
    rlimit rl{};
    getrlimit(RLIMIT_FSIZE, &rl);
    rl.rlim_cur = rlim_t(m_old);
    setrlimit(RLIMIT_FSIZE, &rl);
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

platform::Prompts::FileAnswer chosenFile(const QString &path)
{
    platform::Prompts::FileAnswer a;
    a.accepted = true;
    a.fileName = path;
    return a;
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

int pdfPageCount(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QString text = QString::fromLatin1(f.readAll());
    return int(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
}
