#include "core/GridFile.h"

#include "platform/Prompts.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {
const QChar kCellBreak(0x0B);
const QChar kCellReturn(0x0C);

QString toCellLine(QString text)
{
    if (text.isEmpty())
        return text;
    // A Windows line break and a lone LF are one cell break; a lone CR has
    // its own mark so that it comes back as it was.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar('\r'), kCellReturn);
    text.replace(QChar('\n'), kCellBreak);
    return text;
}

QString textOf(QStringView line) { return line.toString(); }
QString textOf(QLatin1String line) { return QString(line); }

template <typename View>
QString fromCellLine(View line)
{
    QString text = textOf(line);
    // Most cells hold neither mark: no second pass over them.
    if (text.contains(kCellBreak))
        text.replace(kCellBreak, QChar('\n'));
    if (text.contains(kCellReturn))
        text.replace(kCellReturn, QChar('\r'));
    return text;
}

// True when a line from `first` on holds text: the file holds more than its
// counts line declares. Empty lines there carry nothing and are let be.
template <typename View>
bool hasTextAfter(const QList<View> &lines, qint64 first)
{
    for (qint64 i = first; i < lines.size(); ++i)
        if (!lines.at(int(i)).isEmpty())
            return true;
    return false;
}

// The number in VB's print form: the sign's place (a blank), digits, a blank.
QString printForm(qint64 n)
{
    return (n < 0 ? QString() : QStringLiteral(" ")) + QString::number(n) + QLatin1Char(' ');
}

// The file's lines: CR LF, CR and LF each end one. One pass over the text,
// no pattern matching and no copies: a list of many thousand rows reads at
// start-up, and each cell's text is made once, from its view. The line end
// of the last line leaves no empty piece behind it.
template <typename View, typename Char>
QList<View> splitLines(const Char *d, qsizetype n)
{
    QList<View> lines;
    qsizetype ends = 0;
    for (qsizetype i = 0; i < n; ++i)
        ends += d[i] == Char('\n') || (d[i] == Char('\r') && (i + 1 == n || d[i + 1] != Char('\n')));
    lines.reserve(ends + 1);
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const Char c = d[i];
        if (c != Char('\n') && c != Char('\r'))
            continue;
        lines.append(View(d + start, i - start));
        if (c == Char('\r') && i + 1 < n && d[i + 1] == Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < n || lines.isEmpty())
        lines.append(View(d + start, n - start));
    return lines;
}

// The counts line's numbers, separated by blanks and commas.
QStringList splitCounts(const QString &line)
{
    QStringList out;
    QString token;
    for (QChar c : line) {
        if (c.isSpace() || c == QLatin1Char(',')) {
            if (!token.isEmpty())
                out.append(token);
            token.clear();
        } else {
            token.append(c);
        }
    }
    if (!token.isEmpty())
        out.append(token);
    return out;
}

bool parseCount(const QString &token, qint64 *n)
{
    bool ok = false;
    const qint64 v = token.toLongLong(&ok);
    if (ok)
        *n = v;
    return ok;
}

void paint(GridModel *grid, const QColor &keyBack)
{
    for (int r = 0; r < grid->rows(); ++r)
        grid->setRowColor(r, GridFile::IsOdd(r) ? keyBack : GridFile::plainBack());
}
} // namespace

QByteArray GridFile::encode(const GridModel &grid)
{
    const QString crlf = QStringLiteral("\r\n");
    QString out;
    out += printForm(grid.rows()) + printForm(grid.cols()) + crlf;
    for (int r = 0; r < grid.rows(); ++r)
        for (int c = 0; c < grid.cols(); ++c)
            out += toCellLine(grid.text(r, c)) + crlf;
    return platform::TextCodec::encode(out);
}

namespace {
// The writer ends every line, the last one too, and writes every cell it
// declares: a file that stops short of that was cut (a full disk, a copy
// broken off), and what is missing may have held entries.
template <typename View>
bool cutShort(const QList<View> &lines, qint64 cells, bool endsWithLineEnd)
{
    return lines.size() - 1 < cells || (!endsWithLineEnd && lines.size() - 1 <= cells);
}

template <typename View>
GridFile::Status decodeLines(const QList<View> &lines, GridModel *grid, bool endsWithLineEnd)
{
    if (lines.isEmpty())
        return GridFile::Empty;
    const QStringList counts = splitCounts(textOf(lines.first()));
    qint64 rows = 0, cols = 0;
    if (counts.isEmpty() || !parseCount(counts.at(0), &rows) || rows < 1)
        return GridFile::Damaged;
    if (rows == 1) {
        // One empty row; nothing more is read. Its cells' lines may hold
        // text, but text past them means the file is not what it says.
        qint64 cells = 1;
        if (!(counts.size() >= 2 && parseCount(counts.at(1), &cells) && cells >= 1 && cells <= GridFile::kMaxCols))
            cells = 1;
        if (hasTextAfter(lines, 1 + cells))
            return GridFile::Overlong;
        return cutShort(lines, cells, endsWithLineEnd) ? GridFile::Cut : GridFile::Ok;
    }
    if (counts.size() < 2 || !parseCount(counts.at(1), &cols) || cols < 1 || cols > GridFile::kMaxCols)
        return GridFile::Damaged;
    const qint64 available = lines.size() - 1;
    if (rows > (available + GridFile::kSlackCells) || rows * cols > available + GridFile::kSlackCells)
        return GridFile::Damaged;

    // Built aside and handed over whole: a list of many thousand rows is
    // read at start-up.
    const qint64 total = rows * cols;
    QStringList cells;
    cells.reserve(total);
    int next = 1;
    for (qint64 i = 0; i < total; ++i, ++next)
        cells.append(next < lines.size() ? fromCellLine(lines.at(next)) : QString());
    grid->setCells(std::move(cells), int(rows), int(cols));
    if (hasTextAfter(lines, next))
        return GridFile::Overlong;
    return cutShort(lines, total, endsWithLineEnd) ? GridFile::Cut : GridFile::Ok;
}
} // namespace

GridFile::Status GridFile::decode(const QByteArray &bytes, GridModel *grid)
{
    grid->clear();
    if (bytes.isEmpty())
        return Empty;
    // Plain ASCII reads the same in every encoding the codec would choose:
    // its lines are made into cells straight from the bytes, without a
    // decoded copy of the whole file first.
    const bool lineEnd = bytes.endsWith('\n') || bytes.endsWith('\r');
    if (platform::TextCodec::isAscii(bytes))
        return decodeLines(splitLines<QLatin1String>(bytes.constData(), bytes.size()), grid, lineEnd);
    bool mixed = false;
    const QString text = platform::TextCodec::decode(bytes, &mixed);
    const Status s = decodeLines(splitLines<QStringView>(text.constData(), text.size()), grid, lineEnd);
    return s == Ok && mixed ? Mixed : s;
}

bool GridFile::WriteGridFile(const QString &path, const GridModel &grid, QString *error)
{
    if (isWriteBlocked(path)) {
        if (error)
            *error = QStringLiteral("the file could not be read earlier and was left as it is");
        return false;
    }
    return platform::saveFileAtomic(path, encode(grid), error);
}

GridFile::Status GridFile::ReadGridFile(const QString &path, GridModel *grid, QString *error)
{
    grid->clear();
    if (!QFileInfo::exists(path))
        return Missing;
    QByteArray bytes;
    if (!platform::readFile(path, &bytes, error) || QFileInfo(path).isDir())
        return Unreadable;
    const Status s = decode(bytes, grid);
    for (int r = 0; r < grid->rows(); ++r)
        grid->setRowColor(r, plainBack());
    return s;
}

GridFile::Status GridFile::ReadRemindGridFile(const QString &path, GridModel *grid, QWidget *parent)
{
    const Status s = ReadGridFile(path, grid);
    colourRemind(grid);
    keepAsideOnce(path, s, parent);
    return s;
}

GridFile::Status GridFile::ReadPriorityGridFile(const QString &path, GridModel *grid, QWidget *parent)
{
    const Status s = ReadGridFile(path, grid);
    colourPriority(grid);
    keepAsideOnce(path, s, parent);
    return s;
}

void GridFile::colourRemind(GridModel *grid) { paint(grid, remindKeyBack()); }
void GridFile::colourPriority(GridModel *grid) { paint(grid, priorityKeyBack()); }

void GridFile::keepAsideOnce(const QString &path, Status status, QWidget *parent)
{
    if (status != Damaged && status != Unreadable && status != Overlong && status != Cut && status != Mixed)
        return;
    const platform::DamagedAside aside = platform::keepDamagedCopyOnce(path);
    if (!aside.first)
        return;
    const QString &copy = aside.copy;
    const QString name = QFileInfo(path).fileName();
    QString text;
    switch (status) {
    case Overlong:
        text = QStringLiteral("The list file \"%1\" holds more lines than it declares; "
                              "the lines after the list were left out.")
                   .arg(name);
        break;
    case Cut:
        text = QStringLiteral("The list file \"%1\" ends before the last of the lines it declares: it was cut "
                              "short, and the missing entries are empty.")
                   .arg(name);
        break;
    case Mixed:
        text = QStringLiteral("The list file \"%1\" is UTF-8 with some bytes of another encoding in it; "
                              "those were read as Windows-1252 characters.")
                   .arg(name);
        break;
    default:
        text = QStringLiteral("The list file \"%1\" could not be read, so the list starts empty.").arg(name);
    }
    if (!copy.isEmpty())
        text += QStringLiteral("\nThe file was kept as \"%1\".").arg(QFileInfo(copy).fileName());
    else
        text += QStringLiteral("\nIt could not be copied aside, so it will not be saved over.");
    platform::Prompts::current().message(parent, text, platform::Prompts::Exclamation);
}

bool GridFile::isWriteBlocked(const QString &path) { return platform::isSaveBlocked(path); }

void GridFile::resetDamageMemory() { platform::resetDamagedFiles(); }
