// How the button lays out and paints its face: grid positions, gradient
// steps, border states, and whole looks against committed reference images.
#include "components/QvCommand.h"
#include "helper_buttons.h"

#include <QDir>
#include <QLabel>
#include <QtTest>

namespace {

// Reference PNGs are read from, and written to, the reference folder under the directory that
// testSourceDirComponents returns.
QString referenceDir() { return testSourceDirComponents() + "/reference"; }

// Pixels whose channels differ by more than `channel`, over the image.
double differingShare(const QImage &a, const QImage &b, int channel)
{
    // A pixel counts as bad when any one of red, green or blue is off by more than the threshold,
    // so a pixel off by exactly 40 in every channel still passes a threshold of 40. Only a's
    // bounds are walked, so b must be at least as large; the caller compares the sizes first.
    int bad = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            if (qAbs(p.red() - q.red()) > channel || qAbs(p.green() - q.green()) > channel
                || qAbs(p.blue() - q.blue()) > channel)
                ++bad;
        }
    // The result is a fraction, not a percentage: 20 bad pixels out of 1000 give 0.02.
    return double(bad) / double(a.width() * a.height());
}

void sendMouse(QvCommand *b, QEvent::Type type, Qt::MouseButton button, QPoint pos)
{
    // The event goes straight to the button through sendEvent, so the window system adds no enter,
    // leave or grab. On a press, buttons() includes the button; otherwise it is empty, as Qt
    // reports a button already up on its release.
    QMouseEvent e(type, QPointF(pos), QPointF(b->mapToGlobal(pos)), button,
                  type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::MouseButtons(), Qt::NoModifier);
    QApplication::sendEvent(b, &e);
}

} // namespace

// QtTest runs each private slot as a separate test, and the _data slot supplies one
// looksMatchReferences row per look.
class TestQvCommandDrawing : public QObject {
    Q_OBJECT
private slots:
    void gridPositions();
    void outOfRangeAlignmentKeepsPosition();
    void wideCaptionStartsLeftOfFace();
    void gradientRowsAndInversion();
    void gradientColumnsAndPlainFace();
    void borderStates();
    void focusFramePendingUntilPaint();
    void pictureNoneKeepsOldPicture();
    void border3DStyleFramesAndRaises();
    void settersThatDoNotRedraw();
    void looksMatchReferences_data();
    void looksMatchReferences();
};

// The static layout helpers are called directly, with no widget, so every result depends only on
// the arguments.
void TestQvCommandDrawing::gridPositions()
{
    // Caption 30 x 13 at alignment 8 on a 60 x 20 face.
    QCOMPARE(QvCommand::alignedPosition(8, 60, 20, 30, 13, 0, 0, {}, 2), QPointF(28, 6));
    // A picture of 420 x 420 HiMetric lays out at exactly 16 x 16.
    const QSizeF ps = QvCommand::pictureLayoutSize(QSize(420, 420));
    // The comparison is exact, so a HiMetric conversion that lands even slightly off 16 fails
    // here.
    QCOMPARE(ps, QSizeF(16, 16));
    // The expected values match 60 - 16 - 1 = 43 and 20 - 16 - 1 = 3 for this picture, against 60
    // - 30 - 2 = 28 and 20 - 13 - 1 = 6 for the caption above.
    QCOMPARE(QvCommand::alignedPosition(8, 60, 20, 16, 16, 0, 0, {}, 1), QPointF(43, 3));
    // Centre uses exact halves, floor also below zero.
    QCOMPARE(QvCommand::alignedPosition(4, 61, 20, 30, 13, 0, 0, {}, 2), QPointF(15, 3));
    // At left alignment 0 with an x offset of -3, the expected -2 is the offset added to a left
    // position of 1, so an offset may push the item off the face.
    QCOMPARE(QvCommand::alignedPosition(0, 60, 20, 30, 13, -3, 0, {}, 2), QPointF(-2, 1));
    // Here (20 - 31) / 2 = -5.5 must floor to -6, where truncation would give -5. In the same way
    // (61 - 30) / 2 = 15.5 above floors to 15, and (20 - 13) / 2 = 3.5 floors to 3.
    QCOMPARE(QvCommand::alignedPosition(4, 20, 20, 31, 13, 0, 0, {}, 2), QPointF(-6, 3));
    // A real 16-pixel picture measures 423 HiMetric, a little over 16 pixels.
    QCOMPARE(QvCommand::hiMetricOf(samplePicture()), QSize(423, 423));
}

void TestQvCommandDrawing::outOfRangeAlignmentKeepsPosition()
{
    QWidget host;
    host.setFont(galleryFont());
    auto *b = new QvCommand(&host, "OK");
    b->setGeometry(0, 0, 60, 20);
    host.show();
    const QPointF centred = b->captionPos();
    // Alignment 9 lies outside the range, so the caption keeps its centred place instead of
    // moving.
    b->setCaptionAlignment(9);
    QCOMPARE(b->captionPos(), centred);
    // Setting the offset lays the caption out once, which moves it 3 pixels to the right of the
    // centred place.
    b->setCaptionXOffset(3);
    QCOMPARE(b->captionPos(), centred + QPointF(3, 0));
    b->setCaption("OK"); // every layout run adds the offset again
    QCOMPARE(b->captionPos(), centred + QPointF(6, 0));
}

void TestQvCommandDrawing::wideCaptionStartsLeftOfFace()
{
    QWidget host;
    host.setFont(galleryFont());
    auto *b = new QvCommand(&host, "A caption much wider than the button");
    b->setGeometry(0, 0, 40, 20);
    host.show();
    // The layout does not clamp the caption to the face: a caption wider than the 40-pixel button
    // starts at a negative x.
    QVERIFY(b->captionPos().x() < 0);
}

void TestQvCommandDrawing::gradientRowsAndInversion()
{
    QWidget host;
    auto *b = new QvCommand(&host, "");
    b->setGeometry(0, 0, 20, 10);
    host.show();
    b->setGradientFromColor(OleColor::rgb(0, 0, 0));
    b->setGradientToColor(OleColor::rgb(255, 0, 0)); // redraws without a border
    // The 10-row face steps from 0 to 255 by 25.5 per row, and halves round to the even neighbour:
    // 25.5 gives 26, 76.5 gives 76 and 127.5 gives 128.
    const int reds[] = {0, 26, 51, 76, 102, 128, 153, 178, 204, 230};
    for (int y = 0; y < 10; ++y)
        QCOMPARE(b->faceImage().pixelColor(5, y), QColor(reds[y], 0, 0));

    sendMouse(b, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(5, 5));
    // While the button is held the rows run the other way, 255 - 25.5 y, so row 1 is 229.5, which
    // rounds to 230.
    const int inverted[] = {255, 230, 204, 178, 153, 128, 102, 76, 51, 26};
    for (int y = 1; y < 9; ++y) // rows 0 and 9 carry the sunken border
        QCOMPARE(b->faceImage().pixelColor(5, y).red(), inverted[y]);
    sendMouse(b, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(5, 5));

    // With inversion off, a press keeps the normal order, so row 1 under the pressed border stays
    // at 26.
    b->setGradientInverseOnPress(false);
    sendMouse(b, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(5, 5));
    QCOMPARE(b->faceImage().pixelColor(5, 1).red(), 26);
    sendMouse(b, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(5, 5));
}

void TestQvCommandDrawing::gradientColumnsAndPlainFace()
{
    QWidget host;
    auto *b = new QvCommand(&host, "");
    b->setGeometry(0, 0, 10, 20);
    host.show();
    b->setGradientOrientation(1);
    b->setGradientFromColor(OleColor::rgb(0, 0, 0));
    b->setGradientToColor(OleColor::rgb(0, 0, 255));
    // Orientation 1 steps across the 10 columns by 25.5 each, so column 0 is 0 and column 9 is
    // 229.5, which rounds to 230.
    QCOMPARE(b->faceImage().pixelColor(0, 5), QColor(0, 0, 0));
    QCOMPARE(b->faceImage().pixelColor(9, 5), QColor(0, 0, 230));

    b->setGradientOrientation(2); // no gradient: plain background
    b->setBackColor(OleColor::rgb(10, 200, 30));
    QCOMPARE(b->faceImage().pixelColor(5, 5), QColor(10, 200, 30));
    b->setGradientOrientation(0);
    // Turning gradient fill off gives the same plain back colour that orientation 2 gave.
    b->setUseGradientFill(false);
    QCOMPARE(b->faceImage().pixelColor(5, 5), QColor(10, 200, 30));
    // A system reference outside the table is black; the table is fixed.
    b->setBackColor(0x800000FFu);
    QCOMPARE(b->faceImage().pixelColor(5, 5), QColor(0, 0, 0));
    // ButtonFace resolves to 240 grey, the same idle colour the mouse tests read from the border.
    b->setBackColor(OleColor::ButtonFace);
    QCOMPARE(b->faceImage().pixelColor(5, 5), QColor(240, 240, 240));
}

void TestQvCommandDrawing::borderStates()
{
    QWidget host;
    auto *b = new QvCommand(&host, "");
    b->setGeometry(0, 0, 30, 20);
    b->setBackColor(OleColor::rgb(0, 0, 200));
    host.show();
    // The light edge is white and the shadow is 160 grey; a blue back colour keeps both apart from
    // the idle edge.
    const QColor white(255, 255, 255), shadow(160, 160, 160), back(0, 0, 200);
    // The face is read again on each call, so every check sees the face as last redrawn.
    auto at = [b](int x, int y) { return b->faceImage().pixelColor(x, y); };
    // Idle: background colour on all four sides.
    QCOMPARE(at(0, 0), back);
    QCOMPARE(at(29, 19), back);
    // Raised at once with AlwaysShowBorder: light top/left, dark right/bottom.
    b->setAlwaysShowBorder(true);
    QCOMPARE(at(0, 0), white);
    QCOMPARE(at(0, 18), white);
    QCOMPARE(at(28, 0), white);
    QCOMPARE(at(29, 0), shadow); // the top row leaves out its right pixel
    QCOMPARE(at(0, 19), shadow); // the left column leaves out its bottom pixel
    QCOMPARE(at(29, 19), shadow);
    // Pressed: the reverse.
    sendMouse(b, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(5, 5));
    QCOMPARE(at(0, 0), shadow);
    QCOMPARE(at(29, 19), white);
    // After release the face is raised again rather than idle, with the light edge back at the
    // top-left corner.
    sendMouse(b, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(5, 5));
    QCOMPARE(at(0, 0), white);
}

void TestQvCommandDrawing::focusFramePendingUntilPaint()
{
    QWidget host;
    auto *b = new QvCommand(&host, "");
    b->setGeometry(0, 0, 30, 20);
    auto *other = new QvCommand(&host, "");
    other->setGeometry(40, 0, 30, 20);
    host.show();
    // Focus needs an exposed, active window, so the test waits for both before moving focus.
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    host.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&host));
    // Focus goes to the other button first, so that the later setFocus on b is a real change of
    // focus.
    other->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QCOMPARE(b->faceImage().pixelColor(0, 0), QColor(240, 240, 240));
    b->setFocus(Qt::TabFocusReason);
    QVERIFY(b->hasFocus());
    // Gaining focus only marks the border as pending (-1). The repaint below consumes it, leaving
    // 0, and draws the black focus frame at both corners.
    QCOMPARE(b->pendingBorder(), -1);
    QCOMPARE(b->faceImage().pixelColor(0, 0), QColor(240, 240, 240)); // idle until painted
    b->repaint();
    QCOMPARE(b->pendingBorder(), 0);
    QCOMPARE(b->faceImage().pixelColor(0, 0), QColor(0, 0, 0));
    QCOMPARE(b->faceImage().pixelColor(29, 19), QColor(0, 0, 0));
    // A click by the keyboard leaves the focus frame in place.
    int clicks = 0;
    connect(b, &QvCommand::Click, [&] { ++clicks; });
    // Space and Return each raise Click once, two clicks in all, and the face repainted after them
    // still has the frame.
    QTest::keyClick(b, Qt::Key_Space);
    QTest::keyClick(b, Qt::Key_Return);
    QCOMPARE(clicks, 2);
    b->repaint();
    QCOMPARE(b->faceImage().pixelColor(0, 0), QColor(0, 0, 0));
    QCOMPARE(b->faceImage().pixelColor(29, 19), QColor(0, 0, 0));
}

void TestQvCommandDrawing::pictureNoneKeepsOldPicture()
{
    QWidget host;
    auto *b = new QvCommand(&host, "Pic");
    b->setGeometry(0, 0, 60, 20);
    b->setPicture(samplePicture());
    host.show();
    const QPoint shown = b->pictureHolder()->pos();
    QCOMPARE(shown, QPoint(1, 1)); // left, middle: floor((20 - 16.11) / 2)
    QCOMPARE(b->pictureHolder()->size(), QSize(16, 16));
    // Clearing does not empty the holder: the old pixmap and its position both stay.
    b->clearPicture();
    QVERIFY(!b->pictureHolder()->pixmap().isNull());
    QCOMPARE(b->pictureHolder()->pos(), shown);
}

void TestQvCommandDrawing::border3DStyleFramesAndRaises()
{
    QWidget host;
    auto *b = new QvCommand(&host, "");
    b->setGeometry(0, 0, 40, 20);
    auto *sibling = new QLabel(&host);
    sibling->setGeometry(0, 0, 10, 10);
    host.show();
    // Raising the label makes it, not the button, the last child; the style change must then
    // reverse this.
    sibling->raise();
    QCOMPARE(host.children().last(), sibling);
    // Style 1 insets the face by 2 pixels on every side, so 40 x 20 becomes 36 x 16 at (2, 2), and
    // the face image shrinks with it.
    b->setBorder3DStyle(1);
    QCOMPARE(b->faceRect(), QRect(2, 2, 36, 16));
    QCOMPARE(b->faceImage().size(), QSize(36, 16));
    QCOMPARE(host.children().last(), b); // re-framing brings it to the front
    b->setBorder3DStyle(7); // out of range: frame stays
    QCOMPARE(b->faceRect(), QRect(2, 2, 36, 16));
    // Style 0 gives the face the whole widget again.
    b->setBorder3DStyle(0);
    QCOMPARE(b->faceRect(), QRect(0, 0, 40, 20));
}

void TestQvCommandDrawing::settersThatDoNotRedraw()
{
    QWidget host;
    auto *b = new QvCommand(&host, "");
    b->setGeometry(0, 0, 30, 20);
    host.show();
    // Turning AlwaysShowBorder on and then off leaves the idle border, so the raised look that
    // follows comes from hover alone.
    b->setAlwaysShowBorder(true);
    b->setAlwaysShowBorder(false);
    sendMouse(b, QEvent::MouseMove, Qt::NoButton, QPoint(5, 5)); // hover: raised border
    QCOMPARE(b->faceImage().pixelColor(0, 0), QColor(255, 255, 255));
    b->setGradientFromColor(b->GradientFromColor()); // same value: not redrawn
    QCOMPARE(b->faceImage().pixelColor(29, 19), QColor(160, 160, 160));
    b->setGradientInverseOnPress(true); // same value, redrawn: no border left
    QVERIFY(b->faceImage().pixelColor(29, 19) != QColor(160, 160, 160));
}

// There is one row per look, named after it; the name also forms the reference file name
// button-<name>.png.
void TestQvCommandDrawing::looksMatchReferences_data()
{
    QTest::addColumn<QImage>("image");
    for (const ButtonLook &look : renderButtonLooks())
        QTest::newRow(qPrintable(look.name)) << look.image;
}

void TestQvCommandDrawing::looksMatchReferences()
{
    QFETCH(QImage, image);
    // With any other font family the text renders differently, so the row is skipped instead of
    // compared.
    if (QFontInfo(galleryFont()).family() != QLatin1String("DejaVu Sans"))
        QSKIP("the DejaVu Sans font (fonts-dejavu-core) is not installed");
    const QString path = referenceDir() + "/button-" + QTest::currentDataTag() + ".png";
    // When the update environment variable is set, the rendered image is saved as the new
    // reference and the comparison is skipped.
    if (qEnvironmentVariableIsSet("MALVORIN_UPDATE_REFERENCES")) {
        QDir().mkpath(referenceDir());
        QVERIFY(image.save(path));
        QSKIP("reference written");
    }
    QImage ref(path);
    QVERIFY2(!ref.isNull(), qPrintable("missing reference " + path));
    // Conversion to RGB32 makes the loaded PNG opaque and puts it in one format with the rendered
    // image.
    ref = ref.convertToFormat(QImage::Format_RGB32);
    // The sizes must match first, because differingShare walks only the rendered image's bounds.
    QCOMPARE(image.size(), ref.size());
    // Text rendering may differ by a few pixels between font builds.
    const double share = differingShare(image, ref, 40);
    // When more than 2 % of pixels differ, the actual image is saved to the temp directory as
    // button-<tag>-actual.png before the check fails.
    if (share > 0.02)
        image.save(QDir::temp().filePath(QString("button-%1-actual.png").arg(QTest::currentDataTag())));
    // A pixel off by at most 40 per channel counts as equal, and up to 2 % of pixels may differ
    // beyond that.
    QVERIFY2(share <= 0.02, qPrintable(QString("%1 % of pixels differ").arg(share * 100)));
}

QTEST_MAIN(TestQvCommandDrawing)
#include "tst_qvcommand_drawing.moc"
