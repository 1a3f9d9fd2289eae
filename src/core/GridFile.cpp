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

using Span = GridModel::Span;

// True when a line from `first` on holds text: the file holds more than its
// counts line declares. Empty lines there carry nothing and are let be, and
// so are lines of blanks an editor left at the end.
bool hasTextAfter(const QByteArray &block, const std::vector<Span> &lines, size_t first)
{
    for (size_t i = first; i < lines.size(); ++i) {
        const char *d = block.constData() + lines[i].from;
        for (qint32 k = 0; k < lines[i].size; ++k)
            if (d[k] != ' ' && d[k] != '\t')
                return true;
    }
    return false;
}

// The number in VB's print form: the sign's place (a blank), digits, a blank.
QString printForm(qint64 n)
{
    return (n < 0 ? QString() : QStringLiteral(" ")) + QString::number(n) + QLatin1Char(' ');
}

// The file's lines: CR LF, CR and LF each end one. One pass over the bytes,
// no pattern matching and no copies: a list of many thousand rows reads at
// start-up, and its cells stay where they lie in the file's bytes (see
// GridModel::setCells). The same pass tells whether every byte is ASCII and
// whether a cell holds a line-break mark. The line end of the last line
// leaves no empty piece behind it.
struct Lines {
    std::vector<Span> spans;
    bool ascii = true;
    bool marks = false;
};

Lines splitLines(const QByteArray &block)
{
    const char *d = block.constData();
    const qsizetype n = block.size();
    Lines out;
    out.spans.reserve(size_t(n / 24) + 16);
    unsigned char high = 0;
    bool marks = false;
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned char c = static_cast<unsigned char>(d[i]);
        high |= c;
        if (c > '\r')
            continue;
        if (c != '\n' && c != '\r') {
            marks = marks || c == 0x0B || c == 0x0C;
            continue;
        }
        out.spans.push_back({quint32(start), qint32(i - start)});
        if (c == '\r' && i + 1 < n && d[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < n || out.spans.empty())
        out.spans.push_back({quint32(start), qint32(n - start)});
    out.ascii = high < 0x80;
    out.marks = marks;
    return out;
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
// The writer writes every cell it declares, each on a line of its own: a
// file that stops short of that was cut (a full disk, a copy broken off),
// and what is missing may have held entries. Editors change the end of a
// file the writer made without harm: they drop the last line end (and with
// it the line of a last cell that was empty), so the last declared cell may
// be missing after a last line that is whole.
bool cutShort(const std::vector<Span> &lines, qint64 cells, bool endsWithLineEnd)
{
    const qint64 present = qint64(lines.size()) - 1;
    return present < cells - 1 || (present == cells - 1 && !endsWithLineEnd);
}

// `block`: the file's text in UTF-8 (its own bytes when they are plain ASCII).
GridFile::Status decodeBlock(QByteArray block, Lines split, GridModel *grid, bool endsWithLineEnd)
{
    std::vector<Span> &lines = split.spans;
    if (lines.empty())
        return GridFile::Empty;
    const QStringList counts = splitCounts(QString::fromUtf8(block.constData() + lines[0].from, lines[0].size));
    qint64 rows = 0, cols = 0;
    if (counts.isEmpty() || !parseCount(counts.at(0), &rows) || rows < 1)
        return GridFile::Damaged;
    if (rows == 1) {
        // One empty row; nothing more is read. Its cells' lines may hold
        // text, but text past them means the file is not what it says.
        qint64 cells = 1;
        if (!(counts.size() >= 2 && parseCount(counts.at(1), &cells) && cells >= 1 && cells <= GridFile::kMaxCols))
            cells = 1;
        if (hasTextAfter(block, lines, size_t(1 + cells)))
            return GridFile::Overlong;
        return cutShort(lines, cells, endsWithLineEnd) ? GridFile::Cut : GridFile::Ok;
    }
    if (counts.size() < 2 || !parseCount(counts.at(1), &cols) || cols < 1 || cols > GridFile::kMaxCols)
        return GridFile::Damaged;
    const qint64 available = qint64(lines.size()) - 1;
    if (rows > (available + GridFile::kSlackCells) || rows * cols > available + GridFile::kSlackCells)
        return GridFile::Damaged;

    const qint64 total = rows * cols;
    const size_t next = size_t(1 + total);
    const bool overlong = hasTextAfter(block, lines, next);
    const bool cut = cutShort(lines, total, endsWithLineEnd);
    // The cells are the lines after the counts line; missing ones empty.
    lines.erase(lines.begin());
    lines.resize(size_t(total));
    // A cell's line breaks travel as marks of one byte each: turned back in
    // place, the cells keep their places.
    if (split.marks) {
        block.replace(kCellBreak.toLatin1(), '\n');
        block.replace(kCellReturn.toLatin1(), '\r');
    }
    grid->setCells(std::move(block), std::move(lines), int(rows), int(cols));
    if (overlong)
        return GridFile::Overlong;
    return cut ? GridFile::Cut : GridFile::Ok;
}
} // namespace

GridFile::Status GridFile::decode(const QByteArray &bytes, GridModel *grid)
{
    grid->clear();
    if (bytes.isEmpty())
        return Empty;
    // Plain ASCII reads the same in every encoding the codec would choose:
    // its bytes are the cells' text as they are, without a decoded copy.
    const bool lineEnd = bytes.endsWith('\n') || bytes.endsWith('\r');
    Lines lines = splitLines(bytes);
    if (lines.ascii)
        return decodeBlock(bytes, std::move(lines), grid, lineEnd);
    bool mixed = false;
    const QByteArray text = platform::TextCodec::decode(bytes, &mixed).toUtf8();
    lines = splitLines(text);
    const Status s = decodeBlock(text, std::move(lines), grid, lineEnd);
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
        text += QLatin1Char('\n') + platform::notCopiedAsideText(aside.why);
    platform::Prompts::current().message(parent, text, platform::Prompts::Exclamation);
}

bool GridFile::isWriteBlocked(const QString &path) { return platform::isSaveBlocked(path); }

void GridFile::resetDamageMemory() { platform::resetDamagedFiles(); }
