#pragma once
#include <QByteArray>

// The machine's zone for a while, as a change of the system's setting
// reaches a running program (the C library looks again on each question).
class Zone {
public:
    explicit Zone(const char *id);
    ~Zone();
    void set(const char *id);

private:
    QByteArray m_old;
    bool m_had;
};
