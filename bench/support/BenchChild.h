#pragma once
// A benchmark side run in a child process of its own, read as it goes.
#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QString>
#include <functional>

namespace bench {

// Reads the started child's "name value" lines until it ends; a child
// silent for longer than `silentLimitMs` is ended, and how long it was
// silent is kept as "frozen". A line `own` takes (returns true for) is not
// read as a measure.
inline QMap<QString, double> childMeasures(QProcess &p, int pollMs, qint64 silentLimitMs,
                                           const std::function<bool(const QByteArray &)> &own = {})
{
    QMap<QString, double> got;
    QElapsedTimer silence;
    silence.start();
    QByteArray pending;
    while (true) {
        if (p.waitForReadyRead(pollMs)) {
            pending += p.readAllStandardOutput();
            silence.restart();
            int nl;
            while ((nl = pending.indexOf('\n')) >= 0) {
                const QByteArray line = pending.left(nl).trimmed();
                pending.remove(0, nl + 1);
                if (own && own(line))
                    continue;
                const QList<QByteArray> parts = line.split(' ');
                if (parts.size() == 2)
                    got.insert(QString::fromLatin1(parts[0]), parts[1].toDouble());
            }
        }
        if (p.state() == QProcess::NotRunning)
            break;
        if (silence.elapsed() > silentLimitMs) {
            got.insert(QStringLiteral("frozen"), double(silence.elapsed()));
            p.kill();
            p.waitForFinished();
            break;
        }
    }
    return got;
}

} // namespace bench
