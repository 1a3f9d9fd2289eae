/*
 * Test helpers that turn a one-column GridModel into its row texts, read a list file through
 * GridFile into those texts, or write texts out as a one-column list file after creating its
 * folder.
 */
#include "helper_lists.h"
#include "core/GridFile.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

QStringList rowsOf(const GridModel &g)
{
    QStringList out;
    for (int r = 0; r < g.rows(); ++r)
        out << g.text(r);
    return out;
}

QStringList fileRows(const QString &path)
{
    GridModel g;
    GridFile::ReadGridFile(path, &g);
    return rowsOf(g);
}

void writeList(const QString &path, const QStringList &rows)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    GridModel g;
    g.setSize(rows.size(), 1);
    for (int r = 0; r < rows.size(); ++r)
        g.setText(r, 0, rows.at(r));
    QVERIFY(GridFile::WriteGridFile(path, g));
}
