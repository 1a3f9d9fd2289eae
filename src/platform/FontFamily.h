#pragma once
#include <QString>

namespace platform {

// A font family's name as documents and settings keep it: the family alone,
// without the " [foundry]" the font list adds where two foundries share a
// family ("Nimbus Sans [urw]" -> "Nimbus Sans"), so other programs and
// other machines find the font.
inline QString plainFamilyName(const QString &family)
{
    QString name = family.trimmed();
    if (name.endsWith(QLatin1Char(']'))) {
        const int open = name.lastIndexOf(QLatin1Char('['));
        if (open > 0)
            name = name.left(open).trimmed();
    }
    return name;
}

} // namespace platform
