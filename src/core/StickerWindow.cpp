/*
 * Builds the borderless note window that stickers and note windows share. The constructor lays out
 * the buttons, title box, note box, pin pair and clock label at fixed design positions, wires
 * their clicks, numbers the window from AppState and places it on screen. The two pin buttons
 * trade places as stay-on-top is switched. Timer1 refreshes the clock label each second, and the
 * same label is the drag handle through the event filter and WindowDrag. m_dialogColor carries the
 * font dialog's colour from one use to the next. The destructor lowers the open-sticker count the
 * constructor raised.
 */
#include "core/StickerWindow.h"
#include "components/OneLineBox.h"
#include "core/AppState.h"
#include "core/ClockFormat.h"
#include "core/ScreenPlace.h"
#include "core/SharedRoutines.h"
#include "core/xn.h"
#include "components/OleColor.h"
#include "components/QvCommand.h"
#include "platform/Clock.h"
#include "platform/Prompts.h"
#include "richtext/SelectionFont.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QTextCharFormat>
#include <QToolButton>

namespace {
// Twips of the design to pixels at 96 dots per inch.
constexpr int px(int twips) { return twips / 15; }

// Paints a 16×16 logical picture into a pixmap scaled by the device pixel ratio; e.g. at ratio 2
// the pixmap holds 32×32 pixels while the drawing still uses coordinates from 0 to 16.
QPixmap drawnPicture(void (*draw)(QPainter &))
{
    // Drawn at the desktop's scale, so it stays sharp there.
    const qreal dpr = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap pm(QSize(16, 16) * dpr);
    pm.setDevicePixelRatio(dpr);
    // Cleared first, because a new pixmap's contents are undefined and the area around the symbol
    // must stay see-through.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    return pm;
}
QIcon drawnIcon(void (*draw)(QPainter &)) { return QIcon(drawnPicture(draw)); }

// The pushed-in pin has its head above and its needle pointing straight down; drawPinOut lays the
// same pin on its side.
void drawPinIn(QPainter &p)
{
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.5));
    p.setBrush(QColor(0xC0, 0x20, 0x20));
    p.drawEllipse(QRectF(4, 1, 8, 8));
    p.drawLine(QPointF(8, 9), QPointF(8, 15));
}

void drawPinOut(QPainter &p)
{
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.5));
    p.setBrush(QColor(0xC0, 0x20, 0x20));
    p.drawEllipse(QRectF(1, 4, 8, 8));
    p.drawLine(QPointF(9, 8), QPointF(15, 8));
}

void drawFont(QPainter &p)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(13);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("A"));
}

void drawNew(QPainter &p)
{
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.setBrush(QColor(0xFF, 0xFF, 0xE1));
    p.drawRect(QRectF(2.5, 1.5, 10, 13));
    p.drawLine(QPointF(5, 5), QPointF(10, 5));
    p.drawLine(QPointF(5, 8), QPointF(10, 8));
}

// The sticker's buttons: the plain tooltip-coloured face, caption centred.
QvCommand *flatButton(QWidget *parent, const QString &name, const QRect &r, const QString &tip)
{
    auto *b = new QvCommand(parent, name);
    b->setGeometry(r);
    b->setBackColor(OleColor::InfoBackground);
    b->setUseGradientFill(false);
    b->setCaptionAlignment(5);
    b->setToolTip(tip);
    return b;
}
} // namespace

StickerWindow::StickerWindow(QWidget *parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    // Deleted on close, so closing a sticker runs the destructor and lowers the open count.
    setAttribute(Qt::WA_DeleteOnClose);
    // px divides by 15, so 2910 twips give 194 px of width and 2205 give 147 px of height.
    resize(px(2910), px(2205));
    setAutoFillBackground(true);
    QPalette pal = palette();
    // The window and the text background both take the tooltip colour, so the note box blends into
    // the window.
    pal.setColor(QPalette::Window, pal.color(QPalette::ToolTipBase));
    pal.setColor(QPalette::Base, pal.color(QPalette::ToolTipBase));
    setPalette(pal);

    Image3 = flatButton(this, QStringLiteral("Image3"), QRect(0, 0, px(255), px(255)), QStringLiteral("Font"));
    Image1 = flatButton(this, QStringLiteral("Image1"), QRect(px(240), 0, px(255), px(255)),
                        QStringLiteral("New Sticker"));
    for (QvCommand *b : {Image3, Image1}) {
        b->setForeColor(0x404040);
        b->setFontColorOnHover(0x808000);
        b->setCaption(QString());
        b->setPictureAlignment(3);
    }
    Image3->setPicture(drawnPicture(drawFont));
    Image1->setPicture(drawnPicture(drawNew));
    txtLabel1 = keepWholeText(new QLineEdit(this));
    // Worked through px, the title box starts at y 2 (4 − 2) and is 19 px high (15 + 4).
    txtLabel1->setGeometry(px(540), px(60) - 2, px(2055), px(225) + 4);
    txtLabel1->setFrame(false);
    Image2 = flatButton(this, QStringLiteral("Image2"), QRect(px(2700), 0, px(195), px(255)),
                        QStringLiteral("Close"));
    Image2->setCaption(QStringLiteral("x"));
    Image2->setFont(QFont(QStringLiteral("Arial")));
    Image2->setFontColorOnHover(0);

    // Takes plain text only, so pasted formatting is dropped; the formatted text of setMessage
    // arrives through NoteText instead.
    Text1 = new NoteTextBox(this);
    Text1->setGeometry(px(30), px(360), px(2850), px(1575));
    Text1->setFrameShape(QFrame::NoFrame);
    QFont noteFont(QStringLiteral("Arial"));
    noteFont.setPointSizeF(8.25);
    Text1->setFont(noteFont);
    Text1->setAcceptRichText(false);

    imgOff = new QToolButton(this);
    // The two pins sit almost on the same spot (x 2 and x 5, each 16 px), and only one is visible
    // at a time; the window starts on top, so imgOff shows and imgOn is hidden.
    imgOff->setGeometry(px(30), px(1965), px(240), px(240));
    imgOff->setIcon(drawnIcon(drawPinIn));
    imgOff->setAutoRaise(true);
    imgOff->setToolTip(QStringLiteral("Stay on top: on"));
    imgOn = new QToolButton(this);
    imgOn->setGeometry(px(75), px(1965), px(240), px(240));
    imgOn->setIcon(drawnIcon(drawPinOut));
    imgOn->setAutoRaise(true);
    imgOn->setToolTip(QStringLiteral("Stay on top: off"));
    imgOn->hide();

    lblVreme = new QLabel(this);
    lblVreme->setGeometry(px(540), px(1980), px(2355), px(195));
    lblVreme->setFont(QFont(QStringLiteral("Arial")));
    // Mouse tracking lets move events reach the filter with no button held, so the date tooltip is
    // also refreshed on a plain hover.
    lblVreme->setMouseTracking(true);
    lblVreme->setCursor(Qt::SizeAllCursor);
    lblVreme->installEventFilter(this);

    // Queued: Close deletes the window, not inside the button's own click.
    connect(Image2, &QvCommand::Click, this, &StickerWindow::Image2_Click, Qt::QueuedConnection);
    connect(Image1, &QvCommand::Click, this, [this] { Image1_Click(); });
    connect(Image3, &QvCommand::Click, this, &StickerWindow::Image3_Click);
    connect(imgOff, &QToolButton::clicked, this, &StickerWindow::imgOff_Click);
    connect(imgOn, &QToolButton::clicked, this, &StickerWindow::imgOn_Click);
    // The title follows every edit of the title box, so the caption set below reaches both.
    connect(txtLabel1, &QLineEdit::textChanged, this, [this](const QString &t) { setWindowTitle(t); });
    Timer1.setInterval(1000);
    connect(&Timer1, &QTimer::timeout, this, &StickerWindow::Timer1_Timer);

    // Load.
    MakeTopMost(this);
    // The serial only ever rises, so the first sticker is No1 and closing a sticker frees no
    // number; only the destructor lowers the open count again.
    ++AppState::StickerSerial;
    ++AppState::OpenStickerCount;
    m_number = AppState::StickerSerial;
    const QString caption = QStringLiteral("Sticker No") + QString::number(m_number);
    setWindowTitle(caption);
    txtLabel1->setText(caption);
    placeAtStart();
    m_drag.systemMove = WindowDrag::platformMove;
    Timer1.start();
}

StickerWindow::~StickerWindow() { --AppState::OpenStickerCount; }

void StickerWindow::placeAtStart()
{
    // Centred, stepping aside from every other note already standing
    // there: two reminders of one minute must not look like one note.
    QList<QPoint> taken;
    // Only other stickers count as taken; this window is already a top-level widget, so it is
    // skipped by identity.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != this && qobject_cast<StickerWindow *>(w))
            taken << w->pos();
    const QRect area = ScreenPlace::availableArea();
    // Starts from the centre of the available area and passes the taken positions to cascaded to
    // step aside from.
    move(ScreenPlace::cascaded(ScreenPlace::centred(size(), area), size(), taken, area));
}

bool StickerWindow::isTopMost() const { return windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

void StickerWindow::Image2_Click() { close(); }

QWidget *StickerWindow::Image1_Click()
{
    auto *w = new xn;
    w->show();
    return w;
}

void StickerWindow::Image3_Click()
{
    // The colour where the selection has none of its own: the last one
    // (white at first).
    platform::FontChoice choice = SelectionFontChoice(*Text1, Text1->font(), m_dialogColor);
    if (!(choice.mixed & platform::FontChoice::Color))
        m_dialogColor = choice.color;
    // Cancel leaves both the note and the remembered colour as they were.
    if (!platform::Prompts::current().chooseSelectionFont(this, &choice))
        return;
    // Only what the user set goes onto the note: each run of a mixed
    // selection keeps the rest of its own font.
    ApplyFontChoice(Text1, choice);
    // Only a colour the user actually changed is kept for next time.
    if (choice.changed & platform::FontChoice::Color)
        m_dialogColor = choice.color;
    // Focus goes back to the note, so typing goes on in the selection just styled.
    Text1->setFocus();
}

void StickerWindow::imgOff_Click()
{
    // The pins swap so the visible one matches the new state, then the window flag follows.
    imgOff->hide();
    imgOn->show();
    MakeNotTopMost(this);
}

void StickerWindow::imgOn_Click()
{
    imgOn->hide();
    imgOff->show();
    MakeTopMost(this);
}

// Reads the shared TimeFormatIndex on every tick, so a change of format shows at the next second.
void StickerWindow::Timer1_Timer() { lblVreme->setText(FormatClock(TimeFormatIndex)); }

void StickerWindow::setMessage(const QString &text, const QColor &color)
{
    NoteText::setFormattedText(Text1, text, color, true);
}

bool StickerWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Only the clock label is handled; every other watched object goes to the base filter.
    if (watched != lblVreme)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        // Any button drags, for as long as that button is held.
        auto *me = static_cast<QMouseEvent *>(event);
        // Starts a drag with whichever button went down; returning true keeps the label from
        // handling the press itself.
        m_drag.press(this, me->button(), me->globalPosition().toPoint());
        return true;
    }
    case QEvent::MouseMove: {
        auto *me = static_cast<QMouseEvent *>(event);
        const QDate today = platform::Clock::current().now().date();
        // Rebuilt on every move, so the weekday, month name, two-digit day and four-digit year in
        // the user's locale stay current even if the day changes while the sticker is open.
        lblVreme->setToolTip(QLocale().toString(today, QStringLiteral("dddd, MMMM dd, yyyy")));
        // A move that is not part of a drag returns false and goes on to the label.
        return m_drag.follow(this, me->buttons(), me->globalPosition().toPoint());
    }
    case QEvent::MouseButtonRelease:
        // release is told which button went up; when it reports true the event is consumed,
        // otherwise it goes on to the base filter.
        if (m_drag.release(static_cast<QMouseEvent *>(event)->button()))
            return true;
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
