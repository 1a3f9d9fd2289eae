// Every caption of every window fits its control, whole: labels, buttons,
// check and option boxes, frame titles and the program's own buttons, on
// a desktop at 96, 120 or 144 dots per inch (the number given as the
// first argument; Qt then scales the windows by 1, 1.25 or 1.5).
#include "TestEnv.h"
#include "address/AddressSection.h"
#include "address/PrintSection.h"
#include "components/QvCommand.h"
#include "core/AlarmInstall.h"
#include "core/ClockFormat.h"
#include "core/Forms.h"
#include "core/HelpWindow.h"
#include "core/frmAbout.h"
#include "core/frmnotes.h"
#include "core/frmstick.h"
#include "letters/LettersSection.h"
#include "notes/NotesSection.h"
#include "password/PasswordSection.h"
#include "reminder/ReminderInstall.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTextDocument>
#include <QtTest>

namespace {

// The text a caption shows: "&&" is an ampersand, a single "&" marks the
// shortcut letter where the control takes one.
QString shown(QString caption, bool mnemonic)
{
    if (!mnemonic)
        return caption;
    caption.replace(QLatin1String("&&"), QChar(1));
    caption.remove(QLatin1Char('&'));
    return caption.replace(QChar(1), QLatin1Char('&'));
}

// The height of the caption's ink, its lines one under the other.
qreal inkHeight(const QFontMetricsF &fm, const QString &text)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.size() == 1)
        return fm.tightBoundingRect(text).height();
    return fm.ascent() + fm.descent() + (lines.size() - 1) * fm.lineSpacing();
}

// The widest of the caption's lines, up to the last letter (blanks after
// it have no ink to cut).
qreal widest(const QFontMetricsF &fm, const QString &text)
{
    qreal w = 0;
    for (QString line : text.split(QLatin1Char('\n'))) {
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        w = qMax(w, fm.horizontalAdvance(line));
    }
    return w;
}

struct Cut {
    QString where;
    QString text;
    QSizeF needed;
    QSize room;
};

// What a caption needs and has, for a control that shows one; false for
// any other widget (or one with nothing to show).
bool measure(QWidget *w, QSizeF *needed, QSize *room, QString *text)
{
    const QFontMetricsF fm(w->font(), w);
    if (auto *c = qobject_cast<QvCommand *>(w)) {
        *text = c->Caption();
        *needed = QSizeF(widest(fm, *text), inkHeight(fm, *text));
        *room = c->faceRect().size();
        if (c->FontBoldOnHover()) { // the hover look's bold caption as well
            QFont bold = c->font();
            bold.setBold(true);
            needed->setWidth(qMax(needed->width(), widest(QFontMetricsF(bold, w), *text)));
        }
        return !text->isEmpty();
    }
    if (auto *l = qobject_cast<QLabel *>(w)) {
        if (l->objectName() == QLatin1String("lblVreme")) {
            // A clock: the widest time of every clock format.
            *text = QString();
            for (int format = 0; format <= 12; ++format)
                for (const QTime &t : {QTime(0, 0), QTime(8, 8, 8), QTime(12, 0), QTime(20, 28, 48), QTime(23, 59, 58)}) {
                    const QString shown = FormatClockAt(format, t);
                    if (fm.horizontalAdvance(shown) > fm.horizontalAdvance(*text))
                        *text = shown;
                }
            *needed = QSizeF(widest(fm, *text), inkHeight(fm, *text));
            *room = l->contentsRect().size();
            return true;
        }
        if (l->text().isEmpty() || !l->pixmap().isNull())
            return false;
        const QRect r = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        *room = r.size();
        if (l->indent() > 0)
            room->rwidth() -= l->indent();
        const bool rich = l->textFormat() == Qt::RichText
                          || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
        if (rich || l->wordWrap()) {
            QTextDocument doc;
            doc.setDefaultFont(l->font());
            doc.setDocumentMargin(0);
            if (rich)
                doc.setHtml(l->text());
            else
                doc.setPlainText(l->text());
            *text = doc.toPlainText();
            if (l->wordWrap())
                doc.setTextWidth(room->width());
            *needed = QSizeF(l->wordWrap() ? 0 : doc.idealWidth(), doc.size().height());
        } else {
            *text = shown(l->text(), l->buddy() != nullptr);
            *needed = QSizeF(widest(fm, *text), inkHeight(fm, *text));
        }
        return true;
    }
    if (auto *g = qobject_cast<QGroupBox *>(w)) {
        if (g->title().isEmpty())
            return false;
        QStyleOptionGroupBox opt;
        opt.initFrom(g);
        opt.text = g->title();
        opt.subControls = QStyle::SC_GroupBoxLabel;
        const QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
        *text = shown(g->title(), true);
        *needed = QSizeF(widest(fm, *text), 0);
        *room = QSize(qMin(label.width(), g->width() - qMax(0, label.left())), 0);
        return true;
    }
    if (auto *b = qobject_cast<QAbstractButton *>(w)) {
        if (b->text().isEmpty())
            return false;
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        opt.icon = b->icon();
        opt.iconSize = b->iconSize();
        QStyle::SubElement part = QStyle::SE_PushButtonContents;
        if (qobject_cast<QCheckBox *>(b))
            part = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<QRadioButton *>(b))
            part = QStyle::SE_RadioButtonContents;
        else if (!qobject_cast<QPushButton *>(b))
            return false; // tool buttons show pictures
        const QRect r = b->style()->subElementRect(part, &opt, b);
        *text = shown(b->text(), true);
        qreal iconRoom = 0;
        if (!b->icon().isNull())
            iconRoom = b->iconSize().width() + 4;
        *needed = QSizeF(widest(fm, *text) + iconRoom, inkHeight(fm, *text));
        *room = r.size();
        return true;
    }
    return false;
}

// The path of a widget within its window, by object names.
QString pathOf(QWidget *w)
{
    QStringList parts;
    for (QWidget *p = w; p; p = p->isWindow() ? nullptr : p->parentWidget())
        parts.prepend(p->objectName().isEmpty() ? QLatin1String(p->metaObject()->className()) : p->objectName());
    return parts.join(QLatin1Char('/'));
}

// Every caption of the window that does not fit, hidden panels included
// (a panel the window swaps in shows its captions as they are).
QList<Cut> cutCaptions(QWidget *window, int *measured)
{
    QList<Cut> cuts;
    *measured = 0;
    const QList<QWidget *> all = window->findChildren<QWidget *>();
    for (QWidget *w : all) {
        if (w->window() != window || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        QSizeF needed;
        QSize room;
        QString text;
        if (!measure(w, &needed, &room, &text))
            continue;
        ++*measured;
        // A text is cut when its advance passes the room by a fraction of
        // a pixel already: the last pixel column of its last letter goes.
        if (needed.width() > room.width() + 0.01 || needed.height() > room.height() + 0.01)
            cuts << Cut{pathOf(w), text, needed, room};
    }
    return cuts;
}

QString report(const QList<Cut> &cuts)
{
    QStringList lines;
    for (const Cut &c : cuts)
        lines << QStringLiteral("%1 \"%2\": needs %3 x %4, has %5 x %6")
                     .arg(c.where, c.text)
                     .arg(c.needed.width(), 0, 'f', 1)
                     .arg(c.needed.height(), 0, 'f', 1)
                     .arg(c.room.width())
                     .arg(c.room.height());
    return lines.join(QLatin1Char('\n'));
}

} // namespace

class TestCaptions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        InstallReminderSection();
        InstallNotesSection();
        InstallAddressSection();
        InstallPasswordSection();
        InstallLettersSection();
        InstallAlarmWindows();
        qInfo("screen at %.0f dots per inch: Qt scales by %.2f", 96 * QGuiApplication::primaryScreen()->devicePixelRatio(),
              QGuiApplication::primaryScreen()->devicePixelRatio());
    }

    void everyCaptionFits_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"frmnotes", "frmnotes1", "frmnotes2", "frmnotes3", "frmnotes4", "frmPrint",
                                 "frmFind", "frmpisma", "frmAlSet", "frmOptions", "frmAbout", "frmAlarm", "xn",
                                 "frmstick", "help"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void everyCaptionFits()
    {
        QFETCH(QString, name);
        TestEnv env;
        QWidget *window = nullptr;
        if (name == QLatin1String("frmstick")) {
            window = new frmstick;
            window->setAttribute(Qt::WA_DeleteOnClose);
        } else if (name == QLatin1String("frmnotes")) {
            window = Forms::get<frmnotes>();
        } else if (name == QLatin1String("frmAbout")) {
            window = Forms::get<frmAbout>();
        } else if (name == QLatin1String("help")) {
            window = Forms::get<frmHelp>();
        } else {
            window = qobject_cast<QWidget *>(Forms::byName(name));
        }
        QVERIFY2(window, qPrintable(name));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        int measured = 0;
        const QList<Cut> cuts = cutCaptions(window, &measured);
        qInfo("%d captions", measured);
        QVERIFY2(cuts.isEmpty(), qPrintable(QStringLiteral("\n") + report(cuts)));
        window->close();
    }
};

int main(int argc, char **argv)
{
    // The desktop's font resolution, as its settings give it to Qt, on a
    // screen as large as 1920 x 1200 at 96 dots per inch: no window has to
    // be drawn smaller to fit.
    int dpi = 96;
    if (argc > 1 && QByteArray(argv[1]).toInt() > 0) {
        dpi = QByteArray(argv[1]).toInt();
        for (int i = 1; i + 1 < argc; ++i)
            argv[i] = argv[i + 1];
        --argc;
    }
    QTemporaryDir dir;
    if (!useOffscreenScreen(dir, QSize(1920 * dpi / 96, 1200 * dpi / 96), dpi))
        return 1;
    QApplication app(argc, argv);
    TestCaptions test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_captions.moc"
