/*
 * Small routines the windows share: a file check that takes wildcards, stay-on-top switching, the
 * ordered shutdown, help lookup, a wait cursor and the toolbar tile. ShutDownAll raises
 * AppState::ShuttingDown before it unloads the forms by name in a fixed order, then calls the
 * replaceable EndProcess hook. ShowHtmlHelp likewise hands the folder it finds to the HelpViewer
 * hook, which stays empty until something sets it.
 */
#include "core/SharedRoutines.h"
#include "core/AppState.h"

#include <QApplication>
#include "core/Forms.h"
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QRegularExpression>
#include <QWidget>

// By default this leaves the event loop with code 0; replacing it changes only the last step of
// ShutDownAll.
std::function<void()> EndProcess = [] { QCoreApplication::exit(0); };
std::function<bool(const QString &, int)> HelpViewer;

bool FileExists(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo fi(path);
    const QString name = fi.fileName();
    if (!name.contains(QLatin1Char('*')) && !name.contains(QLatin1Char('?')))
        return fi.isFile() && !fi.isHidden();
    const QDir dir = fi.absoluteDir();
    if (!dir.exists())
        return false;
    return !dir.entryList({name}, QDir::Files | QDir::NoDotAndDotDot).isEmpty();
}

static void setTopMost(QWidget *w, bool on)
{
    if (!w)
        return;
    // Nothing happens when the flag is already as asked, so a repeated call does not flicker the
    // window.
    if (w->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == on)
        return;
    const bool visible = w->isVisible();
    const QRect geo = w->geometry();
    // Changing a window flag hides a visible window, so the geometry taken before is put back and
    // the window is shown again.
    w->setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (visible) {
        w->setGeometry(geo);
        w->show();
    }
}

void MakeTopMost(QWidget *window) { setTopMost(window, true); }
void MakeNotTopMost(QWidget *window) { setTopMost(window, false); }

void ShutDownAll()
{
    static const char *const order[] = {"frmnotes1", "frmnotes2", "frmnotes3", "frmnotes4", "frmAlarm",
                                        "frmAlSet",  "frmPrint",  "frmpisma",  "frmStart"};
    // Raised first, so it is already true while each form unloads.
    AppState::ShuttingDown = true;
    for (const char *name : order)
        Forms::unload(QLatin1String(name));
    // Files are never held open between events, so there is nothing more to close.
    if (EndProcess)
        EndProcess();
}

QString HelpFolder() { return platform::Paths::resource(QStringLiteral("help")); }

bool ShowHtmlHelp(const QString &helpFile, QWidget *owner, int context)
{
    Q_UNUSED(owner);
    // The compiled help file's name stands for our folder of help pages
    // beside it; either one being present counts as the help being there.
    const QFileInfo fi(helpFile);
    // Pages beside the given file are preferred; without an index.html there, the program's own
    // help folder is used.
    QString dir = fi.absolutePath() + QStringLiteral("/help");
    if (!QFileInfo(dir + QStringLiteral("/index.html")).isFile())
        dir = HelpFolder();
    if (!FileExists(helpFile) && !QFileInfo(dir + QStringLiteral("/index.html")).isFile())
        return false;
    // With no viewer installed, the help counts as not shown.
    return HelpViewer ? HelpViewer(dir, context) : false;
}

WaitCursor::WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
WaitCursor::~WaitCursor() { QApplication::restoreOverrideCursor(); }

QPixmap toolTile(const QSize &size, bool hover)
{
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(hover ? QColor(0xf2, 0xb1, 0x34) : QColor(0x86, 0xbd, 0xcb));
    p.setPen(QColor(0x3a, 0x5a, 0x66));
    // The 1.5 px inset on each side keeps the outline inside the pixmap, and the corners outside
    // the rounded square stay transparent.
    p.drawRoundedRect(QRectF(1.5, 1.5, size.width() - 3, size.height() - 3), 5, 5);
    return pm;
}
