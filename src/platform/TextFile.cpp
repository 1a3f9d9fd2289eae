#include "platform/TextFile.h"

#include <QDateTime>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace platform {
namespace TextCodec {
namespace {
// Windows-1252 0x80..0x9F; 0 marks the five undefined bytes, which map to the
// C1 control of the same number as everyone else's decoders do.
const char16_t kHigh[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};
} // namespace

int cp1252Byte(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == u || (kHigh[i] == 0 && u == 0x80 + i))
            return 0x80 + i;
    return -1;
}

QString fromCp1252(const QByteArray &bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        const unsigned char b = static_cast<unsigned char>(ch);
        if (b >= 0x80 && b <= 0x9F)
            out.append(QChar(kHigh[b - 0x80] ? kHigh[b - 0x80] : char16_t(b)));
        else
            out.append(QChar(b));
    }
    return out;
}

bool isAscii(const QByteArray &bytes)
{
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

bool fitsCp1252(const QString &text)
{
    for (QChar c : text)
        if (cp1252Byte(c) < 0)
            return false;
    return true;
}

QByteArray toCp1252(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        const int b = cp1252Byte(c);
        out.append(char(b < 0 ? '?' : b));
    }
    return out;
}

namespace {
// The length of the valid UTF-8 sequence of more than one byte at d[i], or
// 0 when none starts there.
int utf8SequenceAt(const unsigned char *d, qsizetype i, qsizetype n)
{
    const unsigned char b = d[i];
    int len = 0;
    unsigned char lo = 0x80, hi = 0xBF; // the second byte's range
    if (b >= 0xC2 && b <= 0xDF) {
        len = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        len = 3;
        if (b == 0xE0)
            lo = 0xA0; // no overlong forms
        else if (b == 0xED)
            hi = 0x9F; // no surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
        len = 4;
        if (b == 0xF0)
            lo = 0x90;
        else if (b == 0xF4)
            hi = 0x8F;
    } else {
        return 0;
    }
    if (i + len > n || d[i + 1] < lo || d[i + 1] > hi)
        return 0;
    for (int k = 2; k < len; ++k)
        if (d[i + k] < 0x80 || d[i + k] > 0xBF)
            return 0;
    return len;
}

// UTF-8 with stray bytes: each valid sequence as UTF-8, every other byte as
// Windows-1252. Counts the stray bytes, and the sequences that speak for
// UTF-8: not those that Windows-1252 text makes by chance (a capital or
// "ß" before a quote or a dash gives a C1 control or a letter of Thaana or
// N'Ko, never a character of a name).
struct MixedCount {
    int evidence = 0;
    int stray = 0;
};
QString decodeUtf8WithStrays(const QByteArray &bytes, MixedCount *count)
{
    const auto *d = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype n = bytes.size();
    QString out;
    out.reserve(n);
    for (qsizetype i = 0; i < n;) {
        if (d[i] < 0x80) {
            out.append(QChar(d[i]));
            ++i;
            continue;
        }
        const int len = utf8SequenceAt(d, i, n);
        if (len == 0) {
            out.append(fromCp1252(QByteArray(1, char(d[i]))));
            ++count->stray;
            ++i;
            continue;
        }
        const QString ch = QString::fromUtf8(reinterpret_cast<const char *>(d + i), len);
        const char32_t u = ch.size() == 1 ? ch.at(0).unicode() : 0x10000;
        if (!(u >= 0x80 && u <= 0x9F) && !(u >= 0x780 && u <= 0x7FF))
            ++count->evidence;
        out.append(ch);
        i += len;
    }
    return out;
}

bool decodeBom(const QByteArray &bytes, QString *text, bool *mixed)
{
    // Only the mark itself goes: a U+FEFF right after it is text.
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        // Stateless: a sequence cut at the end is an error, never held back.
        QStringDecoder dec(QStringDecoder::Utf8,
                           QStringDecoder::Flag::ConvertInitialBom | QStringDecoder::Flag::Stateless);
        *text = dec.decode(bytes.mid(3));
        if (dec.hasError()) {
            // The mark says UTF-8: whatever else is in there is a stray byte.
            MixedCount count;
            *text = decodeUtf8WithStrays(bytes.mid(3), &count);
            if (mixed)
                *mixed = true;
        }
        return true;
    }
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder dec(bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                           QStringDecoder::Flag::ConvertInitialBom);
        *text = dec.decode(bytes.mid(2));
        return true;
    }
    return false;
}
} // namespace

QString decodeNoGuess(const QByteArray &bytes)
{
    QString text;
    if (decodeBom(bytes, &text, nullptr))
        return text;
    return fromCp1252(bytes);
}

QString decode(const QByteArray &bytes, bool *mixed)
{
    if (mixed)
        *mixed = false;
    QString text;
    if (decodeBom(bytes, &text, mixed))
        return text;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString s = utf8.decode(bytes);
    if (!utf8.hasError())
        return s;
    // Mostly UTF-8 with a few stray bytes is UTF-8 that another editor
    // touched; anything else is a Windows-1252 file, as older files are.
    MixedCount count;
    QString both = decodeUtf8WithStrays(bytes, &count);
    if (count.evidence > 0 && count.stray > 0 && count.evidence >= count.stray) {
        if (mixed)
            *mixed = true;
        return both;
    }
    return fromCp1252(bytes);
}

QByteArray encodeFor(const QString &text, Reader reader)
{
    if (fitsCp1252(text)) {
        QByteArray bytes = toCp1252(text);
        if (reader(bytes) == text)
            return bytes;
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

QByteArray encode(const QString &text)
{
    return encodeFor(text, [](const QByteArray &b) { return decode(b); });
}

} // namespace TextCodec

namespace {
// The rename lives in the folder's own entries: without this a power cut
// soon after a save can bring back the old file (or none).
void syncFolderOf(const QString &path)
{
#ifdef Q_OS_UNIX
    const QByteArray dir = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
#else
    Q_UNUSED(path);
#endif
}
} // namespace

bool saveFileAtomic(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile f(path);
    // Unbuffered: a short write (full disk) must show in write()'s count;
    // through the buffer it is lost at commit, which then renames a cut-off
    // file over the old one.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    if (f.write(bytes) != bytes.size()) {
        if (error)
            *error = f.errorString();
        f.cancelWriting();
        return false;
    }
    if (!f.commit()) {
        if (error)
            *error = f.errorString();
        return false;
    }
    syncFolderOf(path);
    return true;
}

bool isInterruptedSaveOf(const QString &fileName, const QString &name)
{
    // The temporary of a save is the file's name, a dot and six random
    // letters and digits. A plain word there ("backup", "OLDONE") is a name
    // someone chose, never one of ours: it needs two kinds of character.
    if (fileName.size() != name.size() + 7 || !fileName.startsWith(name) || fileName.at(name.size()) != QLatin1Char('.'))
        return false;
    int lower = 0, upper = 0, digits = 0;
    for (const QChar c : QStringView(fileName).mid(name.size() + 1)) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            ++lower;
        else if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            ++upper;
        else if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            ++digits;
        else
            return false;
    }
    return (lower > 0) + (upper > 0) + (digits > 0) >= 2;
}

QStringList removeInterruptedSaves(const QString &dir, const QStringList &names)
{
    QStringList removed;
    const QDir folder(dir);
    // One listing of the folder for all the names: this runs at start-up.
    QStringList patterns;
    for (const QString &name : names)
        patterns << name + QStringLiteral(".??????");
    const QStringList found = folder.entryList(patterns, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        for (const QString &candidate : found) {
            if (!isInterruptedSaveOf(candidate, name))
                continue;
            const QFileInfo fi(folder.filePath(candidate));
            // A link may point anywhere: only a plain file of our own goes.
            if (fi.isSymLink() || !fi.isFile())
                continue;
            if (QFile::remove(fi.filePath()))
                removed << candidate;
        }
    }
    return removed;
}

bool readFile(const QString &path, QByteArray *bytes, QString *error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    *bytes = f.readAll();
    return true;
}

bool readTextFile(const QString &path, QString *text, QString *error)
{
    QByteArray bytes;
    if (!readFile(path, &bytes, error))
        return false;
    *text = TextCodec::decode(bytes);
    return true;
}

bool writeTextFile(const QString &path, const QString &text, QString *error)
{
    return saveFileAtomic(path, TextCodec::encode(text), error);
}

QString keepDamagedCopy(const QString &path)
{
    if (!QFileInfo::exists(path))
        return {};
    const QString copy = path + QStringLiteral(".damaged-")
                         + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    if (QFile::exists(copy))
        return copy;
    return QFile::copy(path, copy) ? copy : QString();
}

namespace {
QSet<QString> &damagedMet()
{
    static QSet<QString> s;
    return s;
}
QSet<QString> &damagedBlocked()
{
    static QSet<QString> s;
    return s;
}
QString fileKey(const QString &path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }
} // namespace

DamagedAside keepDamagedCopyOnce(const QString &path)
{
    DamagedAside r;
    const QString k = fileKey(path);
    if (damagedMet().contains(k))
        return r;
    damagedMet().insert(k);
    r.first = true;
    r.copy = keepDamagedCopy(path);
    if (r.copy.isEmpty())
        damagedBlocked().insert(k);
    return r;
}

bool isSaveBlocked(const QString &path) { return damagedBlocked().contains(fileKey(path)); }

void resetDamagedFiles()
{
    damagedMet().clear();
    damagedBlocked().clear();
}

} // namespace platform
