// The address file: its exact bytes, reading back what was written (also
// files edited by hand or cut short), double quotes, damaged and unreadable
// files kept aside, failed writes that leave the old file whole, and the
// backup with its refusals and its replace question.
#include "TestEnv.h"
#include "helper_addresses.h"
#include "address/AddressFile.h"
#include "address/AddressList.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>

using platform::Prompts;
using Status = AddressFile::Status;

namespace {

// Fifteen quoted lines from the given fields, the rest empty.
QByteArray quoted(const QStringList &fields)
{
    QByteArray out;
    for (int k = 0; k < AddressRecord::FieldCount; ++k)
        out += '"' + (k < fields.size() ? fields.at(k).toLatin1() : QByteArray()) + "\"\r\n";
    return out;
}

// Fifteen quoted lines from fields given as the file's own bytes.
QByteArray quotedBytes(const QList<QByteArray> &fields)
{
    QByteArray out;
    for (int k = 0; k < AddressRecord::FieldCount; ++k)
        out += '"' + fields.value(k) + "\"\r\n";
    return out;
}

void resetList()
{
    SetAddressList({});
    PicturePath.clear();
    AddressFile::resetDamageMemory();
}

} // namespace

Q_DECLARE_METATYPE(QVector<AddressRecord>)

class TestAddressFile : public QObject {
    Q_OBJECT
private slots:
    void init() { resetList(); }
    void exactBytes();
    void roundTrip_data();
    void roundTrip();
    void handEdited_data();
    void handEdited();
    void moreEntriesThanTheListCounts();
    void anyBytesReadAndWriteBack();
    void doubleQuotes_data();
    void doubleQuotes();
    void damagedFileKeptAsideOnce();
    void damagedKindsKeptAside_data();
    void damagedKindsKeptAside();
    void damagedButWholeLooking_data();
    void damagedButWholeLooking();
    void largeValidBookReadsWithoutMessage();
    void windows1252BooksStayAsTheyAre_data();
    void windows1252BooksStayAsTheyAre();
    void editedByOtherPrograms_data();
    void editedByOtherPrograms();
    void unreadableFileNeverSavedOver();
    void failedWriteKeepsOldFileAndTells();
    void tmpCopy();
    void backupRefusesAndAsks();
    void backupCancelWritesNothing();
    void backupFailureIsReported();
};

void TestAddressFile::exactBytes()
{
    AddressRecord r = entry(QStringLiteral("Ann"), QStringLiteral("Lee"), QStringLiteral("one\ntwo"));
    r[AddressRecord::Address] = QStringLiteral("Main St, 5");
    const QByteArray expected = "\"Ann\"\r\n\"Lee\"\r\n\"Friends\"\r\n\"Main St, 5\"\r\n"
                                "\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n"
                                "\"one\r\ntwo\"\r\n\"\"\r\n";
    QCOMPARE(AddressFile::format({r}, 1), expected);
    // Only entries 0 .. count - 1 are written; an empty list is an empty file.
    QCOMPARE(AddressFile::format({r, r}, 1), expected);
    QCOMPARE(AddressFile::format({}, 0), QByteArray());
    // Windows-1252 where every character fits, UTF-8 with its mark otherwise.
    QCOMPARE(AddressFile::format({entry(QStringLiteral("Zoë"), QStringLiteral("x"))}, 1).left(6),
             QByteArray("\"Zo\xeb\"\r", 6));
    QVERIFY(AddressFile::format({entry(QStringLiteral("Жанна"), QStringLiteral("x"))}, 1).startsWith("\xef\xbb\xbf"));
}

void TestAddressFile::roundTrip_data()
{
    QTest::addColumn<QVector<AddressRecord>>("entries");
    QTest::newRow("empty list") << QVector<AddressRecord>{};
    AddressRecord all;
    for (int k = 0; k < AddressRecord::FieldCount; ++k)
        all[k] = QStringLiteral("field %1").arg(k);
    QTest::newRow("every field") << QVector<AddressRecord>{all};
    AddressRecord lines = entry(QStringLiteral("Bob"), QStringLiteral("Kay"), QStringLiteral("line 1\nline 2\nline 3"));
    lines[AddressRecord::Address] = QStringLiteral("12 High St\nSpringfield\n");
    QTest::newRow("multi-line fields keep their places")
        << QVector<AddressRecord>{lines, entry(QStringLiteral("Cy"), QStringLiteral("Day"))};
    AddressRecord blanks = entry(QStringLiteral("  Ann "), QStringLiteral("Lee,  Jr."));
    blanks[AddressRecord::Phone] = QStringLiteral(" , ,");
    QTest::newRow("commas and blanks") << QVector<AddressRecord>{blanks};
    QTest::newRow("all empty") << QVector<AddressRecord>{AddressRecord(), AddressRecord()};
    QTest::newRow("Windows-1252 that reads as UTF-8")
        << QVector<AddressRecord>{entry(QStringLiteral("\u00C3\u00A9"), QStringLiteral("\u00EF\u00BB\u00BF"))};
    QTest::newRow("outside Windows-1252")
        << QVector<AddressRecord>{entry(QStringLiteral("Ἀθηνᾶ"), QStringLiteral("李"), QStringLiteral("é\n€"))};
}

void TestAddressFile::roundTrip()
{
    QFETCH(QVector<AddressRecord>, entries);
    TestEnv env;
    const QString path = env.file(QStringLiteral("address1.dat"));
    QVERIFY(AddressFile::write(path, entries, entries.size()));
    if (entries.isEmpty())
        QCOMPARE(QFileInfo(path).size(), qint64(0));
    const AddressFile::ReadResult r = AddressFile::read(path);
    QCOMPARE(r.status, Status::Ok);
    QCOMPARE(r.entries.size(), entries.size());
    for (int i = 0; i < entries.size(); ++i)
        for (int k = 0; k < AddressRecord::FieldCount; ++k)
            QCOMPARE(r.entries.at(i)[k], entries.at(i)[k]);
}

void TestAddressFile::handEdited_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("entryIndex");
    QTest::addColumn<QStringList>("fields"); // first fields of that entry; the rest empty
    QTest::addColumn<int>("status");

    QTest::newRow("empty file") << QByteArray() << 0 << -1 << QStringList() << int(Status::Ok);
    // A file that ends inside an entry reads with the missing fields empty,
    // but the writers always write fifteen: it was cut, or is out of place.
    QByteArray cut;
    for (int k = 0; k <= 6; ++k)
        cut += "\"f" + QByteArray::number(k) + "\"\r\n";
    QTest::newRow("cut short after field 6")
        << quoted({"A", "B"}) + cut << 2 << 1
        << QStringList{"f0", "f1", "f2", "f3", "f4", "f5", "f6"} << int(Status::Damaged);
    QTest::newRow("ends inside a quote") << QByteArray("\"Ann\"\r\n\"Lee\"\r\n\"part\r\nof it")
                                         << 1 << 0 << QStringList{"Ann", "Lee", "part\nof it"} << int(Status::Damaged);
    QTest::newRow("line endings LF only") << QByteArray(quoted({"a", "b", "x\ny"})).replace("\r\n", "\n") << 1 << 0
                                          << QStringList{"a", "b", "x\ny"} << int(Status::Ok);
    QTest::newRow("lines without quotes") << QByteArray("Ann\r\n  Lee \r\n\"Family\"\r\n") << 1 << 0
                                          << QStringList{"Ann", "  Lee ", "Family"} << int(Status::Damaged);
    QTest::newRow("blank lines between fields and at the end")
        << QByteArray("\r\n\"Ann\"\r\n   \r\n\"Lee\"\r\n\r\n\r\n") << 1 << 0 << QStringList{"Ann", "Lee"}
        << int(Status::Damaged);
    QTest::newRow("blank lines only at the end")
        << quoted({"Ann", "Lee"}) + "\r\n  \r\n" << 1 << 0 << QStringList{"Ann", "Lee"} << int(Status::Ok);
    QTest::newRow("commas between fields on one line")
        << QByteArray("\"Ann\",\"Lee\" , \"Friends\"\r\n\"x, y\"\r\n") << 1 << 0
        << QStringList{"Ann", "Lee", "Friends", "x, y"} << int(Status::Damaged);
    QTest::newRow("text after a closing quote is left out")
        << QByteArray("\"O\"Brien\"\r\n\"Lee\"\r\n") << 1 << 0 << QStringList{"O", "Lee"} << int(Status::Damaged);
    QTest::newRow("lone quote at the end") << QByteArray("\"") << 1 << 0 << QStringList{""} << int(Status::Damaged);
    QTest::newRow("last field closed, no line end")
        << quoted({"Ann", "Lee"}).chopped(2) << 1 << 0 << QStringList{"Ann", "Lee"} << int(Status::Ok);
}

void TestAddressFile::handEdited()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, count);
    QFETCH(int, entryIndex);
    QFETCH(QStringList, fields);
    QFETCH(int, status);
    const AddressFile::ReadResult r = AddressFile::parse(bytes);
    QCOMPARE(int(r.status), status);
    QCOMPARE(r.entries.size(), count);
    if (entryIndex < 0)
        return;
    for (int k = 0; k < AddressRecord::FieldCount; ++k)
        QCOMPARE(r.entries.at(entryIndex)[k], k < fields.size() ? fields.at(k) : QString());
}

void TestAddressFile::moreEntriesThanTheListCounts()
{
    QByteArray bytes;
    const QByteArray one = quoted({"x", "y"});
    bytes.reserve(one.size() * (AddressFile::MaxEntries + 2));
    for (int i = 0; i < AddressFile::MaxEntries + 2; ++i)
        bytes += one;
    const AddressFile::ReadResult r = AddressFile::parse(bytes);
    QCOMPARE(r.entries.size(), AddressFile::MaxEntries);
    QCOMPARE(r.droppedEntries, 2);
    QCOMPARE(r.status, Status::Damaged);

    // The list takes no more than it can count.
    SetAddressList(r.entries);
    QCOMPARE(int(AddressCount), AddressFile::MaxEntries);
    QVERIFY(!AppendAddress(entry(QStringLiteral("one"), QStringLiteral("more"))));
    QCOMPARE(int(AddressCount), AddressFile::MaxEntries);
}

void TestAddressFile::anyBytesReadAndWriteBack()
{
    // Whatever a file holds, reading ends, and what was read, once written,
    // reads back the same (straight quotes stored as typographic ones).
    QRandomGenerator rng(11);
    const QByteArray pieces[] = {"\"", "\r\n", "\n", "\r", ",", " ", "\t", "Ann", "x", "\xe9", "\xc3\xa9", "\"\"",
                                 "\xef\xbb\xbf", QByteArray(1, '\0')};
    for (int round = 0; round < 400; ++round) {
        QByteArray bytes;
        const int n = int(rng.bounded(1, 120));
        for (int i = 0; i < n; ++i)
            bytes += pieces[rng.bounded(int(std::size(pieces)))];
        const AddressFile::ReadResult first = AddressFile::parse(bytes);
        QVector<AddressRecord> cleaned;
        for (const AddressRecord &r : first.entries)
            cleaned << AddressFile::cleanRecord(r);
        const AddressFile::ReadResult again = AddressFile::parse(AddressFile::format(first.entries, first.entries.size()));
        QCOMPARE(again.status, Status::Ok);
        QVERIFY2(again.entries == cleaned, bytes.toHex().constData());
    }
    // Lines ended by a CR alone.
    const AddressFile::ReadResult mac = AddressFile::parse(quoted({"Ann", "Lee", "x"}).replace("\r\n", "\r"));
    QCOMPARE(mac.status, Status::Ok);
    QCOMPARE(mac.entries.value(0)[AddressRecord::SecondName], QString("Lee"));
    QCOMPARE(mac.entries.value(0)[AddressRecord::Group], QString("x"));
}

void TestAddressFile::doubleQuotes_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("none") << QString("plain") << QString("plain");
    QTest::newRow("pair") << QString("the \"Rose\" pub") << QString("the \u201CRose\u201D pub");
    QTest::newRow("at start") << QString("\"quoted\"") << QString("\u201Cquoted\u201D");
    QTest::newRow("inches") << QString("12\" screen") << QString("12\u201D screen");
    QTest::newRow("bracket") << QString("(\"a\")") << QString("(\u201Ca\u201D)");
}

void TestAddressFile::doubleQuotes()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QCOMPARE(AddressFile::cleanField(typed), stored);
    // The writer never lets one break the file, whoever filled the list.
    AddressRecord r = entry(typed, QStringLiteral("x"), typed + QStringLiteral("\n") + typed);
    const AddressFile::ReadResult back = AddressFile::parse(AddressFile::format({r, r}, 2));
    QCOMPARE(back.status, Status::Ok);
    QCOMPARE(back.entries.size(), 2);
    QCOMPARE(back.entries.at(1)[AddressRecord::FirstName], stored);
    QCOMPARE(back.entries.at(1)[AddressRecord::Notes], stored + QStringLiteral("\n") + stored);
}

void TestAddressFile::damagedFileKeptAsideOnce()
{
    TestEnv env;
    const QString path = env.file(QStringLiteral("address1.dat"));
    const QByteArray damaged = quoted({"Ann", "Lee"}) + "\"Bob\" stray words\r\n";
    QVERIFY(writeBytes(path, damaged));
    ReadAddressFile();
    QCOMPARE(int(AddressCount), 2);
    QCOMPARE(env.prompts.messages().size(), 1);
    QVERIFY(env.prompts.messages().at(0).contains(QStringLiteral("could not be read whole")));
    const QStringList copies = QDir(QFileInfo(path).absolutePath()).entryList({QStringLiteral("address1.dat.damaged-*")});
    QCOMPARE(copies.size(), 1);
    QCOMPARE(fileBytes(QFileInfo(path).absolutePath() + QLatin1Char('/') + copies.at(0)), damaged);
    QVERIFY(env.prompts.messages().at(0).contains(copies.at(0)));
    // Once per run: reading again tells nothing new.
    ReadAddressFile();
    QCOMPARE(env.prompts.messages().size(), 1);
    // With the copy aside, a change may be saved.
    QVERIFY(SaveAddressFile());
    QCOMPARE(AddressFile::read(path).status, Status::Ok);
}

// Files that are not what the writers make: each is copied aside once with
// a message before the list can be saved over it.
void TestAddressFile::damagedKindsKeptAside_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QByteArray blankField = quoted({"Ann", "Lee"});
    blankField.replace("\"Lee\"\r\n", "\r\n"); // a blank line standing for a field
    QTest::newRow("blank line for a field") << blankField + quoted({"Bob", "Kay"});
    QTest::newRow("lines without quotes") << QByteArray("Ann\r\nLee\r\n") + quoted({"Bob", "Kay"});
    QByteArray junk;
    for (int i = 0; i < 64; ++i)
        junk += char((i * 37 + 11) % 256);
    QTest::newRow("binary junk") << quoted({"Ann", "Lee"}) + junk;
    QTest::newRow("CSV file") << QByteArray("\"First\",\"Last\",\"Phone\"\r\n\"Ann\",\"Lee\",\"555 0101\"\r\n");
}

void TestAddressFile::damagedKindsKeptAside()
{
    QFETCH(QByteArray, bytes);
    TestEnv env;
    const QString path = env.file(QStringLiteral("address1.dat"));
    QVERIFY(writeBytes(path, bytes));
    ReadAddressFile();
    QCOMPARE(env.prompts.messages().size(), 1);
    QVERIFY(env.prompts.messages().at(0).contains(QStringLiteral("not in the address format")));
    const QStringList copies = QDir(QFileInfo(path).absolutePath()).entryList({QStringLiteral("address1.dat.damaged-*")});
    QCOMPARE(copies.size(), 1);
    QCOMPARE(fileBytes(QFileInfo(path).absolutePath() + QLatin1Char('/') + copies.at(0)), bytes);
    QVERIFY(env.prompts.messages().at(0).contains(copies.at(0)));
    // A save after that writes the list in the format; the copy stays.
    AppendAddress(entry(QStringLiteral("Cy"), QStringLiteral("Moe")));
    QVERIFY(SaveAddressFile());
    QCOMPARE(AddressFile::read(path).status, Status::Ok);
    ReadAddressFile();
    QCOMPARE(env.prompts.messages().size(), 1);
    QCOMPARE(fileBytes(QFileInfo(path).absolutePath() + QLatin1Char('/') + copies.at(0)), bytes);
}

// Damage that reads like a whole file: a file cut inside a field or an
// entry, an entry of fourteen fields (every later field one place on), a
// UTF-8 file with one Windows-1252 byte another editor put in. Each is
// kept aside once with a message saying what is wrong before the list can
// be saved over it; the save after that leaves the copy as it was.
void TestAddressFile::damagedButWholeLooking_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("told");      // part of the message
    QTest::addColumn<QString>("firstNames"); // as read, joined by "|"
    QByteArray book;
    const char *names[][2] = {{"Ann", "Lee"}, {"Bob", "Kay"}, {"Cy", "Moe"}, {"Dee", "Roe"}};
    for (const auto &n : names)
        book += quoted({n[0], n[1], "Friends", "Main St 1", "", "", "", "", "", "555 0100", "", "x@example.org"});
    QTest::newRow("cut inside a field") << book.left(book.size() - 40) << "ends inside a field" << "Ann|Bob|Cy|Dee";
    QTest::newRow("cut inside an entry") << book.left(book.indexOf("\"Dee\"") + 42) << "the last entry has 5"
                                         << "Ann|Bob|Cy|Dee";
    QByteArray shortEntry = book;
    shortEntry.replace(shortEntry.indexOf("\"555 0100\"\r\n", book.indexOf("\"Bob\"")), 12, "");
    QTest::newRow("an entry of 14 fields") << shortEntry << "the last entry has 14" << "Ann|Bob|Moe|Roe";
    // Fields in UTF-8, and one "é" typed in Windows-1252 by another editor.
    QByteArray mixed = quoted({"Zo<e>", "M<u>ller"}) + quoted({"Ren<ea>e", "Caf<cp>"});
    mixed.replace("<ea>", "\xc3\xa9").replace("<e>", "\xc3\xab").replace("<u>", "\xc3\xbc").replace("<cp>", "\xe9");
    QTest::newRow("UTF-8 with a Windows-1252 byte") << mixed << "another encoding" << QString::fromUtf8("Zo\u00eb|Ren\u00e9e");
}

void TestAddressFile::damagedButWholeLooking()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, told);
    QFETCH(QString, firstNames);
    TestEnv env;
    const QString path = env.file(QStringLiteral("address1.dat"));
    QVERIFY(writeBytes(path, bytes));
    ReadAddressFile();
    QStringList first;
    for (int i = 0; i < AddressCount; ++i)
        first << Addresses.at(i)[AddressRecord::FirstName];
    QCOMPARE(first.join(QLatin1Char('|')), firstNames);
    QCOMPARE(env.prompts.messages().size(), 1);
    const QString message = env.prompts.messages().at(0);
    QVERIFY2(message.contains(told), qPrintable(message));
    const QString dir = QFileInfo(path).absolutePath();
    const QStringList copies = QDir(dir).entryList({QStringLiteral("address1.dat.damaged-*")});
    QCOMPARE(copies.size(), 1);
    QVERIFY(message.contains(copies.at(0)));
    QCOMPARE(fileBytes(dir + QLatin1Char('/') + copies.at(0)), bytes);
    // Nothing was saved over the file before the user was told.
    QCOMPARE(fileBytes(path), bytes);
    // The next save writes the list as read; the copy keeps every byte.
    AppendAddress(entry(QStringLiteral("Eve"), QStringLiteral("Poe")));
    QVERIFY(SaveAddressFile());
    QCOMPARE(AddressFile::read(path).status, Status::Ok);
    QCOMPARE(fileBytes(dir + QLatin1Char('/') + copies.at(0)), bytes);
    QCOMPARE(QDir(dir).entryList({QStringLiteral("address1.dat.damaged-*")}).size(), 1);
    ReadAddressFile();
    QCOMPARE(env.prompts.messages().size(), 1);
}

// A large book in either encoding is what the writer made: no message.
void TestAddressFile::largeValidBookReadsWithoutMessage()
{
    for (const QString &accent : {QStringLiteral("\u00eb"), QStringLiteral("\u0416")}) {
        TestEnv env;
        resetList();
        QVector<AddressRecord> list;
        list.reserve(30000);
        for (int i = 0; i < 30000; ++i) {
            AddressRecord r = entry(QStringLiteral("Zo%1 %2").arg(accent).arg(i), QStringLiteral("Name"),
                                    QStringLiteral("line one\nline two"));
            r[AddressRecord::Phone] = QStringLiteral("555 %1").arg(i);
            list << r;
        }
        const QString path = env.file(QStringLiteral("address1.dat"));
        QVERIFY(AddressFile::write(path, list, list.size()));
        ReadAddressFile();
        QCOMPARE(int(AddressCount), 30000);
        QVERIFY2(env.prompts.messages().isEmpty(), qPrintable(env.prompts.messages().value(0)));
        QVERIFY(QDir(QFileInfo(path).absolutePath()).entryList({QStringLiteral("address1.dat.damaged-*")}).isEmpty());
        QCOMPARE(Addresses.at(29999)[AddressRecord::Phone], QStringLiteral("555 29999"));
    }
}

// Books in Windows-1252 from older versions and other programs, in several
// languages: capitals before closing quotes and dashes, small accented
// letters before punctuation, a no-break space before "»", whose bytes also
// form UTF-8 letters ("“CAFÉ”" holds C9 94, "ɔ" in UTF-8). Each reads as
// Windows-1252 without a word and Save Changes writes it back byte for byte.
void TestAddressFile::windows1252BooksStayAsTheyAre_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Names in capitals between typographic quotes: as many such pairs as
    // bytes that are no UTF-8.
    QTest::newRow("French") << quotedBytes({"\x93REN\xc9\x94", "\x93" "CAF\xc9\x94", "Amis", "voil\xe0\xa0\xbb", "", "", "", "", "", "", "", "", "", "L\xc9\x85"});
    QTest::newRow("German") << quotedBytes({"\x84" "AH\xc4\x93", "\x84" "B\xd6\x93", "Freunde", "OH\xc4\x96OH\xd6\x96", "", "", "", "", "", "", "", "", "", "Fu\xdf\x96Weg"});
    QTest::newRow("Spanish") << quotedBytes({"\x93" "AQU\xcd\x94", "\x93PER\xda\x94", "Amigos", "ALL\xcd\x85"});
    QTest::newRow("Scandinavian") << quotedBytes({"\x93P\xc5\x94", "\x93" "BL\xc5\x96GR\xc5\x94", "\x93K\xc6\x94", "S\xd8\x96"});
    QTest::newRow("Portuguese") << quotedBytes({"\x93IRM\xc3\x94", "\x93" "AMANH\xc3\x85", "\x93" "AV\xd4\x94", "IRM\xc3\x96"});
    // Everyday text around them.
    QTest::newRow("French letters and marks") << quotedBytes({"\x93REN\xc9\x94", "\x93" "CAF\xc9\x94", "Amis", "Voil\xe0\xa0\xbb" " rue de l\x92\xc9t\xe9", "", "", "", "", "", "", "", "", "", "Pay\xe9 20\xa0\x80 \x96 \xab\xa0" "CR\xc8ME BR\xdbL\xc9\x85\xa0\xbb"})
                                              + quotedBytes({"\x93" "ANDR\xc9\x94", "L\x92\xc9T\xc9\x97"});
    QTest::newRow("German letters and marks") << quotedBytes({"J\xfcrgen", "M\xdcLLER", "\x84" "B\xe4" "ckerei\x93", "Stra\xdf" "e 5", "", "", "", "", "", "", "", "", "", "\x84Viel Spa\xdf\x93 \x85 Gr\xfc\xdf" "e"});
    QTest::newRow("Spanish letters and marks") << quotedBytes({"Jos\xe9", "Mu\xf1oz", "Amigos", "Pe\xf1\xf3n \x97 Espa\xf1" "a", "", "", "", "", "", "", "", "", "", "\xa1OL\xc9! \xbfQU\xc9?"});
    QTest::newRow("Scandinavian letters and marks") << quotedBytes({"\xc5sa", "Bj\xf6rkl\xf6" "f", "V\xe4nner", "\xd8stra \xc5gatan", "", "", "", "", "", "", "", "", "", "\xc6\xd8\xc5 \xd8\x85 S\xd8\x94"});
    QTest::newRow("Portuguese letters and marks") << quotedBytes({"Jo\xe3o", "Gon\xe7" "alves", "Fam\xed" "lia", "Cora\xe7\xe3o \x96 S\xc3O PAULO", "", "", "", "", "", "", "", "", "", "ma\xe7\xe3 \x80 2,50"});
    QTest::newRow("typographic marks") << quotedBytes({"\x84Smith\x93", "\x91O\x92Neil\x92", "ACME\x99 \xae", "\x80 1.250,00 \x96 \xa3 99 \x97 \xa5", "", "", "", "", "", "", "", "", "", "\x95 one \x85 two\x86"});
    // Every byte above 0x7F in a sequence: the whole file is valid UTF-8.
    QTest::newRow("all of it valid UTF-8") << quotedBytes({"JOS\xc9\x92S", "CAF\xc9\x96" "BAR", "Fu\xdf\x96Weg", "voil\xe0\xa0\xbb", "caf\xe9\x94\x85"});
}

void TestAddressFile::windows1252BooksStayAsTheyAre()
{
    QFETCH(QByteArray, bytes);
    TestEnv env;
    const QString path = env.file(QStringLiteral("address1.dat"));
    QVERIFY(writeBytes(path, bytes));
    ReadAddressFile();
    QVERIFY2(env.prompts.messages().isEmpty(), qPrintable(env.prompts.messages().value(0)));
    QVERIFY(QDir(QFileInfo(path).absolutePath()).entryList({QStringLiteral("address1.dat.damaged-*")}).isEmpty());
    // Each field as Windows-1252 shows it.
    QByteArray shown;
    for (int i = 0; i < AddressCount; ++i)
        for (int k = 0; k < AddressRecord::FieldCount; ++k)
            shown += '"' + platform::TextCodec::toCp1252(Addresses.at(i)[k]) + "\"\r\n";
    QCOMPARE(shown, bytes);
    QVERIFY(SaveAddressFile());
    QCOMPARE(fileBytes(path), bytes);
}

// A book another program saved after editing one the writer made, with
// CR LF or LF, with or without a UTF-8 mark: the last line end dropped, a
// line of blanks or blank lines at the end, blanks after a closing quote.
// Each reads without a word; true damage beside them is still told.
void TestAddressFile::editedByOtherPrograms_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("damaged");
    for (const QByteArray &eol : {QByteArray("\r\n"), QByteArray("\n")}) {
        for (const bool bom : {false, true}) {
            QByteArray book = quoted({"Ann", "Lee", "Friends", "Main St 1"}) + quoted({"Bob", "Kay", "Caf<e>"});
            book.replace("\r\n", eol);
            book.replace("<e>", bom ? "\xc3\xa9" : "\xe9");
            if (bom)
                book.prepend("\xef\xbb\xbf");
            const QString how = QStringLiteral("%1, %2: ").arg(eol == "\n" ? "LF" : "CR LF", bom ? "UTF-8 mark" : "no mark");
            const auto row = [&](const char *what) -> QTestData & { return QTest::newRow(qPrintable(how + what)); };
            row("as written") << book << false;
            row("no last line end") << book.chopped(eol.size()) << false;
            row("a line of blanks at the end") << book + "   " + eol << false;
            row("a line of blanks, no line end") << book + " \t " << false;
            row("blank lines at the end") << book + eol + eol << false;
            row("blanks after the last quote") << book.chopped(eol.size()) + "  " << false;
            row("cut inside a field") << book.left(book.indexOf("Kay") + 1) << true;
            row("lines missing") << book.chopped(3 * (2 + eol.size())) << true;
            QByteArray junk = book;
            for (int i = 0; i < 40; ++i)
                junk += char((i * 73 + 29) % 256);
            row("random bytes after the book") << junk << true;
        }
    }
}

void TestAddressFile::editedByOtherPrograms()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, damaged);
    TestEnv env;
    const QString path = env.file(QStringLiteral("address1.dat"));
    QVERIFY(writeBytes(path, bytes));
    for (int start = 1; start <= 3; ++start) {
        AddressFile::resetDamageMemory(); // what a new start knows
        ReadAddressFile();
        QCOMPARE(env.prompts.messages().size(), damaged ? 1 : 0);
        QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList({QStringLiteral("address1.dat.damaged-*")}).size(),
                 damaged ? 1 : 0);
        QCOMPARE(fileBytes(path), bytes);
        if (damaged)
            break;
    }
    if (damaged)
        return;
    QCOMPARE(int(AddressCount), 2);
    QCOMPARE(Addresses.at(0)[AddressRecord::Address], QStringLiteral("Main St 1"));
    QCOMPARE(Addresses.at(1)[AddressRecord::SecondName], QStringLiteral("Kay"));
    QCOMPARE(Addresses.at(1)[AddressRecord::Group], QString::fromUtf8("Caf\u00e9"));
}

void TestAddressFile::unreadableFileNeverSavedOver()
{
    TestEnv env;
    // A folder where the file should be: it cannot be read nor copied.
    const QString path = env.file(QStringLiteral("address1.dat"));
    QVERIFY(QDir().mkpath(path));
    QCOMPARE(AddressFile::read(path).status, Status::Unreadable);
    ReadAddressFile();
    QCOMPARE(int(AddressCount), 0);
    QVERIFY(env.prompts.messages().value(0).contains(QStringLiteral("could not be read")));
    QVERIFY(env.prompts.messages().value(0).contains(QStringLiteral("will not be saved over")));
    // And why no copy could be made.
    QVERIFY2(QRegularExpression(QStringLiteral("could not be copied aside \\([^)]+\\)"))
                 .match(env.prompts.messages().value(0)).hasMatch(),
             qPrintable(env.prompts.messages().value(0)));
    QVERIFY(AddressFile::isDataFileBlocked());
    AppendAddress(entry(QStringLiteral("Ann"), QStringLiteral("Lee")));
    QVERIFY(!SaveAddressFile());
    QVERIFY(env.prompts.messages().last().contains(QStringLiteral("could not be saved")));
    QVERIFY(QFileInfo(path).isDir());
}

void TestAddressFile::failedWriteKeepsOldFileAndTells()
{
    TestEnv env;
    const QString path = env.file(QStringLiteral("address1.dat"));
    SetAddressList({entry(QStringLiteral("Ann"), QStringLiteral("Lee"))});
    QVERIFY(SaveAddressFile());
    const QByteArray before = fileBytes(path);
    QVERIFY(env.prompts.messages().isEmpty());

    AddressRecord big = entry(QStringLiteral("Bob"), QStringLiteral("Kay"), QString(4096, QLatin1Char('n')));
    AppendAddress(big);
    {
        WriteLimit limit(1024);
        QVERIFY(!SaveAddressFile());
    }
    QCOMPARE(fileBytes(path), before);
    QCOMPARE(env.prompts.messages().size(), 1);
    QVERIFY(env.prompts.messages().at(0).contains(QStringLiteral("could not be saved")));
    QCOMPARE(env.prompts.shown.at(0).icon, int(Prompts::Critical));
    // The change is still in the list and goes out with the next save.
    QVERIFY(SaveAddressFile());
    QCOMPARE(AddressFile::read(path).entries.size(), 2);
}

void TestAddressFile::tmpCopy()
{
    TestEnv env;
    SetAddressList({entry(QStringLiteral("Ann"), QStringLiteral("Lee")), entry(QStringLiteral("Bob"), QStringLiteral("Kay"))});
    QVERIFY(WriteAddressTmpFile());
    QCOMPARE(fileBytes(env.file(QStringLiteral("address1tmp.dat"))), AddressFile::format(Addresses, AddressCount));
    QVERIFY(!QFileInfo::exists(env.file(QStringLiteral("address1.dat"))));
}

void TestAddressFile::backupRefusesAndAsks()
{
    TestEnv env;
    SetAddressList({entry(QStringLiteral("Ann"), QStringLiteral("Lee"))});
    QVERIFY(SaveAddressFile());
    const QByteArray data = fileBytes(env.file(QStringLiteral("address1.dat")));
    const QString other = env.dir.path() + QStringLiteral("/old.dat");
    QVERIFY(writeBytes(other, "keep me"));
    const QString dataDir = QFileInfo(env.file(QStringLiteral("address1.dat"))).absolutePath();

    AppendAddress(entry(QStringLiteral("Bob"), QStringLiteral("Kay")));
    env.prompts.fileAnswers = {
        {true, env.file(QStringLiteral("address1.dat")), 1},
        {true, dataDir + QStringLiteral("/./address1tmp.dat"), 1},
        {true, other, 1}, // declined
        {true, other, 1}, // replaced
    };
    env.prompts.messageAnswers = {Prompts::Ok, Prompts::Ok, Prompts::Cancel, Prompts::Ok};
    QVERIFY(BackupAddresses());

    QStringList kinds;
    for (const auto &s : env.prompts.shown)
        kinds << s.kind;
    QCOMPARE(kinds, (QStringList{"save", "message", "save", "message", "save", "message", "save", "message"}));
    const auto &first = env.prompts.shown.at(0);
    QCOMPARE(first.title, QString("Backup data"));
    QCOMPARE(first.text, QString("Address data (*.dat) |*.dat"));
    const auto &warning = env.prompts.shown.at(1);
    QCOMPARE(warning.text, QString("Can't overwrite files needed for Malvorin. Choose a different name for backup file."));
    QCOMPARE(warning.title, QString("Warning"));
    QCOMPARE(warning.icon, int(Prompts::Critical));
    QCOMPARE(env.prompts.shown.at(3).title, QString("Warning"));
    const auto &question = env.prompts.shown.at(5);
    QCOMPARE(question.text, QString("The File %1 already exists.\r\nDo you want to replace it?").arg(other));
    QCOMPARE(question.buttons, int(Prompts::OkCancel));
    QCOMPARE(question.title, QString("Malvorin"));

    QCOMPARE(fileBytes(other), AddressFile::format(Addresses, 2));
    // The program's own files were never touched.
    QCOMPARE(fileBytes(env.file(QStringLiteral("address1.dat"))), data);
    QVERIFY(!QFileInfo::exists(env.file(QStringLiteral("address1tmp.dat"))));
}

void TestAddressFile::backupCancelWritesNothing()
{
    TestEnv env;
    SetAddressList({entry(QStringLiteral("Ann"), QStringLiteral("Lee"))});
    QVERIFY(!BackupAddresses());
    QCOMPARE(env.prompts.shown.size(), 1);
    QVERIFY(env.prompts.messages().isEmpty());
    // A new name is written without a question.
    const QString fresh = env.dir.path() + QStringLiteral("/fresh.dat");
    env.prompts.fileAnswers = {{true, fresh, 1}};
    QVERIFY(BackupAddresses());
    QVERIFY(env.prompts.messages().isEmpty());
    QCOMPARE(AddressFile::read(fresh).entries.size(), 1);
}

void TestAddressFile::backupFailureIsReported()
{
    TestEnv env;
    SetAddressList({entry(QStringLiteral("Ann"), QStringLiteral("Lee"))});
    const QString nowhere = env.dir.path() + QStringLiteral("/no/such/folder/b.dat");
    env.prompts.fileAnswers = {{true, nowhere, 1}};
    QVERIFY(!BackupAddresses());
    QCOMPARE(env.prompts.messages().size(), 1);
    QVERIFY(env.prompts.messages().at(0).contains(QStringLiteral("backup could not be written")));
}

QTEST_MAIN(TestAddressFile)
#include "tst_addressfile.moc"
