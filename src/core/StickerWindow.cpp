#include "core/StickerWindow.h"
#include "core/AppState.h"
#include "core/ClockFormat.h"
#include "core/SharedRoutines.h"
#include "core/xn.h"
#include "platform/Clock.h"
#include "platform/Prompts.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTextCharFormat>
#include <QToolButton>
#include <QWindow>

namespace {
// Twips of the design to pixels at 96 dots per inch.
constexpr int px(int twips) { return twips / 15; }

QIcon drawnIcon(void (*draw)(QPainter &))
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    return QIcon(pm);
}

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

QPushButton *flatButton(QWidget *parent, const QRect &r, const QString &tip)
{
    auto *b = new QPushButton(parent);
    b->setGeometry(r);
    b->setFlat(true);
    b->setToolTip(tip);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}
} // namespace

StickerWindow::StickerWindow(QWidget *parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    resize(px(2910), px(2205));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::ToolTipBase));
    pal.setColor(QPalette::Base, pal.color(QPalette::ToolTipBase));
    setPalette(pal);

    Image3 = flatButton(this, QRect(0, 0, px(255), px(255)), QStringLiteral("Font"));
    Image3->setIcon(drawnIcon(drawFont));
    Image1 = flatButton(this, QRect(px(240), 0, px(255), px(255)), QStringLiteral("New Sticker"));
    Image1->setIcon(drawnIcon(drawNew));
    txtLabel1 = new QLineEdit(this);
    txtLabel1->setGeometry(px(540), px(60) - 2, px(2055), px(225) + 4);
    txtLabel1->setFrame(false);
    Image2 = flatButton(this, QRect(px(2700), 0, px(195), px(255)), QStringLiteral("Close"));
    Image2->setText(QStringLiteral("x"));
    Image2->setFont(QFont(QStringLiteral("Arial")));

    Text1 = new NoteTextBox(this);
    Text1->setGeometry(px(30), px(360), px(2850), px(1575));
    Text1->setFrameShape(QFrame::NoFrame);
    QFont noteFont(QStringLiteral("Arial"));
    noteFont.setPointSizeF(8.25);
    Text1->setFont(noteFont);
    Text1->setAcceptRichText(false);

    imgOff = new QToolButton(this);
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
    lblVreme->setMouseTracking(true);
    lblVreme->setCursor(Qt::SizeAllCursor);
    lblVreme->installEventFilter(this);

    connect(Image2, &QPushButton::clicked, this, &StickerWindow::Image2_Click);
    connect(Image1, &QPushButton::clicked, this, [this] { Image1_Click(); });
    connect(Image3, &QPushButton::clicked, this, &StickerWindow::Image3_Click);
    connect(imgOff, &QToolButton::clicked, this, &StickerWindow::imgOff_Click);
    connect(imgOn, &QToolButton::clicked, this, &StickerWindow::imgOn_Click);
    connect(txtLabel1, &QLineEdit::textChanged, this, [this](const QString &t) { setWindowTitle(t); });
    Timer1.setInterval(1000);
    connect(&Timer1, &QTimer::timeout, this, &StickerWindow::Timer1_Timer);

    // Load.
    MakeTopMost(this);
    ++AppState::StickerSerial;
    ++AppState::OpenStickerCount;
    m_number = AppState::StickerSerial;
    const QString caption = QStringLiteral("Sticker No") + QString::number(m_number);
    setWindowTitle(caption);
    txtLabel1->setText(caption);
    if (QScreen *s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
    Timer1.start();
}

StickerWindow::~StickerWindow() { --AppState::OpenStickerCount; }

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
    // Preset from the selection; the font dialog has no colour, so the
    // selection keeps its own.
    const QTextCharFormat cur = Text1->currentCharFormat();
    QFont f = Text1->font();
    f.setItalic(cur.fontItalic());
    f.setBold(cur.fontWeight() >= QFont::Bold);
    const QStringList families = cur.fontFamilies().toStringList();
    if (!families.isEmpty())
        f.setFamilies(families);
    if (cur.fontPointSize() > 0)
        f.setPointSizeF(cur.fontPointSize());
    f.setStrikeOut(cur.fontStrikeOut());
    f.setUnderline(cur.fontUnderline());
    if (!platform::Prompts::current().chooseFont(this, &f))
        return;
    QTextCharFormat out;
    out.setFontItalic(f.italic());
    out.setFontWeight(f.bold() ? QFont::Bold : QFont::Normal);
    out.setFontFamilies(QStringList{f.family()});
    if (f.pointSizeF() > 0)
        out.setFontPointSize(f.pointSizeF());
    out.setFontStrikeOut(f.strikeOut());
    out.setFontUnderline(f.underline());
    Text1->mergeCurrentCharFormat(out);
    Text1->setFocus();
}

void StickerWindow::imgOff_Click()
{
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

void StickerWindow::Timer1_Timer() { lblVreme->setText(FormatClock(TimeFormatIndex)); }

void StickerWindow::setMessage(const QString &text, const QColor &color)
{
    NoteText::setFormattedText(Text1, text, color, true);
}

bool StickerWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != lblVreme)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        // Any button drags: the window follows the mouse until release.
        auto *me = static_cast<QMouseEvent *>(event);
        if (QWindow *w = windowHandle(); w && w->startSystemMove())
            return true;
        m_dragging = true;
        m_dragOffset = me->globalPosition().toPoint() - frameGeometry().topLeft();
        return true;
    }
    case QEvent::MouseMove: {
        auto *me = static_cast<QMouseEvent *>(event);
        const QDate today = platform::Clock::current().now().date();
        lblVreme->setToolTip(QLocale().toString(today, QStringLiteral("dddd, MMMM dd, yyyy")));
        if (m_dragging && me->buttons() != Qt::NoButton)
            move(me->globalPosition().toPoint() - m_dragOffset);
        return m_dragging;
    }
    case QEvent::MouseButtonRelease:
        if (m_dragging) {
            m_dragging = false;
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
