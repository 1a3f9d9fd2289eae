// The artwork the build draws: every picture at the size its window needs,
// hover looks that differ from the normal ones, a playable alarm sound and
// the help pages beside them.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRect>
#include <QTest>
#include <QtEndian>

// Each slot reads files below res, the resources folder of the build tree set once in
// initTestCase; each _data slot feeds rows to the slot of the same name without the suffix.
class ArtworkTest : public QObject {
    Q_OBJECT
    QString res;
private slots:
    void initTestCase();
    void pictures_data();
    void pictures();
    void hoverLooksDiffer();
    void alarmSound();
    void helpPages();
    void skinsLeaveRoomForControls_data();
    void skinsLeaveRoomForControls();
    void helpExplains_data();
    void helpExplains();
    void controlsLieOnTheirPlates_data();
    void controlsLieOnTheirPlates();
};

void ArtworkTest::initTestCase()
{
    // An unset variable gives the bare path "/resources"; a failing check in initTestCase ends the
    // run before any other slot.
    res = qEnvironmentVariable("MALVORIN_BINARY_DIR") + QStringLiteral("/resources");
    QVERIFY2(QDir(res).exists(), qPrintable(res));
}

void ArtworkTest::pictures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::newRow("hub skin") << "skins/hub.png" << QSize(320, 480);
    for (const char *s : {"reminder", "notes", "address", "password"})
        QTest::newRow(s) << QStringLiteral("skins/%1.png").arg(QLatin1String(s)) << QSize(700, 450);
    // Three title buttons times two looks give six 13 x 13 rows, e.g. title/exit_b.png for the
    // exit button's b look.
    for (const char *t : {"mini", "exit", "help"})
        for (const char *look : {"a", "b"})
            QTest::newRow(qPrintable(QStringLiteral("title %1 %2").arg(QLatin1String(t), QLatin1String(look))))
                << QStringLiteral("title/%1_%2.png").arg(QLatin1String(t), QLatin1String(look)) << QSize(13, 13);
    QTest::newRow("alarm set") << "alarm/set.png" << QSize(32, 32);
    QTest::newRow("alarm stop") << "alarm/stop.png" << QSize(32, 32);
    // Each of the five tray icons comes in a plain and an _alarm form, so this loop adds ten 32 x
    // 32 rows.
    for (const char *s : {"hub", "reminder", "notes", "address", "password"}) {
        QTest::newRow(qPrintable(QStringLiteral("tray %1").arg(QLatin1String(s))))
            << QStringLiteral("tray/%1.png").arg(QLatin1String(s)) << QSize(32, 32);
        QTest::newRow(qPrintable(QStringLiteral("tray %1 alarm").arg(QLatin1String(s))))
            << QStringLiteral("tray/%1_alarm.png").arg(QLatin1String(s)) << QSize(32, 32);
    }
    // Launcher tabs: the hub's launcher areas, 375 twips wide.
    QTest::newRow("launcher reminder") << "launcher/reminder_a.png" << QSize(25, 89);
    QTest::newRow("launcher notes") << "launcher/notes_b.png" << QSize(25, 73);
    QTest::newRow("launcher address") << "launcher/address_a.png" << QSize(25, 65);
    QTest::newRow("launcher password") << "launcher/password_b.png" << QSize(25, 73);
    QTest::newRow("hand pointer") << "cursors/hand.png" << QSize(32, 32);
    QTest::newRow("about banner") << "about/banner.png" << QSize(400, 77);
    QTest::newRow("about second picture") << "about/banner2.png" << QSize(400, 77);
}

// Loads one picture, checks its exact pixel size, then scans for any pixel that differs from the
// top-left one, so a one-colour picture of the right size still fails.
void ArtworkTest::pictures()
{
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QImage img(res + QLatin1Char('/') + file);
    QVERIFY2(!img.isNull(), qPrintable(file));
    QCOMPARE(img.size(), size);
    // Not a blank: at least two colours.
    const QRgb first = img.pixel(0, 0);
    bool varied = false;
    // Both loop conditions stop at the first differing pixel, so only a blank picture is scanned
    // whole.
    for (int y = 0; y < img.height() && !varied; ++y)
        for (int x = 0; x < img.width() && !varied; ++x)
            varied = img.pixel(x, y) != first;
    QVERIFY(varied);
}

// For each title button the a and b pictures must differ as whole images, and also by the colour
// at (2, 6), measured as the sum of the three channel distances.
void ArtworkTest::hoverLooksDiffer()
{
    for (const char *t : {"mini", "exit", "help"}) {
        const QImage a(res + QStringLiteral("/title/%1_a.png").arg(QLatin1String(t)));
        const QImage b(res + QStringLiteral("/title/%1_b.png").arg(QLatin1String(t)));
        QVERIFY(a != b);
        // Clearly visible: the centre colours differ a good deal.
        const QColor ca = a.pixelColor(2, 6), cb = b.pixelColor(2, 6);
        // d ranges from 0 to 765; e.g. (200, 200, 200) against (120, 140, 160) gives 80 + 60 + 40
        // = 180, which passes, while 40 per channel gives 120, which fails.
        const int d = qAbs(ca.red() - cb.red()) + qAbs(ca.green() - cb.green()) + qAbs(ca.blue() - cb.blue());
        QVERIFY2(d > 120, t);
    }
}

// Reads the whole file and checks a 44-byte PCM header: the RIFF and WAVE tags, an fmt chunk with
// format 1 and 16 bits, a byte rate matching the other fields, and a data chunk that fills the
// rest.
void ArtworkTest::alarmSound()
{
    QFile f(res + QStringLiteral("/Alarm.wav"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray w = f.readAll();
    // More than 44 bytes keeps every header read below inside the buffer and leaves at least one
    // byte of samples.
    QVERIFY(w.size() > 44);
    QCOMPARE(w.mid(0, 4), QByteArray("RIFF"));
    // The RIFF size excludes the 4-byte tag and the 4-byte size field itself, hence file size
    // minus 8.
    QCOMPARE(qFromLittleEndian<quint32>(w.constData() + 4), quint32(w.size() - 8));
    QCOMPARE(w.mid(8, 4), QByteArray("WAVE"));
    QCOMPARE(w.mid(12, 4), QByteArray("fmt "));
    QCOMPARE(qFromLittleEndian<quint16>(w.constData() + 20), quint16(1)); // PCM
    const quint16 channels = qFromLittleEndian<quint16>(w.constData() + 22);
    const quint32 rate = qFromLittleEndian<quint32>(w.constData() + 24);
    const quint16 bits = qFromLittleEndian<quint16>(w.constData() + 34);
    QCOMPARE(bits, quint16(16));
    // Byte rate is samples per second times bytes per frame; e.g. 22050 Hz mono at 16 bits gives
    // 22050 * 1 * 16 / 8 = 44100.
    QCOMPARE(qFromLittleEndian<quint32>(w.constData() + 28), rate * channels * bits / 8);
    QCOMPARE(w.mid(36, 4), QByteArray("data"));
    const quint32 data = qFromLittleEndian<quint32>(w.constData() + 40);
    // With the data tag required at offset 36 and its size equal to everything after byte 44, the
    // file can hold no extra chunk and no longer fmt chunk.
    QCOMPARE(data, quint32(w.size() - 44));
    // A second or more of sound, not silence.
    QVERIFY(data >= rate * channels * 2);
    qint16 peak = 0;
    // i + 1 < size stops before a lone trailing byte, so every 16-bit read stays inside the
    // buffer.
    for (int i = 44; i + 1 < w.size(); i += 2)
        peak = qMax<qint16>(peak, qAbs(qFromLittleEndian<qint16>(w.constData() + i)));
    // The loudest sample must pass 8000 on the signed 16-bit scale, so near silence fails.
    QVERIFY(peak > 8000);
}

// Only existence is checked here; helpExplains reads the text of several of these pages.
void ArtworkTest::helpPages()
{
    for (const char *p : {"index.html", "hub.html", "reminder.html", "notes.html", "address.html", "password.html",
                          "alarm.html", "options.html"})
        QVERIFY2(QFile::exists(res + QStringLiteral("/help/") + QLatin1String(p)), p);
}

void ArtworkTest::skinsLeaveRoomForControls_data()
{
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QRect>("area");
    // Where the windows put their own controls on the skin: the skin draws
    // nothing there (each pixel row is one colour), so no title or text of
    // the skin hides under a toolbar, a clock or the alarm time.
    QTest::newRow("reminder toolbar") << "reminder" << QRect(46, 5, 235, 32);
    QTest::newRow("notes toolbar") << "notes" << QRect(40, 4, 248, 32);
    QTest::newRow("notes formatting bars") << "notes" << QRect(32, 372, 261, 46);
    QTest::newRow("password toolbar") << "password" << QRect(170, 3, 192, 32);
    for (const char *s : {"reminder", "notes", "address", "password"})
        QTest::newRow(qPrintable(QStringLiteral("%1 alarm time").arg(QLatin1String(s))))
            << QString::fromLatin1(s) << QRect(448, 420, 149, 13);
    QTest::newRow("hub clock") << "hub" << QRect(81, 438, 195, 23);
    QTest::newRow("hub alarm time") << "hub" << QRect(200, 414, 76, 13);
}

// Inside the area each pixel must equal the leftmost pixel of its own row, so a top-to-bottom
// shading passes but any change along a row fails.
void ArtworkTest::skinsLeaveRoomForControls()
{
    QFETCH(QString, skin);
    QFETCH(QRect, area);
    const QImage img(res + QStringLiteral("/skins/%1.png").arg(skin));
    QVERIFY(!img.isNull());
    // QRect right() and bottom() are inclusive, hence <= in both loops: QRect(46, 5, 235, 32)
    // covers x 46 to 280 and y 5 to 36.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            QVERIFY2(img.pixel(x, y) == img.pixel(area.left(), y),
                     qPrintable(QStringLiteral("drawing at %1,%2").arg(x).arg(y)));
}

// Each row names a page and the exact strings it must contain, markup included, so a toolbar name
// counts only when it is in bold tags.
void ArtworkTest::helpExplains_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("reminder toolbar")
        << "reminder.html" << QStringList{"<b>New</b>", "<b>Save Message</b>", "<b>Clear</b>", "<b>Find in To-Do List</b>",
                                          "<b>Create Sticker</b>"};
    QTest::newRow("notes toolbar")
        << "notes.html" << QStringList{"<b>New</b>", "<b>Open</b>", "<b>Save</b>", "<b>Print</b>", "<b>Insert Image</b>",
                                       "<b>Letters template</b>", "<b>Send Email</b>"};
    QTest::newRow("notes: the way to the letter templates")
        << "notes.html" << QStringList{"Letters Templates window", "<b>Letters</b>", "<b>Sentences</b>", "<b>Phrases</b>",
                                       "<b>Insert</b>"};
    QTest::newRow("address toolbar")
        << "address.html" << QStringList{"<b>New Item</b>", "<b>Add Item</b>", "<b>Save Changes</b>", "<b>Delete Item</b>",
                                         "<b>Print Item(s)</b>", "<b>Backup Address Data</b>", "<b>Sort Items</b>"};
    QTest::newRow("password toolbar")
        << "password.html" << QStringList{"<b>New</b>", "<b>Open</b>", "<b>Save</b>", "<b>Send Email</b>",
                                          "<b>Encrypt/Decrypt</b>"};
    QTest::newRow("main window: cards and templates")
        << "hub.html" << QStringList{"card", "alarm clock picture", "Letters template"};
    QTest::newRow("alarm picture by what it shows") << "alarm.html" << QStringList{"alarm clock picture"};
}

void ArtworkTest::helpExplains()
{
    QFETCH(QString, page);
    QFETCH(QStringList, words);
    QFile f(res + QStringLiteral("/help/") + page);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    // contains() is case-sensitive here, so "<b>New</b>" does not match "<b>new</b>"; the bell
    // check below is the only case-insensitive one.
    for (const QString &w : words)
        QVERIFY2(text.contains(w), qPrintable(w));
    // The alarm picture is an alarm clock, never called a bell.
    QVERIFY(!text.contains(QLatin1String("the bell"), Qt::CaseInsensitive));
}

void ArtworkTest::controlsLieOnTheirPlates_data()
{
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QRect>("area");   // design pixels
    QTest::addColumn<QRgb>("plate");   // the colour all round it
    // The title pictures (minimise, close, help: 13 x 13 from the left of
    // minimise to the right of help, at each window's top) with a pixel of
    // their pill all round; the Notes window's two formatting bars on the
    // bottom bar, clear of the pages' border.
    const QRgb pill = qRgb(0xf2, 0xf6, 0xf8), bar = qRgb(0xdf, 0xe7, 0xed);
    // Left and top are the corner of the minimise picture in each skin; the password skin sits one
    // pixel further right and down than reminder and notes.
    const struct { const char *skin; int left, top; } titles[] = {
        {"reminder", 634, 407}, {"notes", 634, 407}, {"address", 634, 412}, {"password", 635, 408}};
    for (const auto &t : titles)
        QTest::newRow(qPrintable(QStringLiteral("%1 title pictures").arg(QLatin1String(t.skin))))
            << QString::fromLatin1(t.skin) << QRect(t.left - 1, t.top - 1, 45 + 2, 13 + 2) << pill;
    // This is the formatting-bar area of skinsLeaveRoomForControls_data grown one pixel up and
    // down: y 371 to 418 against 372 to 417.
    QTest::newRow("notes formatting bars") << "notes" << QRect(32, 371, 261, 48) << bar;
}

// Checks the plain skin and its @2x twin; each colour channel may differ from the plate colour by
// at most 2.
void ArtworkTest::controlsLieOnTheirPlates()
{
    QFETCH(QString, skin);
    QFETCH(QRect, area);
    QFETCH(QRgb, plate);
    for (const int scale : {1, 2}) {
        const QString file = scale == 1 ? QStringLiteral("/skins/%1.png") : QStringLiteral("/skins/%1@2x.png");
        const QImage img(res + file.arg(skin));
        QVERIFY2(!img.isNull(), qPrintable(file.arg(skin)));
        // Design pixels become image pixels with exclusive upper bounds: at scale 2 the reminder
        // area x 633 to 679 becomes 1266 to 1359.
        for (int y = area.top() * scale; y < (area.bottom() + 1) * scale; ++y)
            for (int x = area.left() * scale; x < (area.right() + 1) * scale; ++x)
                QVERIFY2(qAbs(qRed(img.pixel(x, y)) - qRed(plate)) <= 2 && qAbs(qGreen(img.pixel(x, y)) - qGreen(plate)) <= 2
                             && qAbs(qBlue(img.pixel(x, y)) - qBlue(plate)) <= 2,
                         qPrintable(QStringLiteral("%1 at %2 x: %3,%4 is %5").arg(skin).arg(scale).arg(x).arg(y)
                                        .arg(img.pixel(x, y), 8, 16)));
    }
}

// QTEST_MAIN supplies main(); the .moc include carries the meta-object code for the Q_OBJECT class
// defined in this file.
QTEST_MAIN(ArtworkTest)
#include "tst_artwork.moc"
