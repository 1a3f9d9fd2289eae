#include "TestEnv.h"
#include "core/Settings.h"
#include "platform/Paths.h"
#include "platform/SettingsStore.h"

#include <QFile>
#include <QtTest>

// Every setting the program reads, with the default its reader passes.
struct SettingRow {
    const char *section, *value, *def, *rootPath;
};
static const SettingRow kTable[] = {
    {"Reg", "Start", "0", "SOFTWARE"},     {"Reg", "1st", "True", "SOFTWARE"},
    {"Reg", "2nd", "False", "SOFTWARE"},   {"Reg", "Vreme", "0", "SOFTWARE"},
    {"Media", "Player1", "False", "SOFTWARE"}, {"Media", "Player2", "True", "SOFTWARE"},
    {"RT1", "FN", "Arial", "SOFTWARE"},    {"RT1", "FS", "8", "SOFTWARE"},
    {"RT2", "FN", "Arial", "SOFTWARE"},    {"RT2", "FS", "8", "SOFTWARE"},
    {"Telefon", "Puta", "", "SOFTWARE"},   {"Slova", "Imslova", "Arial", "Software"},
    {"Slova", "Vslova", "10", "Software"},
};

class TestSettings : public QObject {
    Q_OBJECT
private slots:
    void firstRunGivesEveryDefault()
    {
        TestEnv env;
        for (const SettingRow &r : kTable)
            QCOMPARE(GetRegSetting("Malvorin", r.section, r.value, r.def, HKEY_CURRENT_USER, r.rootPath).toString(),
                     QString::fromLatin1(r.def));
    }

    void roundTripAndLetterCase_data()
    {
        QTest::addColumn<QString>("writeSection");
        QTest::addColumn<QString>("writeName");
        QTest::addColumn<QString>("writeRoot");
        QTest::addColumn<QString>("readSection");
        QTest::addColumn<QString>("readName");
        QTest::addColumn<QString>("readRoot");
        QTest::addColumn<QString>("value");
        QTest::newRow("same names") << "Reg" << "Start" << "SOFTWARE" << "Reg" << "Start" << "SOFTWARE" << "1";
        QTest::newRow("root path spelled two ways") << "Slova" << "Imslova" << "SOFTWARE" << "Slova" << "Imslova" << "Software" << "Tahoma";
        QTest::newRow("section and value in other case") << "rt2" << "fn" << "software" << "RT2" << "FN" << "SOFTWARE" << "Courier New";
        QTest::newRow("empty text stays empty") << "Telefon" << "Puta" << "SOFTWARE" << "TELEFON" << "PUTA" << "SOFTWARE" << "";
        QTest::newRow("non-Latin text") << "Reg" << "Vreme" << "SOFTWARE" << "Reg" << "Vreme" << "SOFTWARE" << QString::fromUtf8("Ћирилица €");
        QTest::newRow("separators in the value") << "Media" << "Player1" << "SOFTWARE" << "Media" << "Player1" << "SOFTWARE" << "a,b;c=d\\e/f";
    }
    void roundTripAndLetterCase()
    {
        QFETCH(QString, writeSection);
        QFETCH(QString, writeName);
        QFETCH(QString, writeRoot);
        QFETCH(QString, readSection);
        QFETCH(QString, readName);
        QFETCH(QString, readRoot);
        QFETCH(QString, value);
        TestEnv env;
        QVERIFY(SaveRegSetting("Malvorin", writeSection, writeName, value, HKEY_CURRENT_USER, writeRoot));
        QCOMPARE(GetRegSetting("Malvorin", readSection, readName, "default", HKEY_CURRENT_USER, readRoot).toString(), value);
        // Another window (or a new run) reading it afresh sees the same.
        platform::SettingsStore::reload();
        QCOMPARE(GetRegSetting("malvorin", readSection, readName, "default", HKEY_CURRENT_USER, readRoot).toString(), value);
        // Writing in another case updates the one value, never a twin.
        SaveRegSetting("Malvorin", readSection.toLower(), readName.toUpper(), "second", HKEY_CURRENT_USER, readRoot.toLower());
        QCOMPARE(GetRegSetting("Malvorin", writeSection, writeName, "default", HKEY_CURRENT_USER, writeRoot).toString(),
                 QStringLiteral("second"));
    }

    void numberStoredByHandReadsAsInteger()
    {
        TestEnv env;
        platform::SettingsStore::write("SOFTWARE/Malvorin/Reg", "Start", "#int:1");
        const QVariant v = GetRegSetting("Malvorin", "Reg", "Start", "0");
        QCOMPARE(v.typeId(), int(QMetaType::Int));
        QCOMPARE(v.toInt(), 1);
    }

    void damagedStoreFallsBackToDefaults()
    {
        TestEnv env;
        QFile f(platform::Paths::settingsFile());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("\xff\xfe[[[garbage\n\x01\x02=\n[Reg\nStart");
        f.close();
        platform::SettingsStore::reload();
        QCOMPARE(regText("Reg", "Start", "0"), QStringLiteral("0"));
        QCOMPARE(regText("Media", "Player2", "True"), QStringLiteral("True"));
        // And it can be written again.
        regSave("Reg", "Vreme", "4");
        QCOMPARE(regText("Reg", "Vreme", "0"), QStringLiteral("4"));
    }

    void machineWideValuesAreKeptApart()
    {
        TestEnv env;
        SaveRegSetting("Malvorin", "Reg", "Start", "1", HKEY_LOCAL_MACHINE);
        QCOMPARE(regText("Reg", "Start", "0"), QStringLiteral("0"));
    }
};

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
