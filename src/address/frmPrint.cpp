/*
 * Runs the Address Print window: a toolbar of drawn icons over a rich-text box that collects
 * address entries for printing, saving and searching. stampa writes the entry the Address window
 * shows at the caret. stampaAll lays out the whole shared list while a progress bar runs. The
 * print font is read from the "Slova" settings, saved back from the font dialog and used when
 * plain text is loaded. The window snaps back to a minimum size when it is shrunk, and it closes
 * its Find dialog when it closes.
 */
#include "address/frmPrint.h"
#include "core/ScreenPlace.h"

#include "address/AddressPrintLayout.h"
#include "address/frmFind.h"
#include "address/frmnotes3.h"
#include "core/Forms.h"
#include "core/ProtectedFiles.h"
#include "core/Settings.h"
#include "platform/FontFamily.h"
#include "platform/Prompts.h"
#include "richtext/PagePrint.h"
#include "richtext/RichTextBox.h"
#include "richtext/SelectionFont.h"
#include "platform/TextFile.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>
#include <QToolBar>

using platform::Prompts;

namespace {

// The open and save prompts share this filter; the file name's own extension, not the chosen
// filter, decides between RTF and text.
const char *const kFilter = "Address (*.rtf)|*.rtf|Text (*.txt)|*.txt";

// The toolbar's 16 x 16 pictures, drawn here so the window needs no artwork.
QIcon toolIcon(const QString &key)
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(0x20, 0x20, 0x20);
    QPen pen(ink);
    pen.setWidthF(1.1);
    p.setPen(pen);
    if (key == QLatin1String("print")) {
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 1.5, 7, 5));
        p.setBrush(QColor(0xb0, 0xb8, 0xc0));
        p.drawRoundedRect(QRectF(1.5, 6.5, 13, 6), 1.5, 1.5);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 10.5, 7, 4));
    } else if (key == QLatin1String("open")) {
        p.setBrush(QColor(0xf0, 0xc8, 0x50));
        QPainterPath path;
        path.moveTo(1.5, 13.5);
        path.lineTo(1.5, 3.5);
        path.lineTo(6, 3.5);
        path.lineTo(7.5, 5);
        path.lineTo(13.5, 5);
        path.lineTo(13.5, 13.5);
        path.closeSubpath();
        p.drawPath(path);
    } else if (key == QLatin1String("save")) {
        p.setBrush(QColor(0x40, 0x60, 0xa0));
        p.drawRect(QRectF(1.5, 1.5, 13, 13));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4, 1.5, 8, 5));
        p.drawRect(QRectF(4, 9.5, 8, 5));
    } else if (key == QLatin1String("add")) {
        p.setBrush(Qt::white);
        p.drawRect(QRectF(2.5, 1.5, 9, 13));
        pen.setColor(QColor(0x10, 0x80, 0x30));
        pen.setWidthF(2);
        p.setPen(pen);
        p.drawLine(QPointF(11, 6), QPointF(11, 14));
        p.drawLine(QPointF(7, 10), QPointF(15, 10));
    } else if (key == QLatin1String("font")) {
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(10);
        f.setBold(true);
        p.setFont(f);
        p.drawText(pm.rect(), Qt::AlignCenter, QStringLiteral("Aa"));
    } else if (key == QLatin1String("del")) {
        pen.setColor(QColor(0xc0, 0x20, 0x20));
        pen.setWidthF(2);
        p.setPen(pen);
        p.drawLine(QPointF(3, 3), QPointF(13, 13));
        p.drawLine(QPointF(13, 3), QPointF(3, 13));
    } else if (key == QLatin1String("find")) {
        p.drawEllipse(QPointF(6.5, 6.5), 4, 4);
        pen.setWidthF(2);
        p.setPen(pen);
        p.drawLine(QPointF(9.5, 9.5), QPointF(14, 14));
    }
    // A key that matches no branch gives a transparent 16 x 16 icon.
    return QIcon(pm);
}

} // namespace

frmPrint::frmPrint()
{
    setObjectName(QStringLiteral("frmPrint"));
    setWindowFlags(Qt::Window);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Address Print"));
    resize(designSize());

    tb1 = new QToolBar(this);
    tb1->setObjectName(QStringLiteral("tb1"));
    tb1->setIconSize(QSize(16, 16));
    const struct {
        const char *key;
        const char *tip;
    } buttons[] = {
        {"print", " Print "},
        {"open", "Open"},
        {"save", " Save "},
        {"add", " Add current item"},
        {"font", " Change font settings "},
        {"del", " Clear selected text "},
        {"find", "Find"},
    };
    // Each action's object name is its key: button() finds the action by that name, and the click
    // lambda passes the key on to tb1_ButtonClick.
    for (const auto &b : buttons) {
        const QString key = QLatin1String(b.key);
        QAction *a = tb1->addAction(toolIcon(key), QLatin1String(b.tip));
        a->setObjectName(key);
        a->setToolTip(QLatin1String(b.tip));
        connect(a, &QAction::triggered, this, [this, key] { tb1_ButtonClick(key); });
    }

    rtb = new RichTextBox(this);
    rtb->setObjectName(QStringLiteral("rtb"));
    QFont design(QStringLiteral("Tahoma"));
    design.setPointSizeF(9.75);
    rtb->setFont(design);
    // The document's default font covers text that has no format of its own, so the widget and the
    // document both get the design font.
    rtb->document()->setDefaultFont(design);

    // The caret takes the print font; a stored value that cannot be used
    // leaves the box's own.
    m_printFont = design;
    // The family comes from the Imslova setting, with Arial when it is absent; only a name with
    // non-blank characters is applied.
    const QString name = regText(QStringLiteral("Slova"), QStringLiteral("Imslova"), QStringLiteral("Arial"));
    if (!name.trimmed().isEmpty()) {
        rtb->setSelFontName(name);
        m_printFont.setFamily(name);
    }
    bool ok = false;
    const double size = regText(QStringLiteral("Slova"), QStringLiteral("Vslova"), QStringLiteral("10")).toDouble(&ok);
    // A size that is not a number or lies outside (0, 1638], such as "abc" or "0", is ignored and
    // 9.75 pt stays.
    if (ok && size > 0 && size <= 1638) {
        rtb->setSelFontSize(size);
        m_printFont.setPointSizeF(size);
    }
    // layoutBox needs the toolbar's size hint, so it runs after the actions are added.
    layoutBox();

    if (QScreen *s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
}

frmPrint::~frmPrint() = default;

QAction *frmPrint::button(const QString &key) const { return tb1->findChild<QAction *>(key); }

// Example: when snapSize is 400 wide, the width is qMax(434, 400) = 434, and the height is always
// 413.
QSize frmPrint::designSize()
{
    // At least as wide as the size it snaps back to, whatever frame the
    // desktop draws around it.
    return QSize(qMax(6510 / 15, snapSize().width()), 6195 / 15);
}

void frmPrint::showWindow()
{
    // A minimised window is restored first, so show and raise bring it into view.
    if (isMinimized())
        showNormal();
    // m_placed makes this centring happen once per window; the window deletes itself on close, so
    // a new one is centred again.
    if (!m_placed && !isVisible()) {
        // The first time centred in the screen's free area, and no larger
        // than it (a panel, a small or scaled screen); later it stays
        // where the user left it.
        m_placed = true;
        ScreenPlace::fitAndCentreFramed(this, designSize());
    }
    show();
    raise();
    activateWindow();
}

void frmPrint::stampa()
{
    // The entry is copied first, from whatever the Address window shows at this moment.
    const AddressRecord shown = Forms::get<frmnotes3>()->shownEntry();
    {
        // The block ends the layout before showWindow, so its destructor has already put the box's
        // caret after the entry with the last format.
        AddressPrintLayout layout(rtb);
        layout.writeEntry(shown);
    }
    showWindow();
}

void frmPrint::stampaAll()
{
    frmnotes3 *address = Forms::get<frmnotes3>();
    // The copy of the list, written whole or not at all (a failure is told).
    address->UpisiTmp();
    // PB1 belongs to the Address window and may be null, so each use of it is checked.
    QProgressBar *bar = address->PB1;
    if (bar) {
        bar->setRange(0, 100);
        bar->setValue(0);
        bar->show();
    }
    // The bar repaints only when the percentage changes, so 250 records give at most 100 repaints
    // rather than 250; the first record, at 100/250 = 0%, changes nothing.
    LayoutAllEntries(rtb, Addresses, AddressCount, [bar](int percent) {
        if (bar && bar->value() != percent) {
            bar->setValue(percent);
            bar->repaint();
        }
    });
    if (bar)
        bar->hide();
    setWindowTitle(QStringLiteral("Print Address : Total No ") + QString::number(AddressCount));
    showWindow();
}

void frmPrint::tb1_ButtonClick(const QString &key)
{
    // The keys come from the buttons table in the constructor; an unknown key does nothing.
    if (key == QLatin1String("print"))
        PrintText();
    else if (key == QLatin1String("open"))
        OpenFile();
    else if (key == QLatin1String("save"))
        SaveAs();
    else if (key == QLatin1String("add"))
        stampa();
    else if (key == QLatin1String("font"))
        FontDialog();
    else if (key == QLatin1String("del"))
        ClearSelection();
    else if (key == QLatin1String("find"))
        ShowFind();
}

bool frmPrint::reload(const QString &path, bool rtf)
{
    QString error;
    bool ok;
    if (rtf) {
        ok = rtb->LoadFile(path, RichTextBox::RtfFile, &error);
    } else {
        // Plain text shows without formatting, in the print font.
        const QTextCursor before = rtb->textCursor();
        QTextCharFormat plain;
        plain.setFontFamilies(QStringList{m_printFont.family()});
        plain.setFontPointSize(m_printFont.pointSizeF());
        // The format goes on a copy of the caret with no selection, so no existing text changes;
        // the previous caret is put back only when loading fails.
        QTextCursor c = before;
        c.clearSelection();
        c.setCharFormat(plain);
        rtb->setTextCursor(c);
        ok = rtb->LoadFile(path, RichTextBox::TextFile, &error);
        if (!ok)
            rtb->setTextCursor(before);
    }
    // Both kinds of failure show the path with native separators and the loader's error text.
    if (!ok)
        Prompts::current().message(
            this, QStringLiteral("Can't open %1.\n%2").arg(QDir::toNativeSeparators(path), error), Prompts::Exclamation);
    return ok;
}

void frmPrint::SaveAs()
{
    auto &prompts = Prompts::current();
    Prompts::FileRequest req;
    req.filter = QLatin1String(kFilter);
    // Every round needs an answer; Cancel (or a script that runs out) ends it.
    for (;;) {
        const Prompts::FileAnswer a = prompts.saveFile(this, req);
        if (!a.accepted || a.fileName.isEmpty())
            return;
        const QString path = a.fileName;
        // A protected path is refused and the save prompt opens again; any other outcome ends the
        // loop.
        if (ProtectedFiles::isProtected(path)) {
            ProtectedFiles::showRefusal(this);
            continue;
        }
        // The extension alone picks the format: "notes.RTF" is saved as RTF, while "notes.rtf.txt"
        // or a name without an extension is saved as plain text.
        const bool rtf = path.right(4).toUpper() == QLatin1String(".RTF");
        // Taken before saving, because it later decides whether a saved RTF file is loaded back.
        const bool existed = QFileInfo::exists(path);
        // Confirmation is asked only when the file already exists; any answer but OK ends without
        // saving.
        if (existed
            && prompts.message(this, ProtectedFiles::overwriteQuestion(path), Prompts::NoIcon, Prompts::OkCancel)
                   != Prompts::Ok)
            return;
        QString error;
        if (!rtb->SaveFile(path, rtf ? RichTextBox::RtfFile : RichTextBox::TextFile, &error)) {
            // The old file is whole and the text stays as it is.
            prompts.message(this,
                            QStringLiteral("The text was not saved to %1.\n%2").arg(QDir::toNativeSeparators(path), error),
                            Prompts::Critical);
            return;
        }
        platform::tellUnconfirmedSave(this, path, error);
        // Show what the file now holds: plain text without formatting.
        if (!rtf || existed)
            reload(path, rtf);
        return;
    }
}

void frmPrint::OpenFile()
{
    Prompts::FileRequest req;
    req.filter = QLatin1String(kFilter);
    const Prompts::FileAnswer a = Prompts::current().openFile(this, req);
    if (!a.accepted || a.fileName.isEmpty())
        return;
    // A name ending in ".rtf" in any case loads as rich text; every other name loads as plain
    // text.
    reload(a.fileName, a.fileName.right(4).compare(QLatin1String(".rtf"), Qt::CaseInsensitive) == 0);
}

void frmPrint::FontDialog()
{
    platform::FontChoice choice = SelectionFontChoice(*rtb, m_printFont, m_dialogColor);
    // m_dialogColor carries the colour from one dialog to the next; it takes the selection's
    // colour only when that colour is the same throughout.
    if (!(choice.mixed & platform::FontChoice::Color))
        m_dialogColor = choice.color;
    // Cancel leaves the selection's look as it is; OK puts on only what the
    // user set, each run of a mixed selection keeping the rest of its font.
    if (Prompts::current().chooseSelectionFont(this, &choice)) {
        ApplyFontChoice(rtb, choice);
        if (choice.changed & platform::FontChoice::Color)
            m_dialogColor = choice.color;
    }
    // The selection's font becomes the print font, after Cancel too; a
    // selection of mixed fonts leaves that value as it was.
    const QVariant name = rtb->SelFontName();
    if (name.isValid() && !name.toString().isEmpty()) {
        // The plain family name is stored under Imslova, and the constructor reads it back in the
        // next window.
        const QString family = platform::plainFamilyName(name.toString());
        regSave(QStringLiteral("Slova"), QStringLiteral("Imslova"), family);
        m_printFont.setFamily(family);
    }
    const QVariant size = rtb->SelFontSize();
    if (size.isValid() && size.toDouble() > 0) {
        regSave(QStringLiteral("Slova"), QStringLiteral("Vslova"), QString::number(size.toDouble()));
        m_printFont.setPointSizeF(size.toDouble());
    }
}

void frmPrint::ClearSelection()
{
    // A bare caret gets a message instead of a removal that would change nothing.
    if (rtb->SelLength() <= 0) {
        Prompts::current().message(this, QStringLiteral("Select text to clear."), Prompts::Information);
        return;
    }
    QTextCursor c = rtb->textCursor();
    c.removeSelectedText();
    rtb->setTextCursor(c);
}

void frmPrint::PrintText()
{
    // The printer is chosen before the empty check, so an empty text still shows the printer
    // prompt first.
    if (!ChoosePrinter(this))
        return;
    if (rtb->document()->isEmpty()) {
        Prompts::current().message(this, QStringLiteral("Nothing to print."), Prompts::Information);
        return;
    }
    if (PrintRTFTo(CurrentPrinter(), rtb->document(), 1440, 1440, 1440, 1440) < 0)
        Prompts::current().message(this, QStringLiteral("The text could not be printed."), Prompts::Exclamation);
}

void frmPrint::ShowFind()
{
    // A loaded Find dialog owned by another print window is unloaded and replaced, so the dialog
    // shown searches this window's text.
    frmFind *f = Forms::loaded<frmFind>();
    if (f && f->parentWidget() != this) {
        Forms::unload(QStringLiteral("frmFind"));
        f = nullptr;
    }
    if (!f) {
        f = new frmFind(this);
        Forms::add(f);
    }
    f->show();
    f->raise();
    f->activateWindow();
}

// Closing the print window closes its Find dialog too, since that dialog works on this window's
// text.
void frmPrint::Form_Unload() { Forms::unload(QStringLiteral("frmFind")); }

void frmPrint::closeEvent(QCloseEvent *event)
{
    Form_Unload();
    event->accept();
}

void frmPrint::layoutBox()
{
    // The toolbar takes its preferred height across the full width. The box fills the rest, with 5
    // pixels left and right, 2 above and 5 below; qMax keeps the sizes from going negative in a
    // tiny window.
    const int barHeight = tb1->sizeHint().height();
    tb1->setGeometry(0, 0, width(), barHeight);
    // 75 twips in from the left, just below the bar.
    rtb->setGeometry(5, barHeight + 2, qMax(0, width() - 10), qMax(0, height() - barHeight - 7));
}

void frmPrint::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutBox();
    if (isMinimized())
        return;
    const QSize outer = frameGeometry().size();
    // The outer frame is compared, so a window whose frame is narrower or shorter than snapSize
    // gets snapped.
    if (outer.width() < snapSize().width() || outer.height() < snapSize().height())
        snapSizeLater();
}

void frmPrint::snapSizeLater()
{
    // m_snapPending lets the many resize events of one drag queue a single snap.
    if (m_snapPending)
        return;
    m_snapPending = true;
    // After the resize that is going on: both sides back to the smallest size.
    QTimer::singleShot(0, this, [this] {
        m_snapPending = false;
        if (isMinimized())
            return;
        // snapSize is an outer size and resize sets the inner size, so the frame is taken off: a
        // 16 x 39 frame and a snapSize of 450 x 452 give resize(434, 413).
        const QSize frame = frameGeometry().size() - size();
        resize(snapSize() - frame);
    });
}
