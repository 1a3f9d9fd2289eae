#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

class QWidget;

namespace platform {

// Text in the program's files. Older files are Windows-1252; newer text may
// hold any character, so it is written as UTF-8 with a byte-order mark when
// Windows-1252 cannot hold it. Nothing a user typed ever turns into "?".
namespace TextCodec {
// BOM -> UTF-8/UTF-16; else valid UTF-8 -> UTF-8; else Windows-1252.
// Windows-1252 text never changes: bytes that are valid UTF-8 only by
// chance (a capital before a closing quote or a dash, "CAFÉ”") with
// nothing else that speaks for UTF-8 read as Windows-1252. UTF-8 into
// which another editor put a few Windows-1252 bytes, with sequences that
// only UTF-8 makes ("Ã¼" for "ü") and none that ordinary Windows-1252 text
// makes, reads its UTF-8 as UTF-8 and only the stray bytes as
// Windows-1252; mixed (when given) then tells the caller so, who reports
// the file as damaged: saved as read, its bytes would change. Any doubt
// reads the whole file as Windows-1252, which writes it back unchanged.
QString decode(const QByteArray &bytes, bool *mixed = nullptr);
// BOM -> UTF-8/UTF-16; else Windows-1252, never guessed as UTF-8 (texts
// whose every byte matters, such as cipher texts).
QString decodeNoGuess(const QByteArray &bytes);
// Windows-1252 when every character fits and the bytes read back as the
// same text through decode(), else UTF-8 with a BOM. Windows-1252 bytes can
// look like UTF-8 ("CAFÉ–BAR") or like a byte-order mark ("ÿþ", "ï»¿").
QByteArray encode(const QString &text);
// The same check against another reader.
using Reader = QString (*)(const QByteArray &);
QByteArray encodeFor(const QString &text, Reader reader);
bool fitsCp1252(const QString &text);
QByteArray toCp1252(const QString &text); // characters that do not fit become '?'
QString fromCp1252(const QByteArray &bytes);
int cp1252Byte(QChar c); // the character's Windows-1252 code, -1 when it has none
bool isAscii(const QByteArray &bytes); // no byte above 0x7F
}

// Writes through a temporary file beside the file and renames it over the
// old one, so a failed write leaves the old file whole. False (with the
// reason: saveErrorText) on failure: a short write and an error reported by
// fsync or close are failures too. The file is synced before the rename and
// the folder after it (and each folder makeFolder made above it, into the
// one above), so a power cut keeps the old or the new file. A file that is a
// link is written where the link points; the link stays.
// True once the new file is in place. *error is then empty, or says what
// could not be confirmed: a folder that could not be synced (the old file
// may come back after a power cut). The caller tells the user so, with
// savedUnconfirmedText, never that the save failed.
bool saveFileAtomic(const QString &path, const QByteArray &bytes, QString *error = nullptr);
// "\"<path>\" was saved, but <unconfirmed>."
QString savedUnconfirmedText(const QString &path, const QString &unconfirmed);
// Tells the user that text, when a save left any (an exclamation message).
void tellUnconfirmedSave(QWidget *parent, const QString &path, const QString &unconfirmed);
// The reason a save gives for a system error number.
QString saveErrorText(int errnum);
// Syncs the folder of a file another writer just renamed into place, with the
// folders made above it, as saveFileAtomic does; empty, or what could not be
// confirmed.
QString syncFolderOf(const QString &file);
// Makes a folder and the missing ones above it. Each folder made here is
// synced into the one above it by the first save into it, so a power cut
// after that save keeps the folders as well as the file. False when it is
// not a folder afterwards.
bool makeFolder(const QString &path);

// The temporary of a save is ".<file name>.malvorin-save-<process id>-<six
// random letters or digits>": a name no one else gives a file, so whatever
// bears it was made by this program.
QString saveTemporaryName(const QString &fileName, qint64 pid, const QString &random);
// True when `fileName` is such a temporary; its maker's process id in *pid.
bool isInterruptedSave(const QString &fileName, qint64 *pid = nullptr);
// Removes the temporaries that saves killed half way left in `dir`, and
// nothing else: a temporary of a process still running (another copy saving
// a document into this folder) stays. Returns the names removed.
QStringList removeInterruptedSaves(const QString &dir);
// The folders the links in `dir` lead files into (a data file that is a
// link is saved where it points, its temporary beside the target).
QStringList linkTargetFolders(const QString &dir);

// The system calls a save makes; tests put failing ones in their place.
struct SaveCalls {
    long (*write)(int fd, const void *data, unsigned long size);
    int (*fsync)(int fd);
    int (*close)(int fd);
};
// nullptr restores the system's own.
void setSaveCalls(const SaveCalls *calls);

// Reads a whole file; false when it cannot be read.
bool readFile(const QString &path, QByteArray *bytes, QString *error = nullptr);

bool readTextFile(const QString &path, QString *text, QString *error = nullptr);
bool writeTextFile(const QString &path, const QString &text, QString *error = nullptr);

// Copies an unreadable data file aside ("name.damaged-yyyyMMdd-hhmmss") once,
// before anything is saved over it; returns the copy's path or empty.
QString keepDamagedCopy(const QString &path, QString *why = nullptr);
// What the user is told when no copy could be made, with the reason.
QString notCopiedAsideText(const QString &why);

// Once per run and file: a damaged data file is copied aside the first time
// it is met. first is false when that already happened; copy is empty when
// no copy could be made, and the file is then blocked: never saved over for
// the rest of the run.
struct DamagedAside {
    bool first = false;
    QString copy;
    QString why; // why no copy could be made
};
DamagedAside keepDamagedCopyOnce(const QString &path);
bool isSaveBlocked(const QString &path);
// Forgets which files were met (tests start afresh with it).
void resetDamagedFiles();

} // namespace platform
