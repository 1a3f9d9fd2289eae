#include "core/HelpWindow.h"
#include "core/Forms.h"
#include "core/ScreenPlace.h"
#include "core/SharedRoutines.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

frmHelp::frmHelp()
{
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("Malvorin Help"));
    browser = new QTextBrowser(this);
    // Pages link to each other only; anything outside goes to the browser.
    browser->setOpenExternalLinks(true);
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(browser);
    resize(kDesignWidth, kDesignHeight);
}

QString frmHelp::pageFor(int context)
{
    static const char *const pages[] = {"index.html", "hub.html", "reminder.html", "notes.html",
                                        "address.html", "password.html", "alarm.html", "options.html"};
    if (context < 0 || context >= int(sizeof pages / sizeof pages[0]))
        return QStringLiteral("index.html");
    return QLatin1String(pages[context]);
}

bool frmHelp::open(const QString &helpDir, int context)
{
    QString file = helpDir + QLatin1Char('/') + pageFor(context);
    if (!QFileInfo(file).isFile())
        file = helpDir + QStringLiteral("/index.html");
    if (!QFileInfo(file).isFile())
        return false;
    browser->setSearchPaths({helpDir});
    browser->setSource(QUrl::fromLocalFile(file));
    if (!m_placed && !isVisible()) {
        // Centred in the free area of the screen the user works on, and no
        // larger than it: a scaled desktop makes the design size too tall
        // for a small screen. Later it stays where the user left it.
        m_placed = true;
        ScreenPlace::fitAndCentreFramed(this, QSize(kDesignWidth, kDesignHeight));
    }
    show();
    raise();
    activateWindow();
    return true;
}

void InstallHelpViewer()
{
    if (HelpViewer)
        return;
    HelpViewer = [](const QString &dir, int context) { return Forms::get<frmHelp>()->open(dir, context); };
}
