// The button's stored design record: 29 keys in a fixed order, read back by
// name without regard to case, defaults for what is missing.
#include "components/PropertyBag.h"
#include "components/QvCommand.h"
#include "helper_buttons.h"

#include <QtTest>

// Each slot builds its own buttons and bags, so no state carries from one case to the next.
class TestQvCommandRecord : public QObject {
    Q_OBJECT
private slots:
    void defaultsOfANewButton();
    void roundTripsEveryProperty();
    void keysInOrderAndCaseInsensitive();
    void missingKeysGiveDefaults();
    void damagedRecordIsRefused();
    void settersMarkTheirKeys();
};

// A new button takes its caption from the instance name passed to the constructor and its font
// from the host widget. The other checks pin the fixed defaults that readProperties must also
// restore when keys are missing.
void TestQvCommandRecord::defaultsOfANewButton()
{
    QWidget host;
    host.setFont(galleryFont());
    QvCommand b(&host, "cmdSave");
    QCOMPARE(b.Caption(), QString("cmdSave"));
    QCOMPARE(b.CaptionAlignment(), 4);
    QCOMPARE(b.PictureAlignment(), 1);
    QVERIFY(!b.hasPicture());
    QCOMPARE(b.ForeColor(), 0x80000012u);
    QCOMPARE(b.BackColor(), 0x8000000Fu);
    QCOMPARE(b.GradientFromColor(), 0x80000014u);
    QCOMPARE(b.GradientToColor(), 0x80000010u);
    QCOMPARE(b.FontColorOnHover(), 0xFF0000u);
    QCOMPARE(b.ToolTipBackColor(), 0x80000018u);
    QCOMPARE(b.ToolTipForeColor(), 0x80000017u);
    QVERIFY(b.UseGradientFill() && b.GradientInverseOnPress() && b.UseHoverProperties());
    QVERIFY(!b.FontBoldOnHover() && !b.AlwaysShowBorder() && !b.ToolTipCentered());
    QCOMPARE(b.GradientOrientation(), 0);
    QCOMPARE(b.Border3DStyle(), 0);
    QCOMPARE(b.MousePointer(), 0);
    QVERIFY(b.Enabled());
    QCOMPARE(b.Font(), host.font()); // the host window's font
}

// Every stored property is set away from its default, and ToolTipCentered and DontReleaseCapture
// are set as well. Only the first group must come back on a fresh button. The last two must return
// at their defaults, which shows they are kept out of the record.
void TestQvCommandRecord::roundTripsEveryProperty()
{
    QWidget host;
    QvCommand a(&host, "cmdA");
    a.setCaption("&Encrypt");
    a.setCaptionAlignment(7);
    a.setCaptionXOffset(3);
    a.setCaptionYOffset(-2);
    a.setUseHoverProperties(false);
    a.setFontBoldOnHover(true);
    a.setFontColorOnHover(OleColor::rgb(0, 128, 128));
    a.setBackColor(OleColor::rgb(10, 20, 30));
    a.setForeColor(0xC00000);
    QFont f("DejaVu Serif");
    f.setPointSize(13);
    f.setItalic(true);
    a.setFont(f);
    a.setPicture(samplePicture());
    a.setPictureAlignment(8);
    a.setPictureXOffset(-4);
    a.setPictureYOffset(5);
    a.setAlwaysShowBorder(true);
    a.setToolTip("Encrypts the text");
    a.setToolTipTitle("Password");
    a.setToolTipBackColor(OleColor::rgb(1, 2, 3));
    a.setToolTipForeColor(OleColor::Highlight3D);
    a.setToolTipIcon(3);
    a.setToolTipStyle(1);
    a.setBorder3DStyle(4);
    a.setGradientOrientation(1);
    a.setUseGradientFill(false);
    a.setGradientFromColor(OleColor::rgb(248, 252, 255));
    a.setGradientToColor(OleColor::rgb(134, 189, 203));
    a.setGradientInverseOnPress(false);
    a.setMousePointer(11);
    a.setEnabled(false);
    a.setToolTipCentered(true);     // not stored
    a.setDontReleaseCapture(true); // not stored

    // The bag is written to bytes and parsed into a second bag before loading, so the byte format
    // is covered as well as the key and value mapping.
    PropertyBag bag;
    a.writeProperties(bag);
    PropertyBag stored;
    QVERIFY(stored.fromBytes(bag.toBytes()));

    QvCommand b(&host, "cmdB");
    b.readProperties(stored);
    QCOMPARE(b.Caption(), a.Caption());
    QCOMPARE(b.CaptionAlignment(), 7);
    QCOMPARE(b.CaptionXOffset(), 3);
    QCOMPARE(b.CaptionYOffset(), -2);
    QCOMPARE(b.UseHoverProperties(), false);
    QCOMPARE(b.FontBoldOnHover(), true);
    QCOMPARE(b.FontColorOnHover(), OleColor::rgb(0, 128, 128));
    QCOMPARE(b.BackColor(), OleColor::rgb(10, 20, 30));
    QCOMPARE(b.ForeColor(), 0xC00000u);
    QCOMPARE(b.Font(), a.Font());
    QVERIFY(b.hasPicture());
    // The pictures are compared as ARGB32 pixels, not as pixmap objects, so only their content has
    // to agree.
    QCOMPARE(b.Picture().toImage().convertToFormat(QImage::Format_ARGB32),
             a.Picture().toImage().convertToFormat(QImage::Format_ARGB32));
    QCOMPARE(b.PictureAlignment(), 8);
    QCOMPARE(b.PictureXOffset(), -4);
    QCOMPARE(b.PictureYOffset(), 5);
    QCOMPARE(b.AlwaysShowBorder(), true);
    QCOMPARE(b.ToolTip(), QString("Encrypts the text"));
    QCOMPARE(b.ToolTipTitle(), QString("Password"));
    QCOMPARE(b.ToolTipBackColor(), OleColor::rgb(1, 2, 3));
    QCOMPARE(b.ToolTipForeColor(), OleColor::Highlight3D);
    QCOMPARE(b.ToolTipIcon(), 3);
    QCOMPARE(b.ToolTipStyle(), 1);
    QCOMPARE(b.Border3DStyle(), 4);
    QCOMPARE(b.GradientOrientation(), 1);
    QCOMPARE(b.UseGradientFill(), false);
    QCOMPARE(b.GradientFromColor(), OleColor::rgb(248, 252, 255));
    QCOMPARE(b.GradientToColor(), OleColor::rgb(134, 189, 203));
    QCOMPARE(b.GradientInverseOnPress(), false);
    QCOMPARE(b.MousePointer(), 11);
    // MousePointer 11 must also reach the widget's cursor as Qt::WaitCursor, so loading applies
    // the value and does not only keep it.
    QCOMPARE(b.cursor().shape(), Qt::WaitCursor);
    QCOMPARE(b.Enabled(), false);
    QCOMPARE(b.ToolTipCentered(), false);
    QCOMPARE(b.dontReleaseCapture(), false);

    // And back again: the same record.
    PropertyBag again;
    b.writeProperties(again);
    QCOMPARE(again.keys(), bag.keys());
    // Writing b again must give the same keys in the same order and equal values. Picture is left
    // out here because its content was already compared by pixels above.
    for (const QString &k : bag.keys())
        if (k != "Picture")
            QCOMPARE(again.read(k), bag.read(k));
}

// A button with no parent writes exactly 29 keys, in the order QvCommand::propertyKeys gives, from
// Caption to Enabled.
void TestQvCommandRecord::keysInOrderAndCaseInsensitive()
{
    QvCommand a(nullptr, "cmdA");
    PropertyBag bag;
    a.writeProperties(bag);
    QCOMPARE(bag.size(), 29);
    QCOMPARE(bag.keys(), QvCommand::propertyKeys());
    QCOMPARE(bag.keys().first(), QString("Caption"));
    QCOMPARE(bag.keys().last(), QString("Enabled"));

    // Designs keep lower-case keys.
    PropertyBag lower;
    lower.write("caption", "Find");
    lower.write("tooltip", "Search the list");
    lower.write("forecolor", qint32(0x80000012u)); // a system reference stored as signed
    // The four keys differ from the written names only in case, and the button must still read
    // every one of them.
    lower.write("GRADIENTORIENTATION", 1);
    QvCommand b(nullptr, "cmdFind");
    b.readProperties(lower);
    QCOMPARE(b.Caption(), QString("Find"));
    QCOMPARE(b.ToolTip(), QString("Search the list"));
    // The signed value written above reads back as the unsigned 0x80000012, so the reader keeps
    // the stored bits and does not refuse a negative number.
    QCOMPARE(b.ForeColor(), 0x80000012u);
    QCOMPARE(b.GradientOrientation(), 1);
    // The bag itself treats names that differ only in case as one key: contains finds "tooltip" as
    // ToolTip, and writing TOOLTIP replaces that entry.
    QVERIFY(lower.contains("ToolTip"));
    lower.write("TOOLTIP", "x");
    QCOMPARE(lower.size(), 4); // same key, replaced
}

// Reading an empty bag returns each property changed just before to the default a new button has.
// The caption falls back to the instance name, and the picture is dropped.
void TestQvCommandRecord::missingKeysGiveDefaults()
{
    QvCommand a(nullptr, "cmdA");
    a.setCaption("Changed");
    a.setCaptionAlignment(0);
    a.setPicture(samplePicture());
    a.setMousePointer(3);
    a.setEnabled(false);
    a.readProperties(PropertyBag());
    QCOMPARE(a.Caption(), QString("cmdA")); // the instance's own name
    QCOMPARE(a.CaptionAlignment(), 4);
    QVERIFY(!a.hasPicture());
    QCOMPARE(a.MousePointer(), 0);
    QVERIFY(a.Enabled());
}

// fromBytes must refuse both a foreign byte string and a record cut by three bytes. A refused
// parse leaves the bag's earlier content in place, read back here with a lower-case key.
void TestQvCommandRecord::damagedRecordIsRefused()
{
    PropertyBag bag;
    bag.write("Caption", "kept");
    QVERIFY(!bag.fromBytes(QByteArray("not a record")));
    QByteArray cut = bag.toBytes();
    cut.chop(3);
    QVERIFY(!bag.fromBytes(cut));
    QCOMPARE(bag.read("caption").toString(), QString("kept"));
}

// propertyChanged carries the key name. The gradient fill, orientation and both gradient colour
// setters stay silent when given the current value. GradientInverseOnPress marks even when
// unchanged, ToolTipCentered marks though it is not stored, DontReleaseCapture and setValue mark
// nothing, and a refused MousePointer still marks.
void TestQvCommandRecord::settersMarkTheirKeys()
{
    QvCommand b(nullptr, "cmd");
    QStringList marked;
    connect(&b, &QvCommand::propertyChanged, [&](const QString &k) { marked << k; });
    b.setGradientFromColor(b.GradientFromColor()); // unchanged: nothing at all
    b.setUseGradientFill(true);
    b.setGradientOrientation(0);
    b.setGradientToColor(b.GradientToColor());
    QVERIFY(marked.isEmpty());
    b.setGradientInverseOnPress(true); // unchanged but still marks
    b.setToolTipCentered(true);        // marks although not stored
    b.setDontReleaseCapture(true);     // marks nothing
    b.setValue(true);
    b.setMousePointer(99);             // refused, still marked
    QCOMPARE(marked, QStringList({"GradientInverseOnPress", "ToolTipCentered", "MousePointer"}));
    // 99 was refused, so the pointer keeps its default of 0.
    QCOMPARE(b.MousePointer(), 0);
    marked.clear();
    b.setEnabled(false);
    QCOMPARE(marked, QStringList{"Enabled"});
    marked.clear();
    PropertyBag bag;
    b.writeProperties(bag);
    // Writing and then reading the same bag emits no propertyChanged at all.
    b.readProperties(bag); // loading marks nothing
    QVERIFY(marked.isEmpty());
}

QTEST_MAIN(TestQvCommandRecord)
#include "tst_qvcommand_record.moc"
