#pragma once
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

// The toolbar pictures of the sections, drawn by the program in one style:
// a rounded tile (toolTile) with a dark line drawing of what the command
// does. Every section's toolbar takes its pictures from here, so the four
// look alike.
namespace ToolPictures {
// The picture of a symbol ("new", "open", "save", "print", "picture",
// "template", "mail", "add", "delete", "backup", "sort", "first",
// "previous", "next", "last", "net", "phone", "encrypt", "clear", "find",
// "sticker") in its normal or hover look; a disabled picture is greyed.
QPixmap picture(const QString &symbol, bool hover, const QSize &size = QSize(32, 32), bool enabled = true);
// Every symbol picture() knows.
QStringList symbols();
}
