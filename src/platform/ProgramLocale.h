#pragma once
#include <QLocale>
#include <QString>

namespace platform {

// The locale a POSIX locale name gives ("sr_RS.UTF-8@latin"), with the
// script its modifier names: Qt reads the language and territory but drops
// "@latin" and "@cyrillic", so Serbian would come out in Cyrillic letters.
// The same as QLocale(name) when there is no such modifier.
QLocale localeFromPosixName(const QString &name);

// The program's day and month names follow LC_ALL, LC_TIME or LANG (the
// first one set). When that name's modifier picks a script Qt did not take,
// the locale with that script becomes the program's default.
void useScriptOfLocaleName();

} // namespace platform
