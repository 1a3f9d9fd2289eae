#pragma once
#include "TestZone.h"
#include "core/GridModel.h"

#include <QByteArray>
#include <QStringList>

// The rows of a one-column list, and a list file written or read whole.
QStringList rowsOf(const GridModel &g);
QStringList fileRows(const QString &path);
void writeList(const QString &path, const QStringList &rows); // a failed write fails the test
