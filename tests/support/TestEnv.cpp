/*
 * Test support for the program's windows. TestEnv points the data folder and settings file under
 * its own `dir`, and installs its own clock, prompts, shell and sound for the span of one test.
 * Its destructor unloads every form and then undoes each setting. Around it are free helpers that
 * act as a user would: typing over boxes, choosing combo items, and clicking menu items from
 * inside a menu's own loop. Other helpers read results: file bytes, PDF page counts, and words
 * with their boxes or page images got from poppler's command-line tools. The menu helpers return
 * callables taking a menu and a point, which a test assigns to a hook such as frmdel1::execMenu.
 */
#include "TestEnv.h"
#include "core/AppState.h"
#include "core/ClockFormat.h"
#include "core/Forms.h"
#include "core/SharedRoutines.h"
#include "platform/Paths.h"
#include "platform/SettingsStore.h"
#include "richtext/EditMenu.h"

#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWheelEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QRegularExpression>

#include <csignal>
#include <sys/resource.h>

TestEnv::TestEnv()
{
    // Both paths are set before SettingsStore::reload, so the reload reads this test's settings
    // file. After the installs, AppState is reset, TimeFormatIndex is set to 0 and EndProcess does
    // nothing.
    platform::Paths::setDataDir(dir.path() + QStringLiteral("/data"));
    platform::Paths::setSettingsFile(dir.path() + QStringLiteral("/settings.ini"));
    platform::SettingsStore::reload();
    platform::Clock::install(&clock);
    platform::Prompts::install(&prompts);
    platform::Shell::install(&shell);
    platform::Sound::install(&sound);
    AppState::reset();
    TimeFormatIndex = 0;
    EndProcess = [] {};
    // The one-line boxes' menu and pastes as the program gives them.
    editmenu::guardEveryLineBox();
}

TestEnv::~TestEnv()
{
    // Forms are unloaded while the test's clock, prompts, shell and sound are still installed.
    // Then each is set to nullptr, and the data folder is cleared before settings are reloaded.
    Forms::unloadAll();
    platform::Clock::install(nullptr);
    platform::Prompts::install(nullptr);
    platform::Shell::install(nullptr);
    platform::Sound::install(nullptr);
    platform::Paths::setDataDir(QString());
    platform::SettingsStore::reload();
}

QString TestEnv::file(const QString &name) const { return platform::Paths::dataFile(name); }

QString testSourceDir()
{
    // When MALVORIN_SOURCE_DIR is unset, qEnvironmentVariable gives an empty string and the result
    // is just "/tests".
    return qEnvironmentVariable("MALVORIN_SOURCE_DIR") + QStringLiteral("/tests");
}

WriteLimit::WriteLimit(qint64 bytes)
{
    // Only the soft limit rlim_cur changes; the hard limit is left as it is. The old soft limit is
    // kept in m_old for the destructor to restore.
    std::signal(SIGXFSZ, SIG_IGN); // a failed write, not a dead process
    rlimit rl{};
    getrlimit(RLIMIT_FSIZE, &rl);
    m_old = qint64(rl.rlim_cur);
    rl.rlim_cur = rlim_t(bytes);
    setrlimit(RLIMIT_FSIZE, &rl);
}

WriteLimit::~WriteLimit()
{
    rlimit rl{};
    getrlimit(RLIMIT_FSIZE, &rl);
    rl.rlim_cur = rlim_t(m_old);
    setrlimit(RLIMIT_FSIZE, &rl);
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened reads as the text "<missing>", so a failed comparison shows a
    // readable value instead of empty bytes.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

platform::Prompts::FileAnswer chosenFile(const QString &path)
{
    platform::Prompts::FileAnswer a;
    a.accepted = true;
    a.fileName = path;
    return a;
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    // Creates the parent folders first. The result is true only when the file opens and every byte
    // is written.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

int pdfPageCount(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QString text = QString::fromLatin1(f.readAll());
    // The negative lookahead counts page objects ("/Type /Page") but not the page tree ("/Type
    // /Pages"). Reading as Latin-1 keeps one character per byte, so binary streams cannot break
    // the text. An unreadable file gives -1.
    return int(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
}

bool useOffscreenScreen(const QTemporaryDir &dir, const QSize &pixels, int dpi)
{
    // Writes a screen description for Qt's offscreen platform and points QT_QPA_PLATFORM at it.
    // The platform is chosen when the application object is built, so this must run before that.
    // For example, 1024x768 at 96 dpi writes width 1024, height 768 and logicalDpi 96.
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile f(config);
    if (!dir.isValid() || !f.open(QIODevice::WriteOnly))
        return false;
    f.write(QStringLiteral(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": %1, "height": %2, )"
                           R"("logicalDpi": %3, "logicalBaseDpi": 96, "dpr": 1}]})")
                .arg(pixels.width())
                .arg(pixels.height())
                .arg(dpi)
                .toUtf8());
    f.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    return true;
}

QProcessEnvironment referenceProgramEnvironment()
{
    // Fixed C.UTF-8 locale settings, with LANGUAGE removed, so the tools' output does not follow
    // the user's language.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    env.remove(QStringLiteral("LANGUAGE"));
    // LibreOffice writes settings and caches under its home even with a
    // profile of its own (and so do the libraries it loads): a throwaway
    // home, removed when the test ends.
    static QTemporaryDir home;
    // `home` is static: made once per process, shared by every call and removed when the process
    // exits. If it could not be made, HOME and the XDG folders stay as the system has them.
    if (home.isValid()) {
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral(".cache")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral(".local/share")));
        env.insert(QStringLiteral("XDG_STATE_HOME"), home.filePath(QStringLiteral(".local/state")));
    }
    return env;
}

// A tool of poppler-utils with its arguments (no shell); its exit status.
static int runPoppler(const QString &program, const QStringList &args)
{
    QProcess p;
    p.setProcessEnvironment(referenceProgramEnvironment());
    p.start(program, args);
    // Returns -1 for a start failure, a crash, or a run longer than 60 s; otherwise the tool's own
    // exit code.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return -1;
    return p.exitCode();
}

QList<PdfWord> pdfWords(const QString &path)
{
    QList<PdfWord> words;
    QTemporaryDir tmp;
    const QString out = tmp.filePath(QStringLiteral("words.html"));
    // pdftotext -bbox writes an HTML file of words with their boxes. Any failure gives an empty
    // list.
    if (runPoppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, out}) != 0)
        return words;
    QFile f(out);
    if (!f.open(QIODevice::ReadOnly))
        return words;
    const QString html = QString::fromUtf8(f.readAll());
    // <page ...> starts a page; each word is
    // <word xMin="..." yMin="..." xMax="..." yMax="...">text</word>.
    static const QRegularExpression token(
        QStringLiteral("<page\\b|<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" "
                       "yMax=\"([-0-9.]+)\">([^<]*)</word>"));
    // Pages count from 1 at the first <page tag, so a word matched before any page would get 0.
    // Each box runs from (xMin, yMin) to (xMax, yMax) in the units pdftotext writes.
    int page = 0;
    for (auto it = token.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            ++page;
            continue;
        }
        PdfWord w;
        w.page = page;
        w.box = QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                       QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
        // &amp; is decoded last, so "&amp;lt;" becomes the text "&lt;" rather than "<".
        w.text = m.captured(5).replace(QLatin1String("&lt;"), QLatin1String("<"))
                     .replace(QLatin1String("&gt;"), QLatin1String(">"))
                     .replace(QLatin1String("&quot;"), QLatin1String("\""))
                     .replace(QLatin1String("&amp;"), QLatin1String("&"));
        words.append(w);
    }
    return words;
}

QImage pdfPageImage(const QString &path, int page, int dpi)
{
    QTemporaryDir tmp;
    const QString stem = tmp.filePath(QStringLiteral("page"));
    const QString n = QString::number(page);
    // Renders the single page `page` (-f and -l are equal) in grey at `dpi`. -singlefile drops the
    // page number from the name, so the output is stem + ".pgm". Any failure gives a null QImage.
    if (runPoppler(QStringLiteral("pdftoppm"), {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(dpi),
                                                 QStringLiteral("-f"), n, QStringLiteral("-l"), n,
                                                 QStringLiteral("-singlefile"), path, stem}) != 0)
        return QImage();
    return QImage(stem + QStringLiteral(".pgm"));
}

std::function<void(QMenu *, const QPoint &)> clickInMenu(QAction *item)
{
    // exec blocks in the menu's own loop, so the click is queued first with a zero timer owned by
    // the menu, and fires inside that loop. A missing item fails the test and closes the menu so
    // that exec returns. Moving to the item before clicking makes it the menu's active item.
    return [item](QMenu *menu, const QPoint &at) {
        QTimer::singleShot(0, menu, [menu, item] {
            if (!menu->actions().contains(item)) {
                QTest::qFail("the item to click is not in the menu", __FILE__, __LINE__);
                menu->close();
                return;
            }
            QTest::mouseMove(menu, menu->actionGeometry(item).center());
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        });
        menu->exec(at);
    };
}

bool showForUser(QWidget *window)
{
    // Exposure alone does not make the window active, so activation is asked for and waited on.
    // The result is true only when both waits succeed.
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

namespace {

bool holdsFocus(QWidget *box)
{
    QWidget *f = QApplication::focusWidget();
    // The focus counts when it is on the box or on any widget inside it, such as a combo box's
    // line edit.
    return f && (f == box || box->isAncestorOf(f));
}

} // namespace

bool typeOver(QWidget *box, const QString &text)
{
    // Where a click lands: the line of an editable combo box, the page of a
    // text box.
    QWidget *target = box;
    if (auto *combo = qobject_cast<QComboBox *>(box); combo && combo->lineEdit())
        target = combo->lineEdit();
    else if (auto *area = qobject_cast<QAbstractScrollArea *>(box))
        target = area->viewport();
    QTest::mouseClick(target, Qt::LeftButton);
    // Waits for the box to take the focus before any key goes out, and returns false if it never
    // does. Ctrl+A then Delete clears the old content.
    if (!QTest::qWaitFor([box] { return holdsFocus(box); }))
        return false;
    QWidget *keys = QApplication::focusWidget();
    QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(keys, Qt::Key_Delete);
    // A newline is sent as Return, and printable ASCII (0x20 to 0x7e) as that key. Any other
    // character goes as Key_unknown carrying the character as text, so "é" arrives with text "é".
    for (QChar c : text) {
        if (c == QLatin1Char('\n'))
            QTest::keyClick(keys, Qt::Key_Return);
        else if (c.unicode() >= 0x20 && c.unicode() < 0x7f)
            QTest::keyClick(keys, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, keys, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    return true;
}

bool chooseItem(QComboBox *box, int index)
{
    // The click goes to the arrow: on a box one can type into, the rest is
    // the typing line.
    QStyleOptionComboBox opt;
    // The option is filled from the box and its editability, so subControlRect gives the arrow
    // where the current style draws it.
    opt.initFrom(box);
    opt.editable = box->isEditable();
    opt.subControls = QStyle::SC_All;
    const QRect arrow = box->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, box);
    QTest::mouseClick(box, Qt::LeftButton, {}, arrow.center());
    QAbstractItemView *list = box->view();
    if (!QTest::qWaitFor([list] { return list->isVisible(); }))
        return false;
    // The pointer moves through the list to the item, then clicks it. (The
    // list takes a release only once the pointer has moved off the place of
    // the opening click, which the item may cover.)
    QWidget *page = list->viewport();
    const QModelIndex item = box->model()->index(index, box->modelColumn());
    // A long list is turned with the wheel until the item shows.
    for (int turns = 0; turns < 100 && !page->rect().contains(list->visualRect(item).center()); ++turns) {
        const QPoint mid = page->rect().center();
        const int step = list->visualRect(item).center().y() < mid.y() ? 120 : -120;
        QWheelEvent wheel(mid, page->mapToGlobal(mid), QPoint(), QPoint(0, step), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(page, &wheel);
    }
    const QPoint at = list->visualRect(item).center();
    // The aside point is 20 px from the item's centre toward the middle of the list: to the left
    // when the item is in the right half.
    const QPoint aside(at.x() > page->width() / 2 ? at.x() - 20 : at.x() + 20, at.y());
    for (const QPoint &p : {aside, at}) {
        QMouseEvent move(QEvent::MouseMove, p, page->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(page, &move);
    }
    QTest::mouseClick(page, Qt::LeftButton, {}, at);
    // The result is true only when the list has closed and the box shows the index asked for.
    return QTest::qWaitFor([list] { return !list->isVisible(); }) && box->currentIndex() == index;
}

QWidget *buttonFor(QAction *action)
{
    // Returns the first visible button among the action's associated objects, such as its toolbar
    // button. With none visible, it returns nullptr.
    for (QObject *o : action->associatedObjects()) {
        auto *w = qobject_cast<QAbstractButton *>(o);
        if (w && w->isVisible())
            return w;
    }
    return nullptr;
}

std::function<void(QMenu *, const QPoint &)> clickInMenu(const QString &caption)
{
    return [caption](QMenu *menu, const QPoint &at) {
        QTimer::singleShot(0, menu, [menu, caption] {
            QAction *item = nullptr;
            // The caption must match the action text exactly, mnemonic '&' included, and the last
            // match wins. Escape afterwards closes the menu when the click did not.
            for (QAction *a : menu->actions())
                if (a->text() == caption)
                    item = a;
            if (!item) {
                QTest::qFail("the item to click is not in the menu", __FILE__, __LINE__);
                menu->close();
                return;
            }
            const QPoint centre = menu->actionGeometry(item).center();
            QTest::mouseMove(menu, centre);
            QTest::mouseClick(menu, Qt::LeftButton, {}, centre);
            if (menu->isVisible())
                QTest::keyClick(menu, Qt::Key_Escape);
        });
        menu->exec(at);
    };
}

QString chooseInContextMenu(QWidget *box, const QString &caption, bool *enabled)
{
    QString name = QStringLiteral("<no menu>");
    bool done = false, on = false;
    // The menu runs its own loop: looked at and answered from inside it.
    QTimer poll;
    // Polls every 10 ms, stopping at the first popup. It records the menu's objectName and clicks
    // the item only when it exists and is enabled.
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        poll.stop();
        name = menu->objectName();
        QAction *item = nullptr;
        for (QAction *a : menu->actions())
            if (a->text() == caption)
                item = a;
        on = item && item->isEnabled();
        if (on)
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        if (menu->isVisible())
            QTest::keyClick(menu, Qt::Key_Escape);
        done = true;
    });
    poll.start();
    QWidget *window = box->window();
    // The right click is sent to the window handle at the box's centre, mapped into window
    // coordinates, so it arrives as a window event routed to the widget under it.
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, box->mapTo(window, box->rect().center()));
    // If the wait of 10 s runs out, including when no menu ever appeared, the result is "<menu
    // still open>".
    if (!QTest::qWaitFor([&] { return done && !QApplication::activePopupWidget(); }, 10000))
        name = QStringLiteral("<menu still open>");
    if (enabled)
        *enabled = on;
    return name;
}

QMimeData *contentWithNothingToPaste(const QString &what)
{
    auto *data = new QMimeData;
    // `what` picks the content, and any other text gives an empty QMimeData. It is made with new
    // and handed to the caller.
    if (what == QLatin1String("an unknown format"))
        data->setData(QStringLiteral("application/x-unknown-to-malvorin"), "\x01\x02 bytes");
    else if (what == QLatin1String("an empty text"))
        data->setText(QString());
    else if (what == QLatin1String("a picture"))
        data->setImageData(QImage(8, 8, QImage::Format_RGB32));
    return data;
}

bool pasteBy(QWidget *box, const QString &road)
{
    // Ctrl+V and Shift+Insert always report true. Any other road goes through the context menu and
    // is true only when the menu that opened is named editMenu.
    if (road == QLatin1String("Ctrl+V"))
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    else if (road == QLatin1String("Shift+Insert"))
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
    else
        return chooseInContextMenu(box, QStringLiteral("&Paste")) == QLatin1String("editMenu");
    return true;
}

std::function<void(QMenu *, const QPoint &)> escapeMenu()
{
    return [](QMenu *menu, const QPoint &at) {
        // The queued Escape closes the menu as soon as its loop starts, so exec returns with
        // nothing chosen.
        QTimer::singleShot(0, menu, [menu] { QTest::keyClick(menu, Qt::Key_Escape); });
        menu->exec(at);
    };
}
