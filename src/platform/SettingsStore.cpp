#include "platform/SettingsStore.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <memory>

namespace platform {
namespace {
std::unique_ptr<QSettings> g_settings;
QString g_file;

QSettings &store()
{
    const QString file = Paths::settingsFile();
    if (!g_settings || g_file != file) {
        QDir().mkpath(QFileInfo(file).absolutePath());
        g_settings = std::make_unique<QSettings>(file, QSettings::IniFormat);
        g_file = file;
    } else {
        g_settings->sync(); // pick up another window's (or process's) writes
    }
    return *g_settings;
}

QStringList splitPath(const QString &keyPath)
{
    QString p = keyPath;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

// Walks the groups case-insensitively; returns the stored spelling of the
// path (or the given spelling where nothing is stored yet).
QString resolveGroup(QSettings &s, const QStringList &parts)
{
    QStringList resolved;
    bool exists = true;
    for (const QString &part : parts) {
        QString found = part;
        if (exists) {
            s.beginGroup(resolved.join(QLatin1Char('/')));
            const QStringList groups = s.childGroups();
            s.endGroup();
            exists = false;
            for (const QString &g : groups) {
                if (g.compare(part, Qt::CaseInsensitive) == 0) {
                    found = g;
                    exists = true;
                    break;
                }
            }
        }
        resolved << found;
    }
    return resolved.join(QLatin1Char('/'));
}

QString resolveKey(QSettings &s, const QString &group, const QString &name)
{
    s.beginGroup(group);
    const QStringList keys = s.childKeys();
    s.endGroup();
    for (const QString &k : keys)
        if (k.compare(name, Qt::CaseInsensitive) == 0)
            return k;
    return name;
}
} // namespace

QVariant SettingsStore::read(const QString &keyPath, const QString &name)
{
    QSettings &s = store();
    const QString group = resolveGroup(s, splitPath(keyPath));
    const QString key = resolveKey(s, group, name);
    const QString full = group.isEmpty() ? key : group + QLatin1Char('/') + key;
    if (!s.contains(full))
        return {};
    const QVariant v = s.value(full);
    // "#int:1" marks a value stored as a number, as a hand-made DWORD was.
    const QString text = v.toString();
    if (text.startsWith(QLatin1String("#int:"))) {
        bool ok = false;
        const int n = text.mid(5).toInt(&ok);
        return ok ? QVariant(n) : QVariant();
    }
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(QLatin1Char(','));
    return text;
}

bool SettingsStore::write(const QString &keyPath, const QString &name, const QString &value)
{
    QSettings &s = store();
    const QString group = resolveGroup(s, splitPath(keyPath));
    const QString key = resolveKey(s, group, name);
    s.setValue(group.isEmpty() ? key : group + QLatin1Char('/') + key, value);
    s.sync();
    return s.status() == QSettings::NoError;
}

bool SettingsStore::remove(const QString &keyPath, const QString &name)
{
    QSettings &s = store();
    const QString group = resolveGroup(s, splitPath(keyPath));
    const QString key = resolveKey(s, group, name);
    s.remove(group.isEmpty() ? key : group + QLatin1Char('/') + key);
    s.sync();
    return s.status() == QSettings::NoError;
}

void SettingsStore::reload() { g_settings.reset(); }

} // namespace platform
