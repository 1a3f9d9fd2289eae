/*
 * Maps registry-style setting calls onto the platform settings store. Each application, section,
 * root key and root path becomes one slash-joined key path. A read falls back to the caller's
 * default when the store gives back an invalid variant, and a write always reports true. The
 * "Malvorin" shorthands fix the application name, and the run-entry calls pass straight to
 * platform::Autostart.
 */
#include "core/Settings.h"
#include "platform/Autostart.h"
#include "platform/SettingsStore.h"

#include <QStringList>

namespace {
// Builds the store key from its non-empty parts; e.g. the defaults (HKEY_CURRENT_USER, "SOFTWARE")
// with "Malvorin" and section "Options" give "SOFTWARE/Malvorin/Options", while HKEY_LOCAL_MACHINE
// gives "Machine/SOFTWARE/Malvorin/Options".
QString keyPath(const QString &appName, const QString &section, quint32 rootKey, const QString &rootPath)
{
    QStringList parts;
    // Machine-wide values are kept apart from the user's own.
    if (rootKey == HKEY_LOCAL_MACHINE)
        parts << QStringLiteral("Machine");
    // Empty parts are dropped, so an empty root path or section never leaves a doubled or leading
    // slash.
    for (const QString &p : {rootPath, appName, section})
        if (!p.isEmpty())
            parts << p;
    return parts.join(QLatin1Char('/'));
}
} // namespace

QVariant GetRegSetting(const QString &appName, const QString &section, const QString &valueName,
                       const QString &defaultValue, quint32 rootKey, const QString &rootPath)
{
    const QVariant v = platform::SettingsStore::read(keyPath(appName, section, rootKey, rootPath), valueName);
    // Only an invalid variant brings the default; a stored empty text is a valid value and comes
    // back as it is.
    return v.isValid() ? v : QVariant(defaultValue);
}

bool SaveRegSetting(const QString &appName, const QString &section, const QString &valueName,
                    const QString &value, quint32 rootKey, const QString &rootPath)
{
    platform::SettingsStore::write(keyPath(appName, section, rootKey, rootPath), valueName, value);
    // Like the registry routine: a refused write is not reported.
    return true;
}

QString regText(const QString &section, const QString &valueName, const QString &defaultValue)
{
    return GetRegSetting(QStringLiteral("Malvorin"), section, valueName, defaultValue).toString();
}

bool regSave(const QString &section, const QString &valueName, const QString &value)
{
    return SaveRegSetting(QStringLiteral("Malvorin"), section, valueName, value);
}

bool SetRunEntry(const QString &programPath, QString *error)
{
    return platform::Autostart::enable(programPath, error);
}
bool DeleteRunEntry(QString *error) { return platform::Autostart::disable(error); }
bool HasRunEntry() { return platform::Autostart::isEnabled(); }
