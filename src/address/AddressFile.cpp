/*
 * Reads and writes the address file, where every entry is written as AddressRecord::FieldCount
 * lines, each field in double quotes and ended by CR LF, then encoded through platform::TextCodec.
 * parse() decodes the bytes and hands the text to FieldReader, which takes one field at a time and
 * counts whatever does not match that layout. Any such count marks the result Damaged.
 * ReadAddressFile() then loads whatever entries were read and calls keepAsideOnce(), which copies
 * the file aside and tells the user. Every save goes through writeListQuietly() or write(), so a
 * path blocked by platform::isSaveBlocked() is never written over by the list saves.
 * BackupAddresses() keeps asking for a target until it gets one that is neither of the program's
 * own files.
 */
#include "address/AddressFile.h"
#include "address/AddressList.h"

#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>


using platform::Prompts;

namespace AddressFile {

namespace {

// Only space and tab count as blank; a CR is dealt with separately by each caller, so that CR LF
// and lone-CR line ends are still seen as line ends.
bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

// Reads fields one after the other out of the file's text.
class FieldReader {
public:
    // Keeps a reference to the text, not a copy, so the text must outlive the reader; parse()
    // gives it a local that lives through the whole loop.
    explicit FieldReader(const QString &text) : m_t(text) {}

    bool atEnd() const { return m_pos >= m_t.size(); }
    int droppedLines() const { return m_dropped; }
    int strayLines() const { return m_stray; }
    // Set only when a field's opening quote has no closing quote before the end of the text.
    bool endedInsideField() const { return m_openAtEnd; }

    // Blank lines carry no field: the writers never produce them, so one
    // between fields means the file is not what the writers made (it may
    // stand for an empty field, and the fields after it are then out of
    // place). Blank lines at the very end are let be.
    void skipBlankLines()
    {
        // Each pass looks past spaces, tabs and CRs; if a newline follows, that line was blank.
        // For example, "\r\n  \n\"x\"" skips two lines and adds 2 to m_stray.
        int skipped = 0;
        while (!atEnd()) {
            int p = m_pos;
            while (p < m_t.size() && (isBlank(m_t.at(p)) || m_t.at(p) == QLatin1Char('\r')))
                ++p;
            if (p >= m_t.size()) {
                // Only whitespace remains, so these are trailing blank lines: the reader moves to
                // the end and nothing is counted.
                m_pos = p;
                return;
            }
            // A line with content: m_pos stays at that line's start, so next() skips its leading
            // blanks itself.
            if (m_t.at(p) != QLatin1Char('\n'))
                break;
            m_pos = p + 1;
            ++skipped;
        }
        // Blank lines are counted as stray only when more text follows them.
        if (!atEnd())
            m_stray += skipped;
    }

    // Returns one field and moves m_pos to the start of the next one, counting any departure from
    // the written layout as it goes.
    QString next()
    {
        int p = m_pos;
        while (p < m_t.size() && isBlank(m_t.at(p)))
            ++p;
        if (p >= m_t.size() || m_t.at(p) != QLatin1Char('"')) {
            // A line without quotes (edited by hand, or not an address file
            // at all): the whole line is the field, and the file is damaged.
            ++m_stray;
            // The search starts at m_pos, not p, so the returned line keeps its leading blanks.
            const int nl = m_t.indexOf(QLatin1Char('\n'), m_pos);
            const int end = nl < 0 ? m_t.size() : nl;
            QString line = m_t.mid(m_pos, end - m_pos);
            if (line.endsWith(QLatin1Char('\r')))
                line.chop(1);
            m_pos = nl < 0 ? m_t.size() : nl + 1;
            return line;
        }
        const int open = p;
        // A quote cannot be escaped, so the first quote after the opening one closes the field;
        // format() writes none inside fields, because cleanField() turns them into curly quotes.
        const int close = m_t.indexOf(QLatin1Char('"'), open + 1);
        if (close < 0) {
            // The file ends inside the field: keep what is there.
            QString field = m_t.mid(open + 1);
            m_pos = m_t.size();
            m_openAtEnd = true;
            return unixBreaks(field);
        }
        // The field may span several lines; both quotes are left out of it.
        QString field = m_t.mid(open + 1, close - open - 1);
        p = close + 1;
        while (p < m_t.size() && isBlank(m_t.at(p)))
            ++p;
        if (p < m_t.size() && m_t.at(p) == QLatin1Char(',')) {
            // Fields separated by commas on one line (a CSV file): the next
            // starts here, but the writers never do this.
            ++m_stray;
            m_pos = p + 1;
        } else if (p >= m_t.size()) {
            // The closing quote was the last character of the text, apart from blanks.
            m_pos = p;
        } else if (m_t.at(p) == QLatin1Char('\n')) {
            m_pos = p + 1;
        } else if (m_t.at(p) == QLatin1Char('\r')) {
            // CR LF, or a CR alone as older files end their lines.
            m_pos = p + 1 < m_t.size() && m_t.at(p + 1) == QLatin1Char('\n') ? p + 2 : p + 1;
        } else {
            // Text after the closing quote cannot belong to any field.
            ++m_dropped;
            // The rest of the line after the stray text is skipped, and it counts as one dropped
            // line however long it is.
            const int nl = m_t.indexOf(QLatin1Char('\n'), p);
            m_pos = nl < 0 ? m_t.size() : nl + 1;
        }
        return unixBreaks(field);
    }

private:
    // Line breaks inside a field are kept as "\n"; stray CRs before one go.
    static QString unixBreaks(QString s)
    {
        // One or more CRs before a LF become a single LF, so "a\r\r\nb" becomes "a\nb"; a CR with
        // no LF after it is kept.
        if (s.contains(QLatin1Char('\r'))) {
            static const QRegularExpression crlf(QStringLiteral("\r+\n"));
            s.replace(crlf, QStringLiteral("\n"));
        }
        return s;
    }

    const QString &m_t;
    int m_pos = 0;
    int m_dropped = 0;
    int m_stray = 0;
    bool m_openAtEnd = false;
};

// Existing CR LF pairs are first made LF, so "a\r\nb" does not turn into "a\r\r\nb" when every LF
// then becomes CR LF; a lone CR is left alone.
QString windowsBreaks(const QString &s)
{
    if (!s.contains(QLatin1Char('\n')))
        return s;
    QString out = s;
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return out;
}

} // namespace

// Replaces straight quotes, which would end the field early on reading, with curly ones. A quote
// at the start, after whitespace or after one of ( [ { < becomes U+201C; any other becomes U+201D.
// For example, say "hi" becomes say “hi”.
QString cleanField(const QString &text)
{
    if (!text.contains(QLatin1Char('"')))
        return text;
    QString out = text;
    for (int i = 0; i < out.size(); ++i) {
        if (out.at(i) != QLatin1Char('"'))
            continue;
        const bool opening = i == 0 || out.at(i - 1).isSpace() || QStringLiteral("([{<").contains(out.at(i - 1));
        out[i] = opening ? QChar(0x201C) : QChar(0x201D);
    }
    return out;
}

// Applies cleanField() to every one of the record's FieldCount fields.
AddressRecord cleanRecord(const AddressRecord &record)
{
    AddressRecord r;
    for (int k = 0; k < AddressRecord::FieldCount; ++k)
        r[k] = cleanField(record[k]);
    return r;
}

// count is clamped to the number of entries: with 30 entries, a count of 50 writes 30 and a count
// of -1 writes nothing. Each entry gives exactly FieldCount quoted lines.
QByteArray format(const QVector<AddressRecord> &entries, int count)
{
    QString text;
    count = qBound(0, count, int(entries.size()));
    for (int i = 0; i < count; ++i)
        for (int k = 0; k < AddressRecord::FieldCount; ++k) {
            text += QLatin1Char('"');
            text += windowsBreaks(cleanField(entries.at(i)[k]));
            text += QStringLiteral("\"\r\n");
        }
    // Windows-1252 unless those bytes would read back changed.
    return platform::TextCodec::encode(text);
}

// Collects fields FieldCount at a time into records, skipping blank lines before every field. A
// record cut short by the end of the text is still appended.
ReadResult parse(const QByteArray &bytes)
{
    ReadResult r;
    const QString text = platform::TextCodec::decode(bytes, &r.mixedEncoding);
    FieldReader in(text);
    for (;;) {
        in.skipBlankLines();
        if (in.atEnd())
            break;
        AddressRecord rec;
        int k = 0;
        for (; k < AddressRecord::FieldCount; ++k) {
            if (k > 0)
                in.skipBlankLines();
            if (in.atEnd())
                break;
            rec[k] = in.next();
        }
        // After the loop this holds the field count of the last record only; a value below
        // FieldCount means that record is short.
        r.lastEntryFields = k;
        // Entries past MaxEntries are counted rather than kept, and reading goes on so that the
        // count is complete.
        if (r.entries.size() < MaxEntries)
            r.entries.append(rec);
        else
            ++r.droppedEntries;
    }
    r.droppedLines = in.droppedLines();
    r.strayLines = in.strayLines();
    r.endsInsideField = in.endedInsideField();
    // Any one problem marks the file Damaged; otherwise status keeps the value ReadResult starts
    // with.
    if (r.droppedLines > 0 || r.strayLines > 0 || r.droppedEntries > 0 || r.endsInsideField
        || r.lastEntryFields < AddressRecord::FieldCount || r.mixedEncoding)
        r.status = Status::Damaged;
    return r;
}

// A missing path gives Missing and a folder or failed read gives Unreadable with a reason; neither
// is parsed.
ReadResult read(const QString &path)
{
    QFileInfo fi(path);
    if (!fi.exists()) {
        ReadResult r;
        r.status = Status::Missing;
        return r;
    }
    QByteArray bytes;
    QString error;
    if (fi.isDir() || !platform::readFile(path, &bytes, &error)) {
        ReadResult r;
        r.status = Status::Unreadable;
        r.error = fi.isDir() ? QStringLiteral("it is a folder") : error;
        return r;
    }
    return parse(bytes);
}

// No blocked-file check here; writeListQuietly() makes that check, and BackupAddresses() calls
// this directly for a file the user chose.
bool write(const QString &path, const QVector<AddressRecord> &entries, int count, QString *error)
{
    return platform::saveFileAtomic(path, format(entries, count), error);
}

QString dataFilePath() { return platform::Paths::dataFile(QStringLiteral("address1.dat")); }
QString tmpFilePath() { return platform::Paths::dataFile(QStringLiteral("address1tmp.dat")); }

void resetDamageMemory() { platform::resetDamagedFiles(); }

bool isDataFileBlocked() { return platform::isSaveBlocked(dataFilePath()); }

} // namespace AddressFile

namespace {

using namespace AddressFile;

// Tells the user once per run that the data file could not be read whole,
// after keeping a copy of it aside; when no copy can be made, the file is
// not saved over for the rest of the run.
void keepAsideOnce(const QString &path, const ReadResult &r, QWidget *parent)
{
    // The message is shown only when aside.first is set; otherwise the function returns without
    // telling the user anything.
    const platform::DamagedAside aside = platform::keepDamagedCopyOnce(path);
    if (!aside.first)
        return;
    const QString &copy = aside.copy;
    const QString name = QFileInfo(path).fileName();
    QString text;
    if (r.status == Status::Unreadable) {
        text = QStringLiteral("The address file \"%1\" could not be read (%2), so the address book starts empty.")
                   .arg(name, r.error);
    } else {
        QStringList what;
        if (r.droppedLines > 0)
            what << QStringLiteral("%1 line(s) not in the address format were left out").arg(r.droppedLines);
        if (r.strayLines > 0)
            what << QStringLiteral("%1 line(s) are not in the address format (blank, without quotes or "
                                   "with fields separated by commas), so fields may be out of place")
                        .arg(r.strayLines);
        if (r.droppedEntries > 0)
            what << QStringLiteral("only the first %1 entries were read, %2 more were left out")
                        .arg(MaxEntries)
                        .arg(r.droppedEntries);
        if (r.endsInsideField)
            what << QStringLiteral("the file ends inside a field, without its closing quote: it was cut short");
        if (r.lastEntryFields < AddressRecord::FieldCount)
            what << QStringLiteral("its fields do not make whole entries of %1 (the last entry has %2): an entry "
                                   "is short, so the fields after it are out of place, or the file was cut short")
                        .arg(AddressRecord::FieldCount)
                        .arg(r.lastEntryFields);
        if (r.mixedEncoding)
            what << QStringLiteral("it is UTF-8 with some bytes of another encoding in it, which were read as "
                                   "Windows-1252 characters");
        text = QStringLiteral("The address file \"%1\" could not be read whole: %2.").arg(name, what.join(QStringLiteral("; ")));
    }
    // An empty copy path means no copy was made; aside.why supplies the reason given to the user.
    if (copy.isEmpty()) {
        text += QLatin1Char('\n') + platform::notCopiedAsideText(aside.why);
    } else {
        text += QStringLiteral("\nThe file was kept as \"%1\".").arg(QFileInfo(copy).fileName());
    }
    Prompts::current().message(parent, text, Prompts::Exclamation);
}

QString blockedReason() { return QStringLiteral("the file could not be read earlier and was left as it is"); }

// Writes the shared Addresses list with its AddressCount; a blocked path is refused before
// anything is formatted, and blockedReason() is given as the error.
bool writeListQuietly(const QString &path, QString *error)
{
    if (platform::isSaveBlocked(path)) {
        if (error)
            *error = blockedReason();
        return false;
    }
    return write(path, Addresses, AddressCount, error);
}

bool writeList(const QString &path, QWidget *parent)
{
    QString error;
    if (writeListQuietly(path, &error)) {
        // The error string also reaches tellUnconfirmedSave() after a successful write.
        platform::tellUnconfirmedSave(parent, path, error);
        return true;
    }
    // Where every write is refused for the run, the next change cannot
    // save it either: say so, and point to the way that still keeps it.
    const QString after = platform::isSaveBlocked(path)
                              ? QStringLiteral("The file is not saved over while Malvorin runs, so the change "
                                               "is lost when Malvorin ends. Use Backup to keep the list in "
                                               "another file.")
                              : QStringLiteral("The change is kept while Malvorin runs and is saved with the "
                                               "next change that can be written.");
    Prompts::current().message(parent,
                               QStringLiteral("The address list could not be saved to \"%1\":\n%2\n%3")
                                   .arg(QDir::toNativeSeparators(path), error, after),
                               Prompts::Critical);
    return false;
}

// Three tests, from cheapest to strictest. The first compares cleaned absolute paths, so
// "/u/./d/a.dat" matches "/u/d/a.dat". The second compares canonical folders plus the file name,
// which also works for a file that does not exist yet. The third compares canonical paths when
// both files exist.
bool sameFile(const QString &a, const QString &b)
{
    const QFileInfo fa(a), fb(b);
    if (QDir::cleanPath(fa.absoluteFilePath()) == QDir::cleanPath(fb.absoluteFilePath()))
        return true;
    // Through links or another spelling of the same folder.
    const QString da = QFileInfo(fa.absolutePath()).canonicalFilePath();
    const QString db = QFileInfo(fb.absolutePath()).canonicalFilePath();
    if (!da.isEmpty() && da == db && fa.fileName() == fb.fileName())
        return true;
    return fa.exists() && fb.exists() && fa.canonicalFilePath() == fb.canonicalFilePath();
}

} // namespace

// The list is replaced with whatever was read, so a damaged file still shows its readable entries.
// A missing file leaves the list empty without any message.
void ReadAddressFile(QWidget *parent)
{
    const QString path = dataFilePath();
    ReadResult r = read(path);
    SetAddressList(r.entries);
    if (r.status == Status::Unreadable || r.status == Status::Damaged)
        keepAsideOnce(path, r, parent);
}

bool SaveAddressFile(QWidget *parent) { return writeList(dataFilePath(), parent); }

bool SaveAddressFileQuietly(QString *error) { return writeListQuietly(dataFilePath(), error); }

bool CreateAddressFile(QWidget *parent) { return writeList(dataFilePath(), parent); }

bool WriteAddressTmpFile(QWidget *parent) { return writeList(tmpFilePath(), parent); }

// Loops until the user cancels, a write succeeds or a write fails. A refused name or a declined
// replace goes back to the file dialog, while a failed write ends the loop with false.
bool BackupAddresses(QWidget *parent)
{
    Prompts &p = Prompts::current();
    for (;;) {
        Prompts::FileRequest req;
        req.title = QStringLiteral("Backup data");
        req.filter = QStringLiteral("Address data (*.dat) |*.dat");
        req.fileName = platform::Paths::dataDir();
        const Prompts::FileAnswer a = p.saveFile(parent, req);
        if (!a.accepted || a.fileName.isEmpty())
            return false;
        const QString path = a.fileName;
        // Both the data file and the tmp file are refused, since a backup written over either
        // would replace a file the program itself uses.
        if (sameFile(path, dataFilePath()) || sameFile(path, tmpFilePath())) {
            p.message(parent,
                      QStringLiteral("Can't overwrite files needed for Malvorin. Choose a different name for backup file."),
                      Prompts::Critical, Prompts::OkOnly, QStringLiteral("Warning"));
            continue;
        }
        if (QFileInfo::exists(path)) {
            const auto answer = p.message(parent,
                                          QStringLiteral("The File ") + QDir::toNativeSeparators(path)
                                              + QStringLiteral(" already exists.\r\nDo you want to replace it?"),
                                          Prompts::NoIcon, Prompts::OkCancel);
            if (answer != Prompts::Ok)
                continue;
        }
        QString error;
        if (write(path, Addresses, AddressCount, &error)) {
            platform::tellUnconfirmedSave(parent, path, error);
            return true;
        }
        p.message(parent,
                  QStringLiteral("The backup could not be written to \"%1\":\n%2")
                      .arg(QDir::toNativeSeparators(path), error),
                  Prompts::Critical);
        return false;
    }
}
