#pragma once
#include "core/GridModel.h"

#include <QByteArray>
#include <QStringList>

// The rows of a one-column list, and a list file written or read whole.
QStringList rowsOf(const GridModel &g);
QStringList fileRows(const QString &path);
void writeList(const QString &path, const QStringList &rows); // a failed write fails the test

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
