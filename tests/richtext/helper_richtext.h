#pragma once
#include <QByteArray>
#include <QString>

class QTextDocument;
class QTextTableCell;

// A readable account of a document: each paragraph with its format, each run
// with its text and character format, each picture with its kind and size.
// Two documents with the same account look and save the same.
QString describeDocument(const QTextDocument *doc);
// " bg=#rrggbb valign=middle": a table cell's shading and vertical alignment.
QString cellLooks(const QTextTableCell &cell);

QByteArray readFixture(const QString &name);
QString fixturePath(const QString &name);
