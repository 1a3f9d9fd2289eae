#include "core/ReminderCheck.h"
#include "core/ReminderKey.h"
#include "platform/ProgramLocale.h"

#include <QApplication>
#include <QtTest>

namespace {
// True when the text holds a letter of the Cyrillic block.
bool hasCyrillic(const QString &text)
{
    for (QChar c : text)
        if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF)
            return true;
    return false;
}
} // namespace

// Runs under "sr_RS.UTF-8@latin" (set in main, before Qt reads the locale):
// Serbian in Latin letters, which Qt alone would write in Cyrillic.
class TestScriptLocale : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(hasCyrillic(QLocale().monthName(3))); // what Qt makes of the name alone
        platform::useScriptOfLocaleName(); // as the program does at start
    }

    void keysInLatinLetters()
    {
        const QDate day(2027, 3, 28);
        const QString key = ReminderKey::format(day, QTime(9, 30));
        QCOMPARE(key, QStringLiteral("nedelja, mart 28, 2027/09:30:00"));
        QDateTime back;
        QVERIFY(ReminderKey::parse(key, &back));
        QCOMPARE(back, QDateTime(day, QTime(9, 30)));
        // Every month and day name, and the due time of a late note.
        for (int m = 1; m <= 12; ++m) {
            const QDate d(2027, m, 1 + m);
            const QString k = ReminderKey::format(d, QTime(7, 5));
            QVERIFY2(!hasCyrillic(k), qPrintable(k));
            QVERIFY(ReminderKey::parse(k, &back));
            QCOMPARE(back.date(), d);
            const QString due = ReminderCheck::dueText(d, QTime(7, 5));
            QVERIFY2(!hasCyrillic(due), qPrintable(due));
            QVERIFY(due.startsWith(ReminderKey::dateText(d)));
        }
        // A key written in Cyrillic letters before still reads.
        const QString cyrillic = QLocale(QLocale::Serbian, QLocale::CyrillicScript, QLocale::Serbia)
                                     .toString(day, QStringLiteral("dddd, MMMM dd, yyyy"));
        QVERIFY(hasCyrillic(cyrillic));
        QVERIFY(ReminderKey::parse(cyrillic + "/09:30:00", &back));
        QCOMPARE(back, QDateTime(day, QTime(9, 30)));
    }

    void posixNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QLocale>("locale");
        const QLocale srLatin(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia);
        const QLocale srCyrillic(QLocale::Serbian, QLocale::CyrillicScript, QLocale::Serbia);
        QTest::newRow("Serbian, Latin") << "sr_RS.UTF-8@latin" << srLatin;
        QTest::newRow("Serbian, Latin, no code set") << "sr_RS@latin" << srLatin;
        QTest::newRow("Serbian, Cyrillic named") << "sr_RS.UTF-8@cyrillic" << srCyrillic;
        QTest::newRow("Serbian, no modifier") << "sr_RS.UTF-8" << srCyrillic;
        QTest::newRow("Uzbek, Cyrillic") << "uz_UZ.UTF-8@cyrillic"
                                         << QLocale(QLocale::Uzbek, QLocale::CyrillicScript, QLocale::Uzbekistan);
        QTest::newRow("another modifier") << "de_DE@euro" << QLocale(QLocale::German, QLocale::Germany);
        QTest::newRow("C") << "C" << QLocale::c();
    }
    void posixNames()
    {
        QFETCH(QString, name);
        QFETCH(QLocale, locale);
        const QLocale got = platform::localeFromPosixName(name);
        QCOMPARE(got.language(), locale.language());
        QCOMPARE(got.script(), locale.script());
        QCOMPARE(got.territory(), locale.territory());
        QCOMPARE(got.monthName(3), locale.monthName(3));
    }
};

int main(int argc, char **argv)
{
    qputenv("LC_ALL", "sr_RS.UTF-8@latin");
    qputenv("LANG", "sr_RS.UTF-8@latin");
    QApplication app(argc, argv);
    TestScriptLocale t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_scriptlocale.moc"
