/*
 * Drives the options dialog frmOptions through Forms. Loading reads stored values into the player
 * and sort radio groups, Check1 and the time format list lstvreme. OK writes them back, updates
 * TimeFormatIndex and sets the Autostart entry; Esc and Cancel store nothing. Tests click and type
 * with QTest, then read results through reg, TimeFormatIndex and platform::Autostart. Each test
 * gets its own TestEnv, and XDG_CONFIG_HOME is pointed inside its folder, where the autostart
 * entry then appears.
 */
#include "TestEnv.h"
#include "core/ClockFormat.h"
#include "core/Forms.h"
#include "core/Settings.h"
#include "core/frmOptions.h"
#include "components/QvCommand.h"
#include "platform/Autostart.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QRadioButton>
#include <QTest>
#include <memory>

class OptionsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    QString reg(const QString &section, const QString &name) { return regText(section, name, QStringLiteral("<none>")); }

private slots:
    void init()
    {
        env = std::make_unique<TestEnv>();
        // The start-with-login entry goes into the test's own folder.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(env->dir.path() + QStringLiteral("/config")));
    }
    void cleanup() { env.reset(); }

    // Enter is OK wherever the focus is, Esc is Cancel.
    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("stored");
        QTest::newRow("Enter") << int(Qt::Key_Return) << "True";
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << "True";
        QTest::newRow("Esc") << int(Qt::Key_Escape) << "<none>";
    }
    void keys()
    {
        QFETCH(int, key);
        QFETCH(QString, stored);
        frmOptions *o = Forms::get<frmOptions>();
        o->show();
        o->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(o));
        QRadioButton *own = o->Option1[0];
        // Clicking at x = 8, mid-height, checks the first player button and gives it the focus, so
        // Enter is sent to a radio button, not to a dialog button.
        QTest::mouseClick(own, Qt::LeftButton, {}, QPoint(8, own->height() / 2));
        QVERIFY(own->isChecked() && own->hasFocus());
        // Keypad Enter is sent with KeypadModifier, as the real keypad key arrives.
        QTest::keyClick(own, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        // The form unloads after the key event returns, so the check polls until Forms no longer
        // has it.
        QTRY_VERIFY(!Forms::isLoaded(QStringLiteral("frmOptions")));
        // Enter stores the checked first player button as "True"; Esc leaves Player1 unset.
        QCOMPARE(reg(QStringLiteral("Media"), QStringLiteral("Player1")), stored);
    }

    // Stored player and sort values -> the buttons that are on. The later
    // button of a group wins; a value that is no Boolean leaves its button off.
    void loadReadsStored_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("on0");
        QTest::addColumn<bool>("on1");
        QTest::newRow("defaults") << QString() << QString() << false << true;
        QTest::newRow("first") << "True" << "False" << true << false;
        // Both buttons stored true: the later one wins, so only the second is on.
        QTest::newRow("both true") << "True" << "True" << false << true;
        QTest::newRow("both false") << "False" << "False" << false << false;
        // Neither "yes" nor "maybe" reads as a Boolean, so both buttons stay off.
        QTest::newRow("damaged") << "yes" << "maybe" << false << false;
        // "true" in lower case counts as true, and "0" leaves the second button off.
        QTest::newRow("lower case") << "true" << "0" << true << false;
    }
    void loadReadsStored()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, on0);
        QFETCH(bool, on1);
        // The same pair is written to the player and the sort keys, so each row tests both groups.
        if (!first.isNull()) {
            regSave(QStringLiteral("Media"), QStringLiteral("Player1"), first);
            regSave(QStringLiteral("Media"), QStringLiteral("Player2"), second);
            regSave(QStringLiteral("Reg"), QStringLiteral("1st"), first);
            regSave(QStringLiteral("Reg"), QStringLiteral("2nd"), second);
        }
        frmOptions *o = Forms::get<frmOptions>();
        QCOMPARE(o->Option1[0]->isChecked(), on0);
        QCOMPARE(o->Option1[1]->isChecked(), on1);
        // With nothing stored, the sort group starts with its first button on, unlike the player
        // group.
        QCOMPARE(o->optSort[0]->isChecked(), first.isNull() ? true : on0);
        QCOMPARE(o->optSort[1]->isChecked(), first.isNull() ? false : on1);
    }

    void liveSettingLoadsUnseen()
    {
        regSave(QStringLiteral("Media"), QStringLiteral("Player1"), QStringLiteral("True"));
        regSave(QStringLiteral("Media"), QStringLiteral("Player2"), QStringLiteral("False"));
        regSave(QStringLiteral("Reg"), QStringLiteral("2nd"), QStringLiteral("True"));
        QVERIFY(!Forms::isLoaded(QStringLiteral("frmOptions")));
        // The static readers load the form hidden when it is not loaded: Player1 "True" gives the
        // player, and 2nd "True" makes sortByFirst false.
        QVERIFY(frmOptions::useMalvorinPlayer());
        QVERIFY(!frmOptions::sortByFirst());
        QVERIFY(Forms::isLoaded(QStringLiteral("frmOptions")));
        QVERIFY(!Forms::loaded<frmOptions>()->isVisible());
    }

    void okStoresEverything()
    {
        // Vreme is stored before loading, so loading sets both TimeFormatIndex and SelIdx to 3.
        regSave(QStringLiteral("Reg"), QStringLiteral("Vreme"), QStringLiteral("3"));
        frmOptions *o = Forms::get<frmOptions>();
        QCOMPARE(TimeFormatIndex, 3);
        QCOMPARE(o->SelIdx, 3);
        QVERIFY(showForUser(o));
        QTest::mouseClick(o->Option1[0], Qt::LeftButton);
        QTest::mouseClick(o->Check1, Qt::LeftButton);
        QTest::mouseClick(o->optSort[1], Qt::LeftButton);
        QVERIFY(o->Option1[0]->isChecked() && o->Check1->isChecked() && o->optSort[1]->isChecked());
        QVERIFY(chooseItem(o->lstvreme, 12));
        QTest::mouseClick(o->imgOK, Qt::LeftButton);
        QTRY_VERIFY(!Forms::isLoaded(QStringLiteral("frmOptions")));
        QCOMPARE(reg(QStringLiteral("Media"), QStringLiteral("Player1")), QStringLiteral("True"));
        QCOMPARE(reg(QStringLiteral("Media"), QStringLiteral("Player2")), QStringLiteral("False"));
        // Start stores "1" for a ticked Check1 and "0" once it is unticked.
        QCOMPARE(reg(QStringLiteral("Reg"), QStringLiteral("Start")), QStringLiteral("1"));
        QCOMPARE(reg(QStringLiteral("Reg"), QStringLiteral("1st")), QStringLiteral("False"));
        QCOMPARE(reg(QStringLiteral("Reg"), QStringLiteral("2nd")), QStringLiteral("True"));
        QCOMPARE(reg(QStringLiteral("Reg"), QStringLiteral("Vreme")), QStringLiteral("12"));
        QCOMPARE(TimeFormatIndex, 12);
        QVERIFY(platform::Autostart::isEnabled());
        // The entry lies under the test folder, confirming the XDG_CONFIG_HOME redirect.
        QVERIFY(platform::Autostart::entryPath().startsWith(env->dir.path()));

        // Reopened: shows what is stored; unticking removes the entry.
        o = Forms::get<frmOptions>();
        QVERIFY(o->Check1->isChecked());
        QCOMPARE(o->lstvreme->currentText(), o->lstvreme->itemText(12));
        QVERIFY(showForUser(o));
        QTest::mouseClick(o->Check1, Qt::LeftButton);
        QVERIFY(!o->Check1->isChecked());
        QTest::mouseClick(o->imgOK, Qt::LeftButton);
        QTRY_VERIFY(!Forms::isLoaded(QStringLiteral("frmOptions")));
        QVERIFY(!platform::Autostart::isEnabled());
        QCOMPARE(reg(QStringLiteral("Reg"), QStringLiteral("Start")), QStringLiteral("0"));
        // Vreme stays at 12 because the second OK did not change the list.
        QCOMPARE(reg(QStringLiteral("Reg"), QStringLiteral("Vreme")), QStringLiteral("12"));
    }

    void cancelStoresNothing()
    {
        frmOptions *o = Forms::get<frmOptions>();
        QVERIFY(showForUser(o));
        QTest::mouseClick(o->Option1[0], Qt::LeftButton);
        QVERIFY(o->Option1[0]->isChecked());
        QVERIFY(chooseItem(o->lstvreme, 5));
        QTest::mouseClick(o->imgCanc, Qt::LeftButton);
        QTRY_VERIFY(!Forms::isLoaded(QStringLiteral("frmOptions")));
        QCOMPARE(reg(QStringLiteral("Media"), QStringLiteral("Player1")), QStringLiteral("<none>"));
        // Choosing item 5 and then cancelling leaves TimeFormatIndex at 0: the list choice is not
        // applied until OK.
        QCOMPARE(TimeFormatIndex, 0);
        QVERIFY(!frmOptions::useMalvorinPlayer());
    }

    void listSamples_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("sample");
        QTest::newRow("0") << 0 << "13 : 05 : 07";
        QTest::newRow("1") << 1 << "13 : 5 : 7";
        // Index 5 drops the seconds; index 12 shows them as 00 with spaces around the slashes,
        // unlike FormatClockAt's "12/ 30/ 00".
        QTest::newRow("5 short") << 5 << "13 : 05";
        QTest::newRow("8") << 8 << "13 / 5 / 7";
        QTest::newRow("12 short, spaced") << 12 << "13 / 05 / 00";
    }
    void listSamples()
    {
        QFETCH(int, index);
        QFETCH(QString, sample);
        QCOMPARE(frmOptions::ListSample(index, QTime(13, 5, 7)), sample);
    }

    void listHoldsThirteenSamplesOfNow()
    {
        // The clock is set before the form loads, so every sample shows 09:08:07.
        env->clock.set(QDateTime(QDate(2026, 1, 1), QTime(9, 8, 7)));
        frmOptions *o = Forms::get<frmOptions>();
        // Thirteen items, for indexes 0 to 12; items 3 and 4 match, as the two formats do.
        QCOMPARE(o->lstvreme->count(), 13);
        QCOMPARE(o->lstvreme->itemText(0), QStringLiteral("09 : 08 : 07"));
        QCOMPARE(o->lstvreme->itemText(3), o->lstvreme->itemText(4));
    }
};

QTEST_MAIN(OptionsTest)
#include "tst_options.moc"
