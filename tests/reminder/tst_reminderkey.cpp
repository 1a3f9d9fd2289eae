/*
 * Checks reminder key text in both directions. ReminderTime builds a key's time part from hour and
 * minute text, and ReminderKey::format writes a whole key as weekday, month day, year/hh:mm:ss
 * using the system's names. ReminderKey::parse reads keys back whatever language wrote them. main
 * sets a German locale in the environment before the application exists, so format writes German
 * names and English or other-language keys must pass through parse's other readings. In the parse
 * table an invalid QDateTime means the text is not a key.
 */
#include "core/ReminderKey.h"

#include <QCoreApplication>
#include <QtTest>

// Runs with a German system locale, so the keys carry German names and the
// English keys of an earlier language must still be read.
class TestReminderKey : public QObject {
    Q_OBJECT
private slots:
    void composerTime_data()
    {
        QTest::addColumn<QString>("hour");
        QTest::addColumn<QString>("minute");
        QTest::addColumn<QString>("suffix"); // empty: refused
        // "7" and "5" become /07:05:00: both parts are padded to two digits, and the seconds are
        // always :00.
        QTest::newRow("7 and 5") << "7" << "5" << "/07:05:00";
        QTest::newRow("padded already") << "07" << "05" << "/07:05:00";
        QTest::newRow("midnight") << "00" << "00" << "/00:00:00";
        QTest::newRow("last minute") << "23" << "59" << "/23:59:00";
        // Blanks around a number are dropped; the rows below refuse signs, fractions, exponents
        // and out-of-range values, so only plain digits for 0 to 23 and 0 to 59 pass.
        QTest::newRow("blanks around") << " 9 " << "30" << "/09:30:00";
        QTest::newRow("empty hour") << "" << "5" << "";
        QTest::newRow("empty minute") << "7" << "" << "";
        QTest::newRow("hour 24") << "24" << "5" << "";
        QTest::newRow("minute 60") << "7" << "60" << "";
        QTest::newRow("not whole") << "7.5" << "5" << "";
        QTest::newRow("not a number") << "abc" << "5" << "";
        QTest::newRow("negative") << "-1" << "5" << "";
        QTest::newRow("sign") << "+7" << "5" << "";
        QTest::newRow("exponent") << "1e1" << "5" << "";
    }
    void composerTime()
    {
        QFETCH(QString, hour);
        QFETCH(QString, minute);
        QFETCH(QString, suffix);
        QCOMPARE(ReminderTime::keySuffix(hour, minute), suffix);
        // label is empty exactly where keySuffix refuses, so both agree on which inputs are valid.
        QCOMPARE(ReminderTime::label(hour, minute).isEmpty(), suffix.isEmpty());
        if (!suffix.isEmpty()) {
            // suffix.mid(1) drops the slash, so padded must give each part alone the two digits
            // the suffix holds.
            QCOMPARE(ReminderTime::padded(hour) + ":" + ReminderTime::padded(minute) + ":00", suffix.mid(1));
        }
        QCOMPARE(ReminderTime::invalidMessage(), QStringLiteral("Invalid input for time."));
    }

    void formatUsesSystemNames()
    {
        // 13 July 2004 was a Tuesday; the German locale gives Dienstag and Juli, while order and
        // separators stay fixed.
        QCOMPARE(ReminderKey::format(QDate(2004, 7, 13), QTime(7, 30)),
                 QStringLiteral("Dienstag, Juli 13, 2004/07:30:00"));
    }

    void parse_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QDateTime>("when"); // invalid: not a key
        QTest::newRow("system names") << "Dienstag, Juli 13, 2004/07:30:00" << QDateTime(QDate(2004, 7, 13), QTime(7, 30));
        // Written otherwise than this program writes them: the language's
        // own reading decides.
        QTest::newRow("system names, lower case") << "dienstag, juli 13, 2004/07:30:00"
                                                  << QDateTime(QDate(2004, 7, 13), QTime(7, 30));
        // 13 July 2004 is a Tuesday, so Mittwoch is refused: parse checks the day name against the
        // date.
        QTest::newRow("system names, wrong day name") << "Mittwoch, Juli 13, 2004/07:30:00" << QDateTime();
        // The day must have two digits and the year four.
        QTest::newRow("system names, unpadded day") << "Dienstag, Juli 1, 2004/07:30:00" << QDateTime();
        QTest::newRow("system names, short year") << "Dienstag, Juli 13, 04/07:30:00" << QDateTime();
        QTest::newRow("English names") << "Tuesday, July 13, 2004/07:30:00" << QDateTime(QDate(2004, 7, 13), QTime(7, 30));
        QTest::newRow("new year") << "Thursday, January 01, 2026/00:00:00" << QDateTime(QDate(2026, 1, 1), QTime(0, 0));
        // Keys written while the desktop spoke another language.
        QTest::newRow("French names") << "lundi, mars 02, 2026/09:00:00" << QDateTime(QDate(2026, 3, 2), QTime(9, 0));
        // The month stands in the form it takes inside a date, which parse must accept as well as
        // the plain month name.
        QTest::newRow("Russian names, month inside a date")
            << "понедельник, марта 02, 2026/09:00:00" << QDateTime(QDate(2026, 3, 2), QTime(9, 0));
        QTest::newRow("month name with a blank") << "dilluns, de març 02, 2026/09:00:00"
                                                 << QDateTime(QDate(2026, 3, 2), QTime(9, 0));
        QTest::newRow("Japanese names") << "月曜日, 3月 02, 2026/09:00:00" << QDateTime(QDate(2026, 3, 2), QTime(9, 0));
        // "listopad" is November in Czech and October in Croatian: the day
        // name tells which.
        QTest::newRow("Czech listopad") << "pondělí, listopadu 02, 2026/08:00:00"
                                        << QDateTime(QDate(2026, 11, 2), QTime(8, 0));
        QTest::newRow("Croatian listopad") << "ponedjeljak, listopada 05, 2026/08:00:00"
                                           << QDateTime(QDate(2026, 10, 5), QTime(8, 0));
        // 2 March 2026 is a Monday, so Tuesday is refused even though every name is English.
        QTest::newRow("day name not of that date") << "Tuesday, March 02, 2026/09:00:00" << QDateTime();
        QTest::newRow("names of no language") << "Blursday, Smarch 02, 2026/09:00:00" << QDateTime();
        // The time part must be two-digit hh:mm:ss; 7:5:00 is refused though the composer accepts
        // 7 and 5.
        QTest::newRow("unpadded time") << "Tuesday, July 13, 2004/7:5:00" << QDateTime();
        QTest::newRow("hour 24") << "Tuesday, July 13, 2004/24:05:00" << QDateTime();
        // Message text, an empty string and a bare time are not keys.
        QTest::newRow("message") << "Call mum" << QDateTime();
        QTest::newRow("empty") << "" << QDateTime();
        QTest::newRow("no date") << "/07:30:00" << QDateTime();
    }
    void parse()
    {
        QFETCH(QString, key);
        QFETCH(QDateTime, when);
        QDateTime got;
        // parse returns whether it read a key; got is compared only for rows that are keys.
        QCOMPARE(ReminderKey::parse(key, &got), when.isValid());
        if (when.isValid())
            QCOMPARE(got, when);
    }

    void roundTrip()
    {
        // Every 17th day through 2024, a leap year, gives 22 dates spread over all months and
        // weekdays, each written in German and read back to the same moment.
        for (QDate d(2024, 1, 1); d < QDate(2025, 1, 1); d = d.addDays(17)) {
            QDateTime got;
            QVERIFY(ReminderKey::parse(ReminderKey::format(d, QTime(13, 45)), &got));
            QCOMPARE(got, QDateTime(d, QTime(13, 45)));
        }
    }
};

int main(int argc, char **argv)
{
    // Both variables are set before QCoreApplication is built, so the system locale Qt reads at
    // start is German.
    qputenv("LC_ALL", "de_DE.UTF-8");
    qputenv("LANG", "de_DE.UTF-8");
    QCoreApplication app(argc, argv);
    TestReminderKey t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_reminderkey.moc"
