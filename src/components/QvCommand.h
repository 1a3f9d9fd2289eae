#pragma once
#include "components/OleColor.h"
#include "components/PropertyBag.h"

#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <optional>

class QLabel;
#include "components/QvToolTip.h"

// The program's own command button: a two-colour gradient face, an optional
// picture, a caption in one of nine places, a one-pixel 3-D border, a hover
// and a pressed look, and a standard or balloon tip.
//
// It follows the mouse itself rather than the usual push-button rules:
// Click comes on a left release after a press that started on the button
// while the pointer never left it; dragging off ends the hover (one
// MouseExit) and disarms the click, and a release outside then reaches the
// button no more (no Click, no MouseUp). A double click gives one Click (the
// first press and release) and one DblClick. Space (on release) and Enter
// on the focused button click it.
//
// Colours are 0x00BBGGRR values or system-colour references (OleColor).
// Mouse event arguments: Button 1 left, 2 right, 4 middle; Shift 1 shift,
// 2 control, 4 alt; X and Y in pixels on the face.
class QvCommand : public QWidget {
    Q_OBJECT
public:
    explicit QvCommand(QWidget *parent = nullptr, const QString &name = QString());
    ~QvCommand() override;

    // Properties. Colours as OleColor values.
    QString Caption() const { return m_caption; }
    void setCaption(const QString &text);
    int CaptionAlignment() const { return m_captionAlignment; }
    void setCaptionAlignment(int value);
    int CaptionXOffset() const { return m_captionXOffset; }
    void setCaptionXOffset(int value);
    int CaptionYOffset() const { return m_captionYOffset; }
    void setCaptionYOffset(int value);

    // A null QPixmap given to setPicture is an empty picture (it still counts
    // as a picture); clearPicture() sets "no picture", which leaves whatever
    // the holder showed in place.
    bool hasPicture() const { return m_hasPicture; }
    QPixmap Picture() const { return m_picture; }
    void setPicture(const QPixmap &picture);
    void clearPicture();
    int PictureAlignment() const { return m_pictureAlignment; }
    void setPictureAlignment(int value);
    int PictureXOffset() const { return m_pictureXOffset; }
    void setPictureXOffset(int value);
    int PictureYOffset() const { return m_pictureYOffset; }
    void setPictureYOffset(int value);

    // The caption font is the widget's font (setFont); it starts as the
    // host window's font.
    QFont Font() const { return font(); }

    quint32 ForeColor() const { return m_foreColor; }
    void setForeColor(quint32 color);
    quint32 BackColor() const { return m_backColor; }
    void setBackColor(quint32 color);
    bool UseGradientFill() const { return m_useGradientFill; }
    void setUseGradientFill(bool value);
    quint32 GradientFromColor() const { return m_gradientFrom; }
    void setGradientFromColor(quint32 color);
    quint32 GradientToColor() const { return m_gradientTo; }
    void setGradientToColor(quint32 color);
    int GradientOrientation() const { return m_gradientOrientation; }
    void setGradientOrientation(int value);
    bool GradientInverseOnPress() const { return m_gradientInverseOnPress; }
    void setGradientInverseOnPress(bool value);
    int Border3DStyle() const { return m_border3DStyle; }
    void setBorder3DStyle(int value);
    bool AlwaysShowBorder() const { return m_alwaysShowBorder; }
    void setAlwaysShowBorder(bool value);
    bool UseHoverProperties() const { return m_useHoverProperties; }
    void setUseHoverProperties(bool value);
    quint32 FontColorOnHover() const { return m_fontColorOnHover; }
    void setFontColorOnHover(quint32 color);
    bool FontBoldOnHover() const { return m_fontBoldOnHover; }
    void setFontBoldOnHover(bool value);

    QString ToolTip() const { return m_toolTip; }
    void setToolTip(const QString &text); // hides QWidget's own tip on purpose
    QString ToolTipTitle() const { return m_toolTipTitle; }
    void setToolTipTitle(const QString &text);
    int ToolTipIcon() const { return m_toolTipIcon; }
    void setToolTipIcon(int value);
    int ToolTipStyle() const { return m_toolTipStyle; }
    void setToolTipStyle(int value);
    bool ToolTipCentered() const { return m_toolTipCentered; }
    void setToolTipCentered(bool value);
    quint32 ToolTipBackColor() const { return m_toolTipBackColor; }
    void setToolTipBackColor(quint32 color);
    quint32 ToolTipForeColor() const { return m_toolTipForeColor; }
    void setToolTipForeColor(quint32 color);

    int MousePointer() const { return m_mousePointer; }
    void setMousePointer(int value); // 0-15; anything else is ignored

    bool Enabled() const { return isEnabled(); } // set with setEnabled()

    void setDontReleaseCapture(bool value);
    bool dontReleaseCapture() const { return m_dontReleaseCapture; }
    void setValue(bool value); // True raises Click; nothing is stored

    // Stored design record: 29 keys, found without regard to case.
    static QStringList propertyKeys();
    void readProperties(const PropertyBag &bag);
    void writeProperties(PropertyBag &bag) const;

    // What the drawing and the mouse logic hold now (for tests and tools).
    QImage faceImage() const { return m_face; }
    QRect faceRect() const { return contentsRect(); }
    QPointF captionPos() const { return {m_captionX, m_captionY}; }
    QPointF picturePos() const { return {m_pictureX, m_pictureY}; }
    int pressOffset() const { return m_pressOffset; }
    int pendingBorder() const { return m_pendingBorder; }
    bool isHovering() const { return m_hovering; }
    bool isButtonHeld() const { return m_buttonHeld; }
    bool isClickArmed() const { return m_clickArmed; }
    bool hasCapture() const { return m_captured; }
    QvToolTip *toolTipWindow() const { return m_tipWindow; }
    QLabel *pictureHolder() const { return m_imgPicture; }

    // Layout of one item in the 3 x 3 grid: column k / 3, row k % 3; an
    // alignment outside 0-8 starts from previous (which already holds the
    // earlier offsets). rightMargin is 2 for the caption, 1 for the picture.
    static QPointF alignedPosition(int alignment, float surfaceW, float surfaceH, float itemW,
                                   float itemH, int xOffset, int yOffset, QPointF previous,
                                   int rightMargin);
    // A picture's layout size from its HiMetric size: / 15 / 1.75.
    static QSizeF pictureLayoutSize(QSize hiMetric);
    static QSize hiMetricOf(const QPixmap &picture);
    // Extended frame width of a Border3DStyle value.
    static int frameWidth(int style);

signals:
    void Click();
    void DblClick();
    void MouseEnter();
    void MouseExit();
    void MouseDown(short Button, short Shift, float X, float Y);
    void MouseMove(short Button, short Shift, float X, float Y);
    void MouseUp(short Button, short Shift, float X, float Y);
    // A setter marked a key of the stored design as changed.
    void propertyChanged(const QString &key);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    // Drawing.
    void applyBorderStyle(int style);
    void calcLayout();
    void redraw(int offset, bool inverse);
    void drawGradient(quint32 from, quint32 to, bool inverse);
    void drawBorder(int state, int next);
    void paintBorderOnFace(int state);
    void ensureFace();
    QFont surfaceFont() const;
    quint32 surfaceFore() const;
    void drawHoverLook(int offset, bool inverse);
    void drawPressedLook();
    void drawReleasedLook();
    void drawRestingLook();

    // Mouse.
    bool insideTest(const QPointF &pos, const QPoint &globalPos) const;
    void handleMove(short button, short shift, const QPointF &pos, const QPoint &globalPos);
    void leaveSteps();
    void handleDown(short button, short shift, const QPointF &pos);
    void handleUp(short button, short shift, const QPointF &pos);
    void createToolTip();
    void destroyToolTip();
    void resetMouseState();
    QPointF facePos(const QPointF &widgetPos) const;
    void mark(const char *key);
    static bool isClickKey(const QKeyEvent *event);
    void keyClick();

    QString m_caption;
    int m_captionAlignment = 4;
    int m_captionXOffset = 0;
    int m_captionYOffset = 0;
    QPixmap m_picture;
    bool m_hasPicture = false;
    int m_pictureAlignment = 1;
    int m_pictureXOffset = 0;
    int m_pictureYOffset = 0;
    quint32 m_foreColor = OleColor::ButtonText;
    quint32 m_backColor = OleColor::ButtonFace;
    bool m_useGradientFill = true;
    quint32 m_gradientFrom = OleColor::Highlight3D;
    quint32 m_gradientTo = OleColor::ButtonShadow;
    int m_gradientOrientation = 0;
    bool m_gradientInverseOnPress = true;
    int m_border3DStyle = 0;
    int m_appliedFrame = 0;
    bool m_alwaysShowBorder = false;
    bool m_useHoverProperties = true;
    quint32 m_fontColorOnHover = 0xFF0000;
    bool m_fontBoldOnHover = false;
    QString m_toolTip;
    QString m_toolTipTitle;
    int m_toolTipIcon = 0;
    int m_toolTipStyle = 0;
    bool m_toolTipCentered = false;
    quint32 m_toolTipBackColor = OleColor::InfoBackground;
    quint32 m_toolTipForeColor = OleColor::InfoText;
    int m_mousePointer = 0;
    bool m_dontReleaseCapture = false;

    float m_captionX = 0, m_captionY = 0;
    float m_pictureX = 0, m_pictureY = 0;
    int m_pressOffset = 0;
    bool m_hovering = false;
    bool m_buttonHeld = false;
    bool m_spaceDown = false; // Space pressed on the button, its release clicks
    bool m_clickArmed = false;
    bool m_captured = false;
    int m_pendingBorder = 0;
    QPointer<QvToolTip> m_tipWindow;

    // Temporary hover colour and boldness while a look is drawn.
    std::optional<quint32> m_foreOverride;
    std::optional<bool> m_boldOverride;

    QImage m_face;
    QLabel *m_imgPicture = nullptr;
    bool m_inPaint = false;
    int m_leaveCount = 0;
    bool m_loading = false;
};
