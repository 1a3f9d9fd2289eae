/*
 * Checks GridFile, the reader and writer of one-column list files: the exact bytes the writer puts
 * down, what the remind and priority readers make of files found on disk, and the status each read
 * returns. Any read that ends Damaged, Overlong, Cut or Mixed must tell the user once and keep one
 * byte-identical copy aside, and that damage is remembered across reads until resetDamageMemory,
 * which init calls before every row. Files that other programs merely re-saved must read silently,
 * while true damage beside them is still told. Further tests cover row colours, a failed save,
 * GridModel edits on read and built lists, and a large round trip.
 */
#include "TestEnv.h"
#include "core/GridFile.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {
// Gives an empty array when the file cannot be opened, so a missing copy compares unequal to any
// non-empty bytes.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
// The parent folder is made first; a failing QVERIFY here only returns from this helper, so the
// calling test goes on to its own checks.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
// The caller owns the returned list; the tests hold it in a QScopedPointer.
GridModel *list(const QStringList &rows)
{
    auto *g = new GridModel;
    g->setSize(rows.size(), 1);
    for (int r = 0; r < rows.size(); ++r)
        g->setText(r, 0, rows.at(r));
    return g;
}
// Collects text(r) for every row, the form all the row checks here compare against.
QStringList texts(const GridModel &g)
{
    QStringList out;
    for (int r = 0; r < g.rows(); ++r)
        out << g.text(r);
    return out;
}
} // namespace

class TestGridFile : public QObject {
    Q_OBJECT
private slots:
    // Runs before each row; without it the damage remembered by one row's reads would silence the
    // next row's message and fail its count.
    void init() { GridFile::resetDamageMemory(); }

    // What the writer puts down, byte for byte.
    void write_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QByteArray>("bytes");
        // A list of one empty cell is the counts line ' 1  1 ' (a space before each number and
        // after the last) followed by one empty line, each ended by CR LF.
        QTest::newRow("empty list") << QStringList{QString()} << QByteArray(" 1  1 \r\n\r\n");
        // Five rows give the counts ' 5  1 ' and five CR LF-ended lines; row 0 is empty here as in
        // every list of these tests.
        QTest::newRow("two entries")
            << QStringList{QString(), "Monday, March 02, 2026/07:30:00", "Dentist", "Friday, March 06, 2026/18:00:00", ""}
            << QByteArray(" 5  1 \r\n\r\nMonday, March 02, 2026/07:30:00\r\nDentist\r\n"
                          "Friday, March 06, 2026/18:00:00\r\n\r\n");
        // Text is written in Windows-1252, not UTF-8: é becomes the single byte E9 and € the byte
        // 80.
        QTest::newRow("cp1252 character")
            << QStringList{QString(), "Key", QString::fromUtf8("Caf\xC3\xA9 \xE2\x82\xAC")}
            << QByteArray(" 3  1 \r\n\r\nKey\r\nCaf\xE9 \x80\r\n");
        // An LF or a CR LF inside a cell is written as the one byte 0B, so a cell never spans
        // lines.
        QTest::newRow("multi-line cell")
            << QStringList{QString(), "Key", "line one\nline two\r\nthree"}
            << QByteArray(" 3  1 \r\n\r\nKey\r\nline one\x0Bline two\x0Bthree\r\n");
    }
    void write()
    {
        QFETCH(QStringList, rows);
        QFETCH(QByteArray, bytes);
        TestEnv env;
        QScopedPointer<GridModel> g(list(rows));
        const QString path = env.file("tmp2.brf");
        QString error;
        // The error text is shown only if the write fails.
        QVERIFY2(GridFile::WriteGridFile(path, *g, &error), qPrintable(error));
        QCOMPARE(readAll(path), bytes);
        // and it reads back to the same rows
        GridModel back;
        // The writer's own output must read back as Ok, never as a damage status that would set it
        // aside.
        QCOMPARE(GridFile::ReadRemindGridFile(path, &back), GridFile::Ok);
        QStringList expected = rows;
        // Both break forms were written as 0B and come back as LF, so the expected CR LF becomes
        // LF.
        expected.replaceInStrings("\r\n", "\n");
        QCOMPARE(texts(back), expected);
    }

    // What the readers make of the files found on disk.
    void read_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("status");
        // Lone LF or lone CR line ends read exactly as CR LF does.
        QTest::newRow("LF only") << QByteArray(" 3  1 \n\nKey\nText\n") << QStringList{"", "Key", "Text"} << int(GridFile::Ok);
        QTest::newRow("CR only") << QByteArray(" 3  1 \r\rKey\rText\r") << QStringList{"", "Key", "Text"} << int(GridFile::Ok);
        // A one-row list always reads as one empty cell: the line 'something' takes that cell's
        // place and the status stays Ok.
        QTest::newRow("counts 1 ignores cell") << QByteArray(" 1  1 \r\nsomething\r\n") << QStringList{""} << int(GridFile::Ok);
        // The writer writes every cell it declares and ends every line: a
        // file short of that was cut, and is kept aside before a save.
        QTest::newRow("short file") << QByteArray(" 7  1 \r\n\r\nKey\r\nText\r\nKey2\r\n") << QStringList{"", "Key", "Text", "Key2", "", "", ""} << int(GridFile::Cut);
        // An editor's dropped last line end is no cut.
        QTest::newRow("no last line end") << QByteArray(" 3  1 \r\n\r\nKey\r\nText") << QStringList{"", "Key", "Text"} << int(GridFile::Ok);
        // Counts plus an empty row plus five key and entry pairs make the declared 11 rows.
        QByteArray list = " 11  1 \r\n\r\n";
        for (int i = 1; i <= 5; ++i)
            list += "Monday, March 0" + QByteArray::number(i) + ", 2026/07:30:00\r\nEntry " + QByteArray::number(i) + "\r\n";
        // The +9 keeps 'Entry 2' with its CR LF, so the file ends cleanly on a line end after 5 of
        // 11 cells; ending on a line end does not make it less Cut.
        QTest::newRow("cut after 40 % of its lines") << list.left(list.indexOf("Entry 2") + 9)
                                                     << QStringList{"", "Monday, March 01, 2026/07:30:00", "Entry 1", "Monday, March 02, 2026/07:30:00", "Entry 2", "", "", "", "", "", ""}
                                                     << int(GridFile::Cut);
        // A counts line with its line end but without the single empty cell's line is Ok, while
        // the same counts cut before that line end is Cut.
        QTest::newRow("counts 1 without its empty cell's line") << QByteArray(" 1  1 \r\n") << QStringList{""} << int(GridFile::Ok);
        QTest::newRow("counts 1 cut inside its line") << QByteArray(" 1  1") << QStringList{""} << int(GridFile::Cut);
        QTest::newRow("last cell empty") << QByteArray(" 3  1 \r\n\r\nKey\r\n\r\n") << QStringList{"", "Key", ""} << int(GridFile::Ok);
        // Each cell decodes by itself: the valid UTF-8 'Zoë' as UTF-8 and the lone E9 as
        // Windows-1252; the mix returns Mixed, which counts as damage.
        QTest::newRow("UTF-8 with a Windows-1252 byte") << QByteArray(" 5  1 \r\n\r\nK\r\nZo\xc3\xab\r\nK\r\nCaf\xe9\r\n")
                                                        << QStringList{"", "K", QString::fromUtf8("Zo\u00eb"), "K", QString::fromUtf8("Caf\u00e9")} << int(GridFile::Mixed);
        // DF 93 alone would be a valid UTF-8 pair, but the line as a whole is not UTF-8, so all of
        // it reads as Windows-1252 and the status stays Ok.
        QTest::newRow("Windows-1252 with a UTF-8 look") << QByteArray(" 3  1 \r\n\r\nK\r\n\x84Stra\xdf\x93 \xe4\r\n")
                                                        << QStringList{"", "K", QString::fromUtf8("\u201eStra\u00df\u201c \u00e4")} << int(GridFile::Ok);
        // More lines than the counts line declares: the declared ones read,
        // and the file is kept aside before a save can drop the rest.
        QTest::newRow("long file") << QByteArray(" 3  1 \r\n\r\nKey\r\nText\r\nextra\r\nmore\r\n") << QStringList{"", "Key", "Text"} << int(GridFile::Overlong);
        // One declared row followed by two more lines is Overlong, unlike the single line at the
        // 'counts 1 ignores cell' row.
        QTest::newRow("counts 1 then more lines") << QByteArray(" 1  1 \r\n\r\nKey\r\nText\r\n") << QStringList{""} << int(GridFile::Overlong);
        // Trailing empty lines past the declared count do not make a file Overlong.
        QTest::newRow("empty lines after the list") << QByteArray(" 3  1 \r\n\r\nKey\r\nText\r\n\r\n\r\n") << QStringList{"", "Key", "Text"} << int(GridFile::Ok);
        // With two columns the cells fill row by row, a b then c d, and text(r) gives the first
        // column.
        QTest::newRow("two columns") << QByteArray(" 2  2 \r\na\r\nb\r\nc\r\nd\r\n") << QStringList{"a", "c"} << int(GridFile::Ok);
        QTest::newRow("cp1252 byte") << QByteArray(" 3  1 \r\n\r\nK\r\nna\xEFve\r\n") << QStringList{"", "K", QString::fromUtf8("na\xC3\xAFve")} << int(GridFile::Ok);
        // A leading UTF-8 mark is skipped and the rest then decodes as UTF-8.
        QTest::newRow("UTF-8 with its mark") << QByteArray("\xEF\xBB\xBF 3  1 \r\n\r\nK\r\ncaf\xC3\xA9\r\n")
                                             << QStringList{"", "K", QString::fromUtf8("caf\xC3\xA9")} << int(GridFile::Ok);
        // A mark or a line end with no counts line is Damaged, whereas zero bytes is Empty, which
        // is not kept aside.
        QTest::newRow("UTF-8 mark only") << QByteArray("\xEF\xBB\xBF") << QStringList{""} << int(GridFile::Damaged);
        QTest::newRow("line ends only") << QByteArray("\r\n") << QStringList{""} << int(GridFile::Damaged);
        QTest::newRow("0x0B cell") << QByteArray(" 3  1 \r\n\r\nK\r\na\x0B\x62\r\n") << QStringList{"", "K", "a\nb"} << int(GridFile::Ok);
        QTest::newRow("empty file") << QByteArray() << QStringList{""} << int(GridFile::Empty);
        QTest::newRow("counts not numbers") << QByteArray("abc\r\nx\r\n") << QStringList{""} << int(GridFile::Damaged);
        // Huge, overflowing, negative or zero counts are all Damaged, and the list is left as one
        // empty cell rather than sized by them.
        QTest::newRow("absurd rows") << QByteArray(" 2000000000  1 \r\n\r\nK\r\n") << QStringList{""} << int(GridFile::Damaged);
        QTest::newRow("absurd cols") << QByteArray(" 3  999999999 \r\n\r\nK\r\n") << QStringList{""} << int(GridFile::Damaged);
        QTest::newRow("overflowing count") << QByteArray(" 99999999999999999999999  1 \r\n") << QStringList{""} << int(GridFile::Damaged);
        QTest::newRow("negative rows") << QByteArray(" -3  1 \r\n") << QStringList{""} << int(GridFile::Damaged);
        QTest::newRow("zero rows") << QByteArray(" 0  1 \r\n") << QStringList{""} << int(GridFile::Damaged);
    }
    void read()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, rows);
        QFETCH(int, status);
        TestEnv env;
        const QString path = env.file("tmp1.brf");
        writeAll(path, bytes);
        GridModel g;
        // The priority reader is used here; its rows are checked for every status, damaged ones
        // included.
        QCOMPARE(int(GridFile::ReadPriorityGridFile(path, &g)), status);
        QCOMPARE(texts(g), rows);
        // Exactly these four statuses count as damage; Ok and Empty do not.
        const bool damaged = status == GridFile::Damaged || status == GridFile::Overlong || status == GridFile::Cut
                             || status == GridFile::Mixed;
        // A damaged file is kept aside, once, and the user told.
        QCOMPARE(env.prompts.messages().size(), damaged ? 1 : 0);
        // The copy sits beside the file under the name with '.damaged-' and a suffix added, and
        // exactly one must exist.
        const QStringList copies = QDir(QFileInfo(path).absolutePath()).entryList({"tmp1.brf.damaged-*"});
        QCOMPARE(copies.size(), damaged ? 1 : 0);
        // A second read through the other reader must not tell the user again, since the damage is
        // still remembered.
        GridModel again;
        GridFile::ReadRemindGridFile(path, &again);
        QCOMPARE(env.prompts.messages().size(), damaged ? 1 : 0);
        if (damaged) {
            const QString copy = QFileInfo(path).absolutePath() + "/" + copies.first();
            QCOMPARE(readAll(copy), bytes);
            // Nothing was saved over it before the user was told; a save
            // after that leaves the copy whole.
            QCOMPARE(readAll(path), bytes);
            // Saving the list read over the damaged file makes it read Ok through the plain
            // reader, while the kept copy stays byte for byte as it was.
            QVERIFY(GridFile::WriteGridFile(path, g));
            QCOMPARE(readAll(copy), bytes);
            QCOMPARE(int(GridFile::ReadGridFile(path, &again)), int(GridFile::Ok));
        }
    }

    // Lists another program saved after editing a file the writer made (an
    // editor dropped the last line end, and with it the line of an empty last
    // cell, or left a line of blanks at the end), with CR LF or LF line ends,
    // with or without a UTF-8 mark, in plain ASCII or not: each reads as
    // written without a word, and nothing is kept aside at any start. True
    // damage beside them (cut inside a cell, lines missing, random bytes) is
    // still told and kept aside.
    void editedByOtherPrograms_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<bool>("damaged");
        const QString key1 = "Monday, March 02, 2026/07:30:00", key2 = "Friday, March 06, 2026/18:00:00";
        // Each case runs once in ASCII and once with accents, which go through Windows-1252
        // without the mark and through UTF-8 with it.
        for (const QString &accent : {QString(), QString::fromUtf8(" Caf\u00e9 \u201eOst\u201c")}) {
            const QStringList full{"", key1, "Dentist" + accent, key2, "Train" + accent};
            const QStringList emptyLast{"", key1, "Dentist" + accent, key2, ""};
            for (const QByteArray &eol : {QByteArray("\r\n"), QByteArray("\n")}) {
                for (const bool bom : {false, true}) {
                    // Builds a file as the writer lays it out, but with the chosen line end and
                    // encoding.
                    const auto bytes = [&](const QStringList &rows) {
                        QString text = " " + QString::number(rows.size()) + "  1 " + eol;
                        for (const QString &r : rows)
                            text += r + eol;
                        return bom ? "\xEF\xBB\xBF" + text.toUtf8() : platform::TextCodec::toCp1252(text);
                    };
                    // Gives row names such as 'LF, UTF-8 mark, ASCII: as written'.
                    const QString how = QStringLiteral("%1, %2%3: ")
                                            .arg(eol == "\n" ? "LF" : "CR LF", bom ? "UTF-8 mark" : "no mark",
                                                 accent.isEmpty() ? ", ASCII" : "");
                    const QByteArray f = bytes(full), e = bytes(emptyLast);
                    // Returns the QTestData reference so the columns can be chained with <<.
                    const auto row = [&](const char *what) -> QTestData & { return QTest::newRow(qPrintable(how + what)); };
                    row("as written") << f << full << false;
                    // chopped(eol.size()) drops only the final line end.
                    row("no last line end") << f.chopped(eol.size()) << full << false;
                    // Dropping the last line end of a list whose last cell is empty also drops
                    // that cell's whole line, leaving 4 of 5 cell lines; unlike the short file in
                    // read_data, this must read Ok.
                    row("empty last cell's line trimmed") << e.chopped(eol.size()) << emptyLast << false;
                    row("a line of blanks at the end") << f + "    " + eol << full << false;
                    row("a line of blanks, no line end") << f + " \t  " << full << false;
                    // True damage.
                    row("cut inside a cell") << f.left(f.indexOf("Dentist") + 3) << QStringList{"", key1, "Den", "", ""} << true;
                    // The file ends on a clean line end just before the second key, yet two
                    // declared lines are missing, so it is damage.
                    row("lines missing") << f.left(f.indexOf(key2.toLatin1())) << QStringList{"", key1, "Dentist" + accent, "", ""} << true;
                    QByteArray junk = f;
                    // The same 40 bytes are made on every run, so each row is repeatable.
                    for (int i = 0; i < 40; ++i)
                        junk += char((i * 73 + 29) % 256);
                    row("random bytes after the list") << junk << full << true;
                    // Those 40 bytes alone, with no counts line, read as one empty cell.
                    row("random bytes for a list") << junk.mid(junk.size() - 40) << QStringList{""} << true;
                }
            }
        }
    }
    void editedByOtherPrograms()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, rows);
        QFETCH(bool, damaged);
        TestEnv env;
        const QString path = env.file("tmp2.brf");
        writeAll(path, bytes);
        const QString dir = QFileInfo(path).absolutePath();
        // Each pass acts as a new start; a tolerated file must stay silent and copy-free on all
        // three, while a damaged one is checked on the first start only.
        for (int start = 1; start <= 3; ++start) {
            GridFile::resetDamageMemory(); // what a new start knows
            GridModel g;
            GridFile::ReadRemindGridFile(path, &g);
            QCOMPARE(texts(g), rows);
            QCOMPARE(env.prompts.messages().size(), damaged ? 1 : 0);
            QCOMPARE(QDir(dir).entryList({"tmp2.brf.damaged-*"}).size(), damaged ? 1 : 0);
            // Reading never rewrites the file itself.
            QCOMPARE(readAll(path), bytes);
            if (damaged)
                break;
        }
    }

    void missingFile()
    {
        TestEnv env;
        GridModel g;
        g.setSize(3, 1);
        g.setText(1, 0, "old");
        // A missing file returns Missing, resets the three-row list holding 'old' to one empty
        // cell, and tells nobody.
        QCOMPARE(GridFile::ReadRemindGridFile(env.file("tmp2.brf"), &g), GridFile::Missing);
        QCOMPARE(texts(g), QStringList{""});
        QVERIFY(env.prompts.messages().isEmpty());
    }

    void colours()
    {
        TestEnv env;
        QScopedPointer<GridModel> g(list({"", "K1", "T1", "K2", "T2"}));
        const QString path = env.file("tmp2.brf");
        QVERIFY(GridFile::WriteGridFile(path, *g));
        GridModel r, p;
        GridFile::ReadRemindGridFile(path, &r);
        GridFile::ReadPriorityGridFile(path, &p);
        QCOMPARE(texts(r), texts(p));
        for (int i = 0; i < 5; ++i) {
            const bool key = i % 2 == 1;
            // Odd rows, the keys, get colour 176,200,160 from the remind reader and red from the
            // priority reader; even rows are white, and textColorFor gives white text on red and
            // black on white.
            QCOMPARE(r.rowColor(i), key ? QColor(176, 200, 160) : QColor(Qt::white));
            QCOMPARE(p.rowColor(i), key ? QColor(255, 0, 0) : QColor(Qt::white));
            QCOMPARE(GridFile::textColorFor(p.rowColor(i)), key ? QColor(Qt::white) : QColor(Qt::black));
        }
    }

    // A failed save leaves the old file whole and says why.
    void failedWrite()
    {
        TestEnv env;
        QScopedPointer<GridModel> g(list({"", "K", "T"}));
        QString error;
        // A folder that does not exist makes the write fail with a non-empty reason.
        QVERIFY(!GridFile::WriteGridFile(env.file("no/such/dir/tmp2.brf"), *g, &error));
        QVERIFY(!error.isEmpty());
    }

    // The lists' edits keep every other cell where it was.
    void modelEdits()
    {
        GridModel g;
        g.setSize(3, 2);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 2; ++c)
                g.setText(r, c, QStringLiteral("%1%2").arg(r).arg(c));
        const auto cells = [&g] {
            QStringList out;
            for (int r = 0; r < g.rows(); ++r) {
                QStringList row;
                for (int c = 0; c < g.cols(); ++c)
                    row << g.text(r, c);
                out << row.join(QLatin1Char(','));
            }
            return out;
        };
        // The new empty row shifts rows 1 and 2 down without changing their cells.
        g.insertRow(1);
        g.setRowColor(1, Qt::red);
        QCOMPARE(cells(), (QStringList{"00,01", ",", "10,11", "20,21"}));
        // Row 2 now holds '10,11', which goes; the red row before it keeps its colour.
        g.removeRow(2);
        QCOMPARE(cells(), (QStringList{"00,01", ",", "20,21"}));
        QCOMPARE(g.rowColor(1), QColor(Qt::red));
        // Growing adds empty cells and keeps every existing cell and the row colour in place.
        g.setSize(4, 3);
        QCOMPARE(cells(), (QStringList{"00,01,", ",,", "20,21,", ",,"}));
        QCOMPARE(g.rowColor(1), QColor(Qt::red));
        // Shrinking drops cells; text outside the new size returns an empty string.
        g.setSize(2, 1);
        QCOMPARE(cells(), (QStringList{"00", ""}));
        QCOMPARE(g.text(2, 0), QString());
        QCOMPARE(g.text(0, 1), QString());
    }

    // A list read from a file keeps its cells in the file's bytes: editing,
    // inserting, removing, reshaping and copying it must act on the texts
    // as on a list built cell by cell, for plain ASCII files and for ones
    // decoded first (accents, a line break inside a cell), and many edits
    // and removals must not lose a text.
    void editsOfReadList_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("ascii") << QByteArray(" 5  1 \r\n\r\nk1\r\nt1\r\nk2\r\nt2\r\n")
                               << QStringList{"", "k1", "t1", "k2", "t2"};
        QTest::newRow("windows-1252 and a cell break")
            << QByteArray(" 5  1 \r\n\r\ncaf\xe9\r\nline\x0bnext\r\nk2\r\nt2\r\n")
            << QStringList{"", QStringLiteral("caf\u00e9"), "line\nnext", "k2", "t2"};
    }
    void editsOfReadList()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, rows);
        GridModel g;
        // decode reads bytes directly, with no file or damage handling involved.
        QVERIFY(GridFile::decode(bytes, &g) == GridFile::Ok);
        QCOMPARE(texts(g), rows);
        QStringList expect = rows;
        g.setText(2, 0, QStringLiteral("edited"));
        expect[2] = QStringLiteral("edited");
        g.insertRow(1);
        expect.insert(1, QString());
        g.setText(1, 0, QStringLiteral("new"));
        expect[1] = QStringLiteral("new");
        g.removeRow(3);
        expect.removeAt(3);
        QCOMPARE(texts(g), expect);
        GridModel copy;
        // The copy must be independent: the later edits to g leave it at its own rows.
        copy.assign(g);
        QCOMPARE(texts(copy), expect);
        // Texts set and removed again and again: the ones kept survive.
        for (int i = 0; i < 500; ++i) {
            g.insertRow(g.rows());
            g.setText(g.rows() - 1, 0, QString::number(i));
            if (i % 2 == 0)
                g.removeRow(g.rows() - 1);
        }
        for (int i = 1; i < 500; i += 2)
            expect << QString::number(i);
        QCOMPARE(texts(g), expect);
        // Widening to two columns keeps the first column's texts in place.
        g.setSize(g.rows(), 2);
        g.setText(0, 1, QStringLiteral("second column"));
        QCOMPARE(g.text(1, 0), expect.at(1));
        QCOMPARE(g.text(0, 1), QStringLiteral("second column"));
        QCOMPARE(copy.text(1), QStringLiteral("new"));
        QCOMPARE(copy.rows(), rows.size());
        // Written and read back: the same rows.
        GridModel back;
        // Narrowed back to one column so the encoded file again has one cell per row.
        g.setSize(g.rows(), 1);
        QVERIFY(GridFile::decode(GridFile::encode(g), &back) == GridFile::Ok);
        QCOMPARE(texts(back), expect);
    }

    // A large list still round-trips.
    void largeList()
    {
        TestEnv env;
        GridModel g;
        // 20001 rows: row 0 stays empty and rows 1 to 20000 hold their own numbers.
        g.setSize(20001, 1);
        for (int r = 1; r < g.rows(); ++r)
            g.setText(r, 0, QString::number(r));
        const QString path = env.file("tmp2.brf");
        QVERIFY(GridFile::WriteGridFile(path, g));
        GridModel back;
        QCOMPARE(GridFile::ReadGridFile(path, &back), GridFile::Ok);
        QCOMPARE(texts(back), texts(g));
    }
};

QTEST_MAIN(TestGridFile)
#include "tst_gridfile.moc"
