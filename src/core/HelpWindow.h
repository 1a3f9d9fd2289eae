#pragma once
#include <QString>
#include <QWidget>

class QTextBrowser;

// The help pages in a window of their own: an HTML page per window of the
// program, opened at the start page or at a topic.
class frmHelp : public QWidget {
    Q_OBJECT
public:
    frmHelp();
    QTextBrowser *browser;
    // Shows the page for the topic from the help folder; false when missing.
    bool open(const QString &helpDir, int context);
    // Page name for a topic number: 0 the start page.
    static QString pageFor(int context);

    // Its size as designed; smaller where the screen's free area is.
    static constexpr int kDesignWidth = 640, kDesignHeight = 520;

private:
    bool m_placed = false;
};

// Makes the help window the one ShowHtmlHelp opens.
void InstallHelpViewer();
