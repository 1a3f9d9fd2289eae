#pragma once
#include <QString>
#include <QVariant>

// The program's settings, each a short text under SOFTWARE\Malvorin\<section>.
// Root keys are kept as names so callers read as they always have; all of
// them land in the one per-user store.
constexpr quint32 HKEY_CURRENT_USER = 0x80000001u;
constexpr quint32 HKEY_LOCAL_MACHINE = 0x80000002u;

// The value (text, or an integer where one was stored as a number), or the
// default when nothing is stored. A value stored as "" reads back as "".
QVariant GetRegSetting(const QString &appName, const QString &section, const QString &valueName,
                       const QString &defaultValue, quint32 rootKey = HKEY_CURRENT_USER,
                       const QString &rootPath = QStringLiteral("SOFTWARE"));

// Writes the text, creating the key path. True when it ran to its end.
bool SaveRegSetting(const QString &appName, const QString &section, const QString &valueName,
                    const QString &value, quint32 rootKey = HKEY_CURRENT_USER,
                    const QString &rootPath = QStringLiteral("SOFTWARE"));

// Shorthands for the program's own settings (application "Malvorin").
QString regText(const QString &section, const QString &valueName, const QString &defaultValue);
bool regSave(const QString &section, const QString &valueName, const QString &value);

// The start-with-login entry (per user; see platform/Autostart). False,
// with the reason in *error, when it could not be written.
bool SetRunEntry(const QString &programPath, QString *error = nullptr);
// False, with the reason, when an entry is there and could not be removed.
bool DeleteRunEntry(QString *error = nullptr);
bool HasRunEntry();
