#pragma once
#include "address/AddressRecord.h"

#include <QByteArray>
#include <QString>
#include <QVector>

class QWidget;

// "address1.dat" and the files in its format ("address1tmp.dat", backups):
// every field of every entry as a double quote, the text, a double quote and
// CR LF; no header, no count, no end marker. Line breaks inside a field are
// written as CR LF between the quotes, so notes span several lines.
namespace AddressFile {

// The most entries the list can count.
constexpr int MaxEntries = 32767;

enum class Status {
    Ok,         // read whole
    Missing,    // no such file
    Unreadable, // there but could not be opened
    Damaged,    // read, but some of its text could not be taken (see ReadResult)
};

struct ReadResult {
    QVector<AddressRecord> entries;
    Status status = Status::Ok;
    QString error;          // Unreadable: the system's reason
    int droppedLines = 0;   // text after a closing quote that was left out
    int strayLines = 0;     // blank lines between fields, lines without quotes, commas between fields
    int droppedEntries = 0; // entries past MaxEntries
    bool endsInsideField = false; // the last field has no closing quote: the file was cut
    int lastEntryFields = AddressRecord::FieldCount; // fewer: an entry is short or the file was cut
    bool mixedEncoding = false; // UTF-8 with stray bytes of another encoding
};

// Bytes of the file for the first `count` entries (Windows-1252 when every
// character fits, else UTF-8 with a byte-order mark).
QByteArray format(const QVector<AddressRecord> &entries, int count);
// The entries of a file's bytes. Always ends; never fails. A line that does
// not begin with a double quote is one field, the line's text; blank lines
// between fields are skipped; a comma after a closing quote starts the next
// field on the same line. Each of these marks the file Damaged (the writers
// never make them, so fields may have shifted). A file that ends inside an
// entry gives that entry with its missing fields empty, and is Damaged too:
// the writers always close every field and write fifteen to an entry, so
// a last field without its closing quote, or fields that do not make whole
// entries (a cut file, or a short entry that shifts every later field),
// mean text was lost or is out of place. So do stray bytes of another
// encoding in a UTF-8 file.
ReadResult parse(const QByteArray &bytes);
ReadResult read(const QString &path);
// Writes atomically: on failure the old file stays whole. False with a reason.
bool write(const QString &path, const QVector<AddressRecord> &entries, int count, QString *error = nullptr);

// The format cannot hold a straight double quote inside a field, so one is
// stored as a typographic quote: an opening one at the start of the text or
// after a blank or an opening bracket, a closing one elsewhere.
QString cleanField(const QString &text);
AddressRecord cleanRecord(const AddressRecord &record);

// Full names of the program's two files in the data folder.
QString dataFilePath();  // "address1.dat"
QString tmpFilePath();   // "address1tmp.dat"

// Tests: forget which damaged files were already kept aside or blocked.
void resetDamageMemory();
// True when the data file could not be read nor copied aside, so saving
// over it is refused for this run.
bool isDataFileBlocked();

} // namespace AddressFile

// The list's own file routines, on Addresses / AddressCount. A parent window
// gets the messages; failures are always reported to the user.

// Replaces the list with the entries of "address1.dat". A damaged or
// unreadable file is copied aside once (or, failing that, protected from
// being saved over) and the user is told.
void ReadAddressFile(QWidget *parent = nullptr);
// Writes the list to "address1.dat". False (after telling the user) when the
// file could not be written; the old file is then left whole.
bool SaveAddressFile(QWidget *parent = nullptr);
// Writes the list to "address1.dat" without telling anyone; false with the
// reason when it could not (also while saving over it is refused).
bool SaveAddressFileQuietly(QString *error = nullptr);
// The same steps; used when "address1.dat" is missing at load.
bool CreateAddressFile(QWidget *parent = nullptr);
// The list to "address1tmp.dat" (Print All's copy).
bool WriteAddressTmpFile(QWidget *parent = nullptr);

// The backup of the list to a file the user names in a Save dialog: the
// program's own two files are refused, an existing file is replaced only
// after OK. Returns true when a backup was written.
bool BackupAddresses(QWidget *parent = nullptr);
