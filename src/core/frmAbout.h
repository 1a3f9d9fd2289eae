#pragma once
#include "core/MouseLabel.h"

#include <QDialog>
#include <functional>

// The about box: banner, version from the build, the maker's notice. Closes
// on a click on the banner or an empty place, or on Esc.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    frmAbout();

    MouseLabel *Label1; // "Ver. " and the version
    MouseLabel *Label3; // the maker's notice
    QLabel *Image1;     // hidden copy of the banner

    // "Ver. 1.2.3" from a version text such as "1.2.3"; missing parts are 0.
    static QString versionText(const QString &version);
    static const char *makerNotice();

    // Loads a fresh box, shows it modal and unloads it when it closes.
    static void ShowModal();
    // How the box is run modal; tests replace it.
    static std::function<void(frmAbout *)> execBox;

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    QPixmap m_banner;
};
