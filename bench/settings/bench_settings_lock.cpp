// A settings write with the lock a write killed half way left beside the
// settings file (QSettings' own, its owner gone): the write must not wait
// for it (QLockFile would wait 30 s on an empty one), so each row's write
// stays under a second, the bound in the reference column. A write with no
// lock at all is shown for comparison.
#include "../support/BenchSupport.h"
#include "platform/Paths.h"
#include "platform/SettingsStore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {
bool leaveLock(const QString &lock, const QByteArray &contents, int ageSeconds)
{
    QFile f(lock);
    if (!f.open(QIODevice::WriteOnly) || f.write(contents) != contents.size())
        return false;
    return f.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime);
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir home;
    const QString file = home.filePath(QStringLiteral("Malvorin.ini"));
    platform::Paths::setSettingsFile(file);
    const QString lock = file + QStringLiteral(".lock");
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    struct Row {
        const char *measure;
        QByteArray contents; // empty name: no lock at all
        int ageSeconds;
        bool lock;
    };
    const Row rows[] = {
        {"settings write, no lock left (for comparison)", {}, 0, false},
        {"settings write past a killed write's lock: empty, just made", {}, 0, true},
        {"settings write past a killed write's lock: empty, 30 s old", {}, 30, true},
        {"settings write past a killed write's lock: cut off", "12", 0, true},
        {"settings write past a killed write's lock: garbage", "\xff\xfe not a lock", 0, true},
        {"settings write past a killed write's lock: owner gone", "999999999\nmalvorin\n" + host + "\n", 0, true},
    };
    bool ok = true;
    int n = 0;
    for (const Row &r : rows) {
        const auto s = bench::untilSteady(1, [&](std::vector<double> &v) {
            if (r.lock && !leaveLock(lock, r.contents, r.ageSeconds)) {
                std::fprintf(stderr, "could not leave a lock\n");
                std::exit(2);
            }
            QElapsedTimer t;
            t.start();
            if (!platform::SettingsStore::write(QStringLiteral("SOFTWARE/Malvorin/Reg"), QStringLiteral("Start"),
                                                QString::number(++n % 2))) {
                std::fprintf(stderr, "the write failed\n");
                std::exit(2);
            }
            v[0] = t.nsecsElapsed() / 1e6;
        });
        ok = bench::row(r.measure, s.medians[0], 1000.0, 1.0, "ms", s.anyNoisy()) && ok;
        if (QFile::exists(lock)) {
            std::fprintf(stderr, "the lock stayed: %s\n", r.measure);
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
