#include "platform/TextFile.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"

#include <QDateTime>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QCoreApplication>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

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

// Windows-1252 text forms valid UTF-8 by chance where a capital, "ß" or a
// small accented letter stands right before characters that ordinary text
// puts after a word: closing quotes (the German ones too), dashes, an
// ellipsis, a no-break space, ™ ® ° ² ³... ("CAFÉ”" is C9 94, "café”…" is
// E9 94 85). Such a sequence read as Windows-1252 is ordinary text.
bool followsWord(unsigned char b)
{
    switch (b) {
    case 0x85: case 0x86: case 0x87: case 0x91: case 0x92: case 0x93: case 0x94: case 0x95: case 0x96:
    case 0x97: case 0x99: case 0x9B: case 0xA0: case 0xAD: case 0xAE: case 0xB0: case 0xB2: case 0xB3:
    case 0xB4: case 0xB7: case 0xB9: case 0xBB:
        return true;
    default:
        return false;
    }
}

bool isAsciiLetter(unsigned char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; }

// Whether a text written in UTF-8 would hold this character here. Not a C1
// control, a phonetic or rare Latin letter (but the Romanian, pinyin and
// Vietnamese ones and the schwa), an unusual combining mark, a letter of
// Syriac, Thaana, N'Ko, Samaritan or Mandaic, an unassigned or private
// character, nor a letter of another script glued to a Latin letter: what
// Windows-1252 capitals before punctuation give read as UTF-8.
bool likelyInUtf8(char32_t u, bool besideLatin)
{
    if (u < 0xA0)
        return false;
    if (u < 0x180)
        return true;
    if (u < 0x250)
        return (u >= 0x218 && u <= 0x21B) || (u >= 0x1CD && u <= 0x1DC) || u == 0x18F || u == 0x192 || u == 0x1A0
               || u == 0x1A1 || u == 0x1AF || u == 0x1B0;
    if (u < 0x300)
        return u == 0x259 || u == 0x2BC || (u >= 0x2C6 && u <= 0x2DD);
    if (u < 0x370) // the accents of decomposed Latin letters
        return u <= 0x30C || u == 0x323 || u == 0x327 || u == 0x328;
    if (u >= 0x700 && u < 0x900)
        return false;
    const QChar::Category cat = QChar::category(u);
    if (cat == QChar::Other_NotAssigned || cat == QChar::Other_PrivateUse || cat == QChar::Other_Surrogate)
        return false;
    return !(besideLatin && QChar::isLetter(u) && QChar::script(u) != QChar::Script_Latin);
}

// What the valid multi-byte sequences and the other bytes of a text say
// about its encoding. A sequence UTF-8 would hold that is not ordinary
// Windows-1252 text ("Ã©", "â€™") speaks for UTF-8; one that is ordinary
// Windows-1252 and that UTF-8 would not hold ("É”" read as "ɔ") for
// Windows-1252; the others either way ("Ã”" is "IRMÃ”" or "Ô") or neither.
struct EncodingSigns {
    int utf8 = 0;
    int cp1252 = 0;
    int either = 0;
    int neither = 0;
    int stray = 0;
};

void weighSequence(const unsigned char *d, qsizetype i, int len, qsizetype n, EncodingSigns *signs)
{
    char32_t u = d[i] & (0x7F >> len);
    bool ordinary = true;
    for (int k = 1; k < len; ++k) {
        u = (u << 6) | (d[i + k] & 0x3F);
        ordinary = ordinary && followsWord(d[i + k]);
    }
    const bool besideLatin = (i > 0 && isAsciiLetter(d[i - 1])) || (i + len < n && isAsciiLetter(d[i + len]));
    const bool likely = likelyInUtf8(u, besideLatin);
    if (likely)
        ++(ordinary ? signs->either : signs->utf8);
    else
        ++(ordinary ? signs->cp1252 : signs->neither);
}

QChar cp1252Char(unsigned char b)
{
    return b >= 0x80 && b <= 0x9F && kHigh[b - 0x80] ? QChar(kHigh[b - 0x80]) : QChar(b);
}

// Weighs every multi-byte sequence; with `out`, also reads each as UTF-8
// and every other byte as Windows-1252. With `untilUtf8`, stops at the
// first sign of UTF-8 (for a text known to be valid UTF-8).
EncodingSigns weighBytes(const QByteArray &bytes, QString *out, bool untilUtf8 = false)
{
    const auto *d = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype n = bytes.size();
    EncodingSigns signs;
    if (out)
        out->reserve(n);
    for (qsizetype i = 0; i < n;) {
        if (d[i] < 0x80) {
            if (out)
                out->append(QChar(d[i]));
            ++i;
            continue;
        }
        const int len = utf8SequenceAt(d, i, n);
        if (len == 0) {
            if (out)
                out->append(cp1252Char(d[i]));
            ++signs.stray;
            ++i;
            continue;
        }
        weighSequence(d, i, len, n, &signs);
        if (out)
            out->append(QString::fromUtf8(reinterpret_cast<const char *>(d + i), len));
        if (untilUtf8 && signs.utf8 > 0)
            break;
        i += len;
    }
    return signs;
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
            *text = QString();
            weighBytes(bytes.mid(3), text);
            if (mixed)
                *mixed = true;
        }
        return true;
    }
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder dec(bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                           QStringDecoder::Flag::ConvertInitialBom);
        *text = dec.decode(bytes.mid(2));
        // A half of a pair alone is no character: no encoding can write it
        // back, so it reads as the replacement character.
        for (qsizetype i = 0; i < text->size(); ++i) {
            const QChar c = text->at(i);
            if (c.isHighSurrogate() && i + 1 < text->size() && text->at(i + 1).isLowSurrogate())
                ++i;
            else if (c.isSurrogate())
                (*text)[i] = QChar::ReplacementCharacter;
        }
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
    if (!utf8.hasError()) {
        // Valid UTF-8, unless every sign says it is Windows-1252 text whose
        // bytes only by chance make UTF-8 ("CAFÉ–BAR").
        const EncodingSigns signs = weighBytes(bytes, nullptr, true);
        return signs.cp1252 > 0 && signs.utf8 == 0 && signs.neither == 0 ? fromCp1252(bytes) : s;
    }
    // Mostly UTF-8 with a few stray bytes is UTF-8 that another editor
    // touched; anything else is a Windows-1252 file, as older files are.
    // In doubt (a sequence ordinary Windows-1252 text makes, or none that
    // only UTF-8 makes) the whole file is Windows-1252: read and written
    // back so, its bytes stay as they are.
    const EncodingSigns signs = weighBytes(bytes, nullptr);
    if (signs.utf8 > 0 && signs.cp1252 == 0 && signs.neither == 0 && signs.utf8 + signs.either >= signs.stray) {
        if (mixed)
            *mixed = true;
        QString both;
        weighBytes(bytes, &both);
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
long systemWrite(int fd, const void *data, unsigned long size) { return long(::write(fd, data, size)); }
const SaveCalls kSystemCalls{systemWrite, ::fsync, ::close};
const SaveCalls *g_calls = &kSystemCalls;

const QLatin1String kSaveMarker(".malvorin-save-");

// Long names are cut so the temporary's name stays within the system's
// limit (255 bytes); the marker still makes it ours.
QString shortenedName(const QString &name)
{
    QString out = name;
    while (QFile::encodeName(out).size() > 180)
        out.chop(out.size() > 1 && out.at(out.size() - 1).isLowSurrogate() ? 2 : 1);
    return out;
}

QString randomLetters()
{
    static const char kChars[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString out;
    for (int i = 0; i < 6; ++i)
        out.append(QLatin1Char(kChars[QRandomGenerator::global()->bounded(36)]));
    return out;
}

// Where the bytes go: the file itself, or where its link points (a chain
// of links followed to its end), so the link stays a link.
bool writtenPath(const QString &path, QString *target, int *errnum)
{
    QString p = QFileInfo(path).absoluteFilePath();
    for (int hops = 0; QFileInfo(p).isSymLink(); ++hops) {
        if (hops == 40) {
            *errnum = ELOOP;
            return false;
        }
        p = QFileInfo(p).symLinkTarget();
    }
    *target = p;
    return true;
}

bool failSave(QString *error, int errnum)
{
    if (error)
        *error = saveErrorText(errnum);
    return false;
}

// The rename lives in the folder's own entries: without this a power cut
// soon after a save can bring back the old file (or none). A file system
// that cannot sync a folder (EINVAL) has nothing to report. A folder the
// user may write but not list (mode 0300) cannot be opened to sync: the
// whole file system is synced instead, through the file just saved in it.
int syncFolder(const QByteArray &dir, const QByteArray &fileInside)
{
    int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        if ((err != EACCES && err != EPERM) || fileInside.isEmpty())
            return err;
        fd = ::open(fileInside.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0)
            fd = ::open(fileInside.constData(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0)
            return err;
        const int rc = ::syncfs(fd);
        const int syncErr = rc != 0 ? errno : 0;
        ::close(fd);
        return syncErr;
    }
    int rc;
    while ((rc = g_calls->fsync(fd)) != 0 && errno == EINTR) {
    }
    const int err = rc != 0 && errno != EINVAL ? errno : 0;
    ::close(fd);
    return err;
}

// Folders the program made (makeFolder) whose entry in the folder above is
// not yet synced.
QMutex g_madeLock;
QSet<QString> g_made;

QString folderKey(const QString &path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

bool takeMade(const QString &folder)
{
    const QMutexLocker lock(&g_madeLock);
    return g_made.remove(folderKey(folder));
}

void putBackMade(const QString &folder)
{
    const QMutexLocker lock(&g_madeLock);
    g_made.insert(folderKey(folder));
}

QString unconfirmedNote(const QString &dir, int errnum)
{
    return QStringLiteral("the system could not confirm that it will outlast a power cut (the folder \"%1\" "
                          "could not be synced: %2)")
        .arg(QDir::toNativeSeparators(dir), saveErrorText(errnum));
}

// After the rename: the folder is synced, then every folder the program
// made above it, each into the one above, up to the first that was there.
// Empty when all is on the disk, else what could not be confirmed.
QString syncSavedFolder(const QString &dir, const QString &file)
{
    int err = syncFolder(QFile::encodeName(dir), QFile::encodeName(file));
    if (err != 0)
        return unconfirmedNote(dir, err);
    for (QString made = folderKey(dir); takeMade(made);) {
        const QString up = QFileInfo(made).absolutePath();
        if ((err = syncFolder(QFile::encodeName(up), QByteArray())) != 0) {
            putBackMade(made);
            return unconfirmedNote(up, err);
        }
        made = up;
    }
    return QString();
}

bool processRuns(qint64 pid)
{
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return false;
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}
} // namespace

void setSaveCalls(const SaveCalls *calls) { g_calls = calls ? calls : &kSystemCalls; }

QString saveErrorText(int errnum)
{
    if (errnum == ENOSPC)
        return QStringLiteral("the disk is full");
    if (errnum == EDQUOT)
        return QStringLiteral("disk quota exceeded");
    return qt_error_string(errnum);
}

QString saveTemporaryName(const QString &fileName, qint64 pid, const QString &random)
{
    return QLatin1Char('.') + shortenedName(fileName) + kSaveMarker + QString::number(pid) + QLatin1Char('-') + random;
}

bool saveFileAtomic(const QString &path, const QByteArray &bytes, QString *error)
{
    // Never into a data folder this copy no longer holds.
    const QString refusal = Paths::writeRefusal(path);
    if (!refusal.isEmpty()) {
        if (error)
            *error = refusal;
        return false;
    }
    QString target;
    int err = 0;
    if (!writtenPath(path, &target, &err))
        return failSave(error, err);
    const QFileInfo info(target);
    const QByteArray finalName = QFile::encodeName(target);
    const QByteArray dir = QFile::encodeName(info.absolutePath());

    // A file the user made read-only is not replaced behind his back.
    struct stat old {};
    const bool exists = ::stat(finalName.constData(), &old) == 0;
    if (exists && ::access(finalName.constData(), W_OK) != 0)
        return failSave(error, errno);

    QByteArray tmp;
    int fd = -1;
    for (int tries = 0; fd < 0 && tries < 100; ++tries) {
        tmp = dir + '/'
              + QFile::encodeName(saveTemporaryName(info.fileName(), QCoreApplication::applicationPid(), randomLetters()));
        // Not readable by others before it has the old file's permissions.
        fd = ::open(tmp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, exists ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST)
            return failSave(error, errno);
    }
    if (fd < 0)
        return failSave(error, EEXIST);

    const auto fail = [&](int errnum) {
        if (fd >= 0)
            ::close(fd);
        ::unlink(tmp.constData());
        return failSave(error, errnum);
    };
    // The old file's permissions (a file system without them keeps its own).
    if (exists)
        ::fchmod(fd, old.st_mode & 07777);

    // Every byte or a failure: a short write is retried for the rest, and a
    // device that takes nothing more without saying why is full.
    const char *data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const long n = g_calls->write(fd, data, (unsigned long)left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail(errno);
        }
        if (n == 0)
            return fail(ENOSPC);
        data += n;
        left -= n;
    }
    // Network file systems report a full disk or quota at fsync or close.
    int rc;
    while ((rc = g_calls->fsync(fd)) != 0 && errno == EINTR) {
    }
    if (rc != 0 && errno != EINVAL)
        return fail(errno);
    rc = g_calls->close(fd);
    const int closeErr = errno;
    fd = -1;
    if (rc != 0 && closeErr != EINTR) // after EINTR the file is closed and already synced
        return fail(closeErr);
    if (::rename(tmp.constData(), finalName.constData()) != 0)
        return fail(errno);
    // The new file is in place: the save counts, whatever follows.
    const QString unconfirmed = syncSavedFolder(info.absolutePath(), target);
    if (error)
        *error = unconfirmed;
    return true;
}

QString savedUnconfirmedText(const QString &path, const QString &unconfirmed)
{
    return QStringLiteral("\"%1\" was saved, but %2.").arg(QDir::toNativeSeparators(path), unconfirmed);
}

void tellUnconfirmedSave(QWidget *parent, const QString &path, const QString &unconfirmed)
{
    if (!unconfirmed.isEmpty())
        Prompts::current().message(parent, savedUnconfirmedText(path, unconfirmed), Prompts::Exclamation);
}

QString syncFolderOf(const QString &file)
{
    return syncSavedFolder(QFileInfo(file).absolutePath(), file);
}

bool makeFolder(const QString &path)
{
    // The missing folders, from the first that is there down to `path`.
    QStringList missing;
    for (QString p = folderKey(path); !QFileInfo(p).isDir();) {
        if (QFileInfo(p).exists() || QFileInfo(p).isSymLink())
            return false;
        missing.prepend(p);
        const QString up = QFileInfo(p).absolutePath();
        if (up == p)
            return false;
        p = up;
    }
    for (const QString &m : missing) {
        if (::mkdir(QFile::encodeName(m).constData(), 0777) == 0)
            putBackMade(m);
        else if (errno != EEXIST)
            return false;
    }
    return QFileInfo(path).isDir();
}

bool isInterruptedSave(const QString &fileName, qint64 *pid)
{
    // ".<name>.malvorin-save-<digits>-<six letters or digits>"
    static const QRegularExpression shape(
        QStringLiteral("^\\..+\\.malvorin-save-([0-9]{1,10})-[a-z0-9]{6}$"));
    const QRegularExpressionMatch m = shape.match(fileName);
    if (!m.hasMatch())
        return false;
    if (pid)
        *pid = m.captured(1).toLongLong();
    return true;
}

QStringList removeInterruptedSaves(const QString &dir)
{
    QStringList removed;
    const QDir folder(dir);
    const QStringList found = folder.entryList({QStringLiteral(".*") + kSaveMarker + QStringLiteral("*")},
                                               QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &candidate : found) {
        qint64 pid = 0;
        if (!isInterruptedSave(candidate, &pid))
            continue;
        // Another running copy may be saving a document here right now;
        // this process itself saves nothing while it cleans at start.
        if (pid != QCoreApplication::applicationPid() && processRuns(pid))
            continue;
        const QFileInfo fi(folder.filePath(candidate));
        // A link may point anywhere: only a plain file of our own goes.
        if (fi.isSymLink() || !fi.isFile())
            continue;
        if (QFile::remove(fi.filePath()))
            removed << candidate;
    }
    return removed;
}

QStringList linkTargetFolders(const QString &dir)
{
    QStringList folders;
    const QFileInfoList entries =
        QDir(dir).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        if (!entry.isSymLink())
            continue;
        QString target;
        int err = 0;
        // A link to a folder leads no save anywhere.
        if (!writtenPath(entry.absoluteFilePath(), &target, &err) || QFileInfo(target).isDir())
            continue;
        const QString folder = QFileInfo(target).absolutePath();
        if (QFileInfo(folder).isDir() && !folders.contains(folder))
            folders << folder;
    }
    return folders;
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

QString keepDamagedCopy(const QString &path, QString *why)
{
    if (!QFileInfo::exists(path))
        return {};
    const QString copy = path + QStringLiteral(".damaged-")
                         + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    if (QFile::exists(copy))
        return copy;
    QFile original(path);
    if (original.copy(copy))
        return copy;
    if (why)
        *why = original.errorString();
    return QString();
}

QString notCopiedAsideText(const QString &why)
{
    return QStringLiteral("It could not be copied aside (%1), so it will not be saved over.").arg(why);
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
    r.copy = keepDamagedCopy(path, &r.why);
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
