// Layout of address entries in the print window's text: exact text, which
// runs are bold or coloured, entries at the caret, Print All's separators
// and progress.
#include "TestEnv.h"
#include "address/AddressPrintLayout.h"
#include "richtext/RichTextBox.h"

#include <QTextBlock>
#include <QtTest>

namespace {

AddressRecord record(const QString &first, const QString &second)
{
    AddressRecord r;
    r[AddressRecord::FirstName] = first;
    r[AddressRecord::SecondName] = second;
    r[AddressRecord::Group] = QStringLiteral("Friends");
    r[AddressRecord::Address] = QStringLiteral("12 High Street\r\nNorthtown");
    r[AddressRecord::Town] = QStringLiteral("Town");
    r[AddressRecord::PostalCode] = QStringLiteral("Pin");
    r[AddressRecord::Phone] = QStringLiteral("555 123");
    r[AddressRecord::Fax] = QString();
    r[AddressRecord::Email] = first.toLower() + QStringLiteral("@example.org");
    r[AddressRecord::Web] = QStringLiteral("www.example.org");
    r[AddressRecord::Notes] = QStringLiteral("likes tea\r\nand cake");
    r[AddressRecord::Picture] = QStringLiteral("/pictures/") + first + QStringLiteral(".png");
    return r;
}

// Expected text of one entry. Each of nine captions has its own line ending in a space, and the
// line after it holds five spaces and the value. Fields are taken by position, 0 to 3 and 9 to 13,
// so positions 4 to 8 never appear in the text.
QString entryText(const AddressRecord &r)
{
    const QString v = QStringLiteral("     ");
    return QStringLiteral("\r\nFirst Name \r\n") + v + r[0] + QStringLiteral("\r\nSecond Name \r\n") + v + r[1]
         + QStringLiteral("\r\nGroup \r\n") + v + r[2] + QStringLiteral("\r\nAddress \r\n") + v + r[3]
         + QStringLiteral("\r\nPhone \r\n") + v + r[9] + QStringLiteral("\r\nFAX \r\n") + v + r[10]
         + QStringLiteral("\r\nEmail \r\n") + v + r[11] + QStringLiteral("\r\nURL \r\n") + v + r[12]
         + QStringLiteral("\r\nComments \r\n") + v + r[13] + QStringLiteral("\r\n");
}

// One line of the document with the look of its text, "mixed" when the
// line holds more than one look.
struct Line {
    QString text;
    bool bold = false;
    // Black when the fragment sets no foreground brush, so default text and explicit black compare
    // equal.
    QColor color;
    bool mixed = false;
};

// Reads the document block by block. Each block's look is that of its first fragment, and any
// later fragment with another weight or colour sets mixed. A block with no fragments, such as an
// empty line, keeps bold false and an invalid colour.
QList<Line> lines(const QTextDocument *doc)
{
    QList<Line> out;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        Line l;
        l.text = b.text();
        bool first = true;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            // DemiBold and heavier weights count as bold, so semi-bold text passes as bold too.
            const bool bold = f.fontWeight() >= QFont::DemiBold;
            const QColor c = f.foreground().style() == Qt::NoBrush ? QColor(Qt::black) : f.foreground().color();
            if (first) {
                l.bold = bold;
                l.color = c;
                first = false;
            } else if (bold != l.bold || c != l.color) {
                l.mixed = true;
            }
        }
        out << l;
    }
    return out;
}

} // namespace

class TestPrintLayout : public QObject {
    Q_OBJECT
private slots:
    void oneEntryText();
    void oneEntryLooks();
    void entryAtTheCaretReplacesSelection();
    void progress_data();
    void progress();
    void allEntries();
    void severalHundredEntries();
};

void TestPrintLayout::oneEntryText()
{
    RichTextBox box;
    const AddressRecord r = record(QStringLiteral("Ann"), QStringLiteral("Lee"));
    {
        // The layout lives in an inner scope, so the box text is read only after the layout object
        // has been destroyed.
        AddressPrintLayout layout(&box);
        layout.writeEntry(r);
    }
    // Town, postal code and picture are not printed; line breaks inside the
    // address and notes stay, only their first line is indented.
    QCOMPARE(box.Text(), entryText(r));
    QVERIFY(!box.Text().contains(QStringLiteral("Town")));
    QVERIFY(!box.Text().contains(QStringLiteral(".png")));
    // The second address line, "Northtown", follows the break with no indent.
    QVERIFY(box.Text().contains(QStringLiteral("     12 High Street\r\nNorthtown\r\n")));
}

void TestPrintLayout::oneEntryLooks()
{
    RichTextBox box;
    {
        AddressPrintLayout layout(&box);
        layout.writeEntry(record(QStringLiteral("Ann"), QStringLiteral("Lee")));
    }
    // Lines are classed in order. An indented line is a value. A line right after an Address or
    // Comments value that does not end in a space is a continuation. Anything else is a caption,
    // whose text is remembered because it decides the colour of the next value.
    const QList<Line> ls = lines(box.document());
    QColor blue(0, 0, 255), black(0, 0, 0);
    int captions = 0, values = 0;
    bool valueLine = false;
    QString lastCaption;
    for (const Line &l : ls) {
        // Empty lines, such as the one the leading "\r\n" opens, carry no fragments, so their look
        // says nothing.
        if (l.text.isEmpty())
            continue;
        QVERIFY2(!l.mixed, qPrintable(l.text));
        if (l.text.startsWith(QStringLiteral("     "))) {
            ++values;
            valueLine = true;
            QVERIFY2(l.bold, qPrintable(l.text));
            // Only the Email and URL values are blue (0, 0, 255); every other value is black.
            const bool link = lastCaption == QLatin1String("Email ") || lastCaption == QLatin1String("URL ");
            QCOMPARE(l.color, link ? blue : black);
        } else if (valueLine && (lastCaption == QLatin1String("Address ") || lastCaption == QLatin1String("Comments "))
                   && !l.text.endsWith(QLatin1Char(' '))) {
            // Second line of a multi-line value: bold, not indented.
            QVERIFY(l.bold);
        } else {
            ++captions;
            valueLine = false;
            lastCaption = l.text;
            QVERIFY2(!l.bold, qPrintable(l.text));
            QCOMPARE(l.color, black);
        }
    }
    // Nine captions and nine values; the empty Fax value still counts, since its line holds the
    // five-space indent.
    QCOMPARE(captions, 9);
    QCOMPARE(values, 9);
    // Bold stays on at the caret after the entry.
    QCOMPARE(box.SelBold(), QVariant(true));
}

void TestPrintLayout::entryAtTheCaretReplacesSelection()
{
    RichTextBox box;
    box.setText(QStringLiteral("before[cut]after"));
    // The selection starts after the six characters of "before" and spans the five of "[cut]".
    box.setSelStart(6);
    box.setSelLength(5);
    // A default record, so the entry consists of captions and indents with empty values.
    AddressRecord r;
    {
        AddressPrintLayout layout(&box);
        layout.writeEntry(r);
    }
    QCOMPARE(box.Text(), QStringLiteral("before") + entryText(r) + QStringLiteral("after"));
    // The caret stands after the entry.
    QCOMPARE(box.SelStart(), int(QString(QStringLiteral("before") + entryText(r)).remove(QLatin1Char('\r')).size()));
}

void TestPrintLayout::progress_data()
{
    QTest::addColumn<qint64>("done");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<int>("percent");
    // Percent is rounded down: 1 of 3 is 33.3, giving 33; 328 of 700 is 46.9, giving 46.
    QTest::newRow("first of three") << qint64(1) << qint64(3) << 33;
    QTest::newRow("last of three") << qint64(3) << qint64(3) << 100;
    QTest::newRow("one of one") << qint64(1) << qint64(1) << 100;
    // 327 x 100 and 32767 x 100 pass the old 16-bit limit.
    QTest::newRow("328 of 700") << qint64(328) << qint64(700) << 46;
    QTest::newRow("last of 32767") << qint64(32767) << qint64(32767) << 100;
    QTest::newRow("half of 32767") << qint64(16384) << qint64(32767) << 50;
    // No entries at all reports 100 rather than dividing by zero.
    QTest::newRow("nothing to do") << qint64(0) << qint64(0) << 100;
}

void TestPrintLayout::progress()
{
    QFETCH(qint64, done);
    QFETCH(qint64, total);
    QFETCH(int, percent);
    QCOMPARE(ProgressPercent(done, total), percent);
}

void TestPrintLayout::allEntries()
{
    TestEnv env;
    RichTextBox box;
    QVector<AddressRecord> list = {record("Ann", "Lee"), record("Bob", "Moe"), record("Cy", "Nu")};
    // Only the first three slots are laid out because the count argument is 3; the default fourth
    // record must not appear.
    list.resize(4); // a spare slot beyond the entries in use
    QList<int> seen;
    // The callback records each progress value: 33, 66 and 100 are 100, 200 and 300 divided by 3
    // and rounded down.
    LayoutAllEntries(&box, list, 3, [&](int p) { seen << p; });
    QString expected;
    for (int i = 0; i < 3; ++i)
        expected += QStringLiteral("\r\n---------- Item No %1 ---------\r\n").arg(i + 1) + entryText(list[i]);
    QCOMPARE(box.Text(), expected);
    QCOMPARE(seen, (QList<int>{33, 66, 100}));
    // Separators red, and bold off at the caret afterwards.
    int red = 0;
    // Separator lines must be red (255, 0, 0) and not bold, one per entry.
    for (const Line &l : lines(box.document()))
        if (l.text.startsWith(QStringLiteral("---------- Item No"))) {
            QCOMPARE(l.color, QColor(255, 0, 0));
            QVERIFY(!l.bold);
            ++red;
        }
    QCOMPARE(red, 3);
    QCOMPARE(box.SelBold(), QVariant(false));
    // Print All is one undo step.
    box.undo();
    QCOMPARE(box.Text(), QString());
}

// Seven hundred entries must give one progress call each. The values must never fall, must stay
// within 0 to 100 and must end at 100, and the separators must stop at number 700.
void TestPrintLayout::severalHundredEntries()
{
    TestEnv env;
    RichTextBox box;
    QVector<AddressRecord> list;
    for (int i = 0; i < 700; ++i)
        list << record(QStringLiteral("N%1").arg(i), QStringLiteral("S"));
    int last = 0, calls = 0;
    bool rising = true, inRange = true;
    LayoutAllEntries(&box, list, 700, [&](int p) {
        // Equal neighbours are allowed, since with 700 entries several steps round down to the
        // same percent.
        rising = rising && p >= last;
        inRange = inRange && p >= 0 && p <= 100;
        last = p;
        ++calls;
    });
    QVERIFY(rising);
    QVERIFY(inRange);
    QCOMPARE(calls, 700);
    QCOMPARE(last, 100);
    QVERIFY(box.Text().contains(QStringLiteral("---------- Item No 700 ---------")));
    // "Item No 701" is absent, so nothing is laid out past the count.
    QVERIFY(!box.Text().contains(QStringLiteral("Item No 701")));
}

QTEST_MAIN(TestPrintLayout)
#include "tst_printlayout.moc"
