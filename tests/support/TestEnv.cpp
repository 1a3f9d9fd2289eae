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
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QProcess>
#include <QTemporaryDir>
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

QProcessEnvironment referenceProgramEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    env.remove(QStringLiteral("LANGUAGE"));
    return env;
}

// A tool of poppler-utils with its arguments (no shell); its exit status.
static int runPoppler(const QString &program, const QStringList &args)
{
    QProcess p;
    p.setProcessEnvironment(referenceProgramEnvironment());
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return -1;
    return p.exitCode();
}

QList<PdfWord> pdfWords(const QString &path)
{
    QList<PdfWord> words;
    QTemporaryDir tmp;
    const QString out = tmp.filePath(QStringLiteral("words.html"));
    if (runPoppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, out}) != 0)
        return words;
    QFile f(out);
    if (!f.open(QIODevice::ReadOnly))
        return words;
    const QString html = QString::fromUtf8(f.readAll());
    // <page ...> starts a page; each word is
    // <word xMin="..." yMin="..." xMax="..." yMax="...">text</word>.
    static const QRegularExpression token(
        QStringLiteral("<page\\b|<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" "
                       "yMax=\"([-0-9.]+)\">([^<]*)</word>"));
    int page = 0;
    for (auto it = token.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            ++page;
            continue;
        }
        PdfWord w;
        w.page = page;
        w.box = QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                       QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
        w.text = m.captured(5).replace(QLatin1String("&lt;"), QLatin1String("<"))
                     .replace(QLatin1String("&gt;"), QLatin1String(">"))
                     .replace(QLatin1String("&quot;"), QLatin1String("\""))
                     .replace(QLatin1String("&amp;"), QLatin1String("&"));
        words.append(w);
    }
    return words;
}

QImage pdfPageImage(const QString &path, int page, int dpi)
{
    QTemporaryDir tmp;
    const QString stem = tmp.filePath(QStringLiteral("page"));
    const QString n = QString::number(page);
    if (runPoppler(QStringLiteral("pdftoppm"), {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(dpi),
                                                 QStringLiteral("-f"), n, QStringLiteral("-l"), n,
                                                 QStringLiteral("-singlefile"), path, stem}) != 0)
        return QImage();
    return QImage(stem + QStringLiteral(".pgm"));
}

std::function<void(QMenu *, const QPoint &)> clickInMenu(QAction *item)
{
    return [item](QMenu *menu, const QPoint &at) {
        QTimer::singleShot(0, menu, [menu, item] {
            if (!menu->actions().contains(item)) {
                QTest::qFail("the item to click is not in the menu", __FILE__, __LINE__);
                menu->close();
                return;
            }
            QTest::mouseMove(menu, menu->actionGeometry(item).center());
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        });
        menu->exec(at);
    };
}
