/*
 * Turns a POSIX locale name into a QLocale that keeps the script its "@latin" or "@cyrillic"
 * modifier asks for, and makes that the default only where Qt's own reading of the name took
 * another script.
 */
#include "platform/ProgramLocale.h"

namespace platform {

QLocale localeFromPosixName(const QString &name)
{
    const int at = name.indexOf(QLatin1Char('@'));
    QString base = at < 0 ? name : name.left(at);
    const QString modifier = at < 0 ? QString() : name.mid(at + 1).toLower();
    // The encoding goes after the modifier is split off: "sr_RS.UTF-8@latin" gives base
    // "sr_RS.UTF-8", then "sr_RS", with modifier "latin".
    const int dot = base.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        base.truncate(dot);
    const QLocale plain(base);
    QLocale::Script script = QLocale::AnyScript;
    if (modifier == QLatin1String("latin"))
        script = QLocale::LatinScript;
    else if (modifier == QLatin1String("cyrillic"))
        script = QLocale::CyrillicScript;
    // Any other modifier adds no script, and a name Qt reads as C has no language whose script
    // could change.
    if (script == QLocale::AnyScript || plain.language() == QLocale::C)
        return plain;
    const QLocale scripted(plain.language(), script, plain.territory());
    // Qt falls back to another script when it has no such locale.
    return scripted.script() == script ? scripted : plain;
}

void useScriptOfLocaleName()
{
    QString name;
    for (const char *variable : {"LC_ALL", "LC_TIME", "LANG"}) {
        name = qEnvironmentVariable(variable);
        if (!name.isEmpty())
            break;
    }
    if (!name.contains(QLatin1Char('@')))
        return;
    // Only where Qt took another script than the name asks for.
    const QLocale wanted = localeFromPosixName(name);
    if (wanted.script() != QLocale(name).script())
        QLocale::setDefault(wanted);
}

} // namespace platform
