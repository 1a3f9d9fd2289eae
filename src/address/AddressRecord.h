#pragma once
#include <QString>
#include <QVector>
#include <array>

// One address-book entry: fifteen text fields, always all present, in the
// order they are stored in "address1.dat".
struct AddressRecord {
    enum Field {
        FirstName = 0, SecondName, Group, Address, Town, PostalCode, District,
        State, Country, Phone, Fax, Email, Web, Notes, Picture, FieldCount
    };
    std::array<QString, FieldCount> f;

    QString &operator[](int i) { return f[size_t(i)]; }
    const QString &operator[](int i) const { return f[size_t(i)]; }
    bool operator==(const AddressRecord &o) const { return f == o.f; }
};
// Moved in memory as a block when a list grows or is reordered.
Q_DECLARE_TYPEINFO(AddressRecord, Q_RELOCATABLE_TYPE);

// The process-wide list shared by the Address window and the Print window.
// Entries 0 .. AddressCount - 1 are in use.
extern QVector<AddressRecord> Addresses;
extern qint16 AddressCount;
// Picture chosen for the entry being edited.
extern QString PicturePath;
