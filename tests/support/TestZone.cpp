/*
 * Sets TZ while the object lives and restores the old value or its absence, with tzset after each
 * change.
 */
#include "TestZone.h"

#include <QtGlobal>
#include <ctime>

Zone::Zone(const char *id) : m_old(qgetenv("TZ")), m_had(qEnvironmentVariableIsSet("TZ")) { set(id); }

Zone::~Zone()
{
    if (m_had)
        qputenv("TZ", m_old);
    else
        qunsetenv("TZ");
    tzset();
}

void Zone::set(const char *id)
{
    qputenv("TZ", id);
    tzset();
}
