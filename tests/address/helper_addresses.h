#pragma once
// Entries and a small address book for the Address tests and pictures.
#include "address/AddressFile.h"

#include <QDir>
#include <QFileInfo>

// An entry in the "Friends" group; the notes field can tell entries apart.
inline AddressRecord entry(const QString &first, const QString &second, const QString &notes = QString())
{
    AddressRecord r;
    r[AddressRecord::FirstName] = first;
    r[AddressRecord::SecondName] = second;
    r[AddressRecord::Group] = QStringLiteral("Friends");
    r[AddressRecord::Notes] = notes;
    return r;
}

// Writes "address1.dat" with two entries: Ann Lee, filled in, with the
// picture given, and Bob Kay, a co-worker with only his names.
inline void writeSampleBook(const QString &picture = QString())
{
    AddressRecord a = entry(QStringLiteral("Ann"), QStringLiteral("Lee"),
                            QStringLiteral("Birthday: 4 May\nLikes jazz and long walks."));
    a[AddressRecord::Address] = QStringLiteral("12 High Street\nSpringfield 4021");
    a[AddressRecord::Phone] = QStringLiteral("+1 555 0100");
    a[AddressRecord::Fax] = QStringLiteral("+1 555 0101");
    a[AddressRecord::Email] = QStringLiteral("ann.lee@example.org");
    a[AddressRecord::Web] = QStringLiteral("http://www.example.org");
    a[AddressRecord::Picture] = picture;
    AddressRecord b = entry(QStringLiteral("Bob"), QStringLiteral("Kay"));
    b[AddressRecord::Group] = QStringLiteral("Co-Workers");
    QDir().mkpath(QFileInfo(AddressFile::dataFilePath()).absolutePath());
    AddressFile::write(AddressFile::dataFilePath(), {a, b}, 2);
}
