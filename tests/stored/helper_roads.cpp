/*
 * Sets up and drives, for the stored-file tests, each save road of the user's data: an old file
 * written beforehand, then one user change saved through the road's own window or list, reporting
 * what stayed in memory.
 */
#include "helper_roads.h"
#include "TestEnv.h"
#include "address/AddressFile.h"
#include "address/AddressList.h"
#include "address/AddressRecord.h"
#include "core/Forms.h"
#include "core/GridFile.h"
#include "core/GridModel.h"
#include "core/frmStart.h"

#include <QTest>

// Members are built in declaration order, so editor and viewer exist before notes is given
// pointers to them.
RoadWindows::RoadWindows() : notes(&editor, &viewer, nullptr) { Forms::get<frmStart>(); }

// Six rows; the two Notes rows share the road and differ only by file ending.
void addDataFileRoads()
{
    QTest::addColumn<QString>("road");
    QTest::addColumn<QString>("file");
    QTest::newRow("address book") << "address" << "address1.dat";
    QTest::newRow("Notes, rich text") << "notes" << "note.rtf";
    QTest::newRow("Notes, plain text") << "notes" << "note.txt";
    QTest::newRow("To-Do list") << "todo" << "Vazno.rtf";
    QTest::newRow("Priority list") << "priority" << "tmp1.brf";
    QTest::newRow("Remind list") << "remind" << "tmp2.brf";
}

// The address road ignores path and saves the list through the program's own address saver.
bool writeOldFile(const QString &road, const QString &path)
{
    if (road == "address") {
        AddressRecord r;
        r[0] = QStringLiteral("Ann");
        r[AddressRecord::Notes] = QStringLiteral("old note");
        SetAddressList({r});
        return SaveAddressFile();
    }
    if (road == "priority" || road == "remind") {
        // Row 0 stays empty; row 1 holds the key and row 2 the entry, the same layout
        // changeAndSave writes.
        GridModel grid;
        grid.setSize(3, 1);
        grid.setText(1, 0, QStringLiteral("key"));
        grid.setText(2, 0, QStringLiteral("old entry"));
        return GridFile::WriteGridFile(path, grid);
    }
    // Notes and To-Do get raw bytes: CR LF plain text for a .txt path, otherwise a minimal RTF
    // document.
    if (path.endsWith(".txt"))
        return writeBytes(path, "old words\r\n");
    return writeBytes(path, "{\\rtf1\\ansi old words\\par}");
}

bool changeAndSave(RoadWindows &w, const QString &road, const QString &path, QString *change)
{
    bool saved = false;
    if (road == "address") {
        // Reading first fills Addresses from the old file, so record 0 exists to change.
        ReadAddressFile();
        Addresses[0][AddressRecord::Notes] = QStringLiteral("a new note");
        saved = SaveAddressFile();
        *change = Addresses[0][AddressRecord::Notes];
    } else if (road == "notes") {
        w.editor.setFocus();
        QTest::keyClicks(&w.editor, "new words");
        saved = w.notes.saveTo(path);
        *change = w.editor.toPlainText();
    } else if (road == "todo") {
        QTest::keyClicks(w.reminder.rt1a, "new words");
        saved = w.reminder.saveTodo();
        *change = w.reminder.rt1a->toPlainText();
    } else {
        // Priority goes through MS1 and sv1, Remind through MS3 and sv3.
        GridModel &grid = road == "priority" ? w.reminder.MS1 : w.reminder.MS3;
        grid.setSize(3, 1);
        grid.setText(1, 0, QStringLiteral("key"));
        grid.setText(2, 0, QStringLiteral("new words"));
        saved = road == "priority" ? w.reminder.sv1() : w.reminder.sv3();
        *change = grid.text(2);
    }
    return saved;
}
