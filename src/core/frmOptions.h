#pragma once
#include <QDialog>
#include <QTime>

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;

// The options dialog. Its buttons are the live settings the rest of the
// program reads (the alarm's player, the address sort): reading them loads
// the dialog unseen, with the stored values, and never shows it.
class frmOptions : public QDialog {
    Q_OBJECT
public:
    frmOptions(); // Load: fills the list and reads the stored options

    QRadioButton *Option1[2];  // "Use &Malvorin Player", "Use &Default Player"
    QCheckBox *Check1;         // "&Load with Windows and stay Minimized"
    QRadioButton *optSort[2];  // "by &First", "by &Second"
    QComboBox *lstvreme;       // the 13 clock formats as samples of now
    QPushButton *imgOK;
    QPushButton *imgCanc;
    int SelIdx = 0;            // the format OK stores

    void FillTimeFormats();
    void lstvreme_Click(int index);
    // Stores the options (and the start-with-login entry) and unloads.
    Q_INVOKABLE void imgOK_Click();
    Q_INVOKABLE void imgCanc_Click();

    // The sample of format `index` in the list (spaced a little unlike the
    // clock it selects).
    static QString ListSample(int index, const QTime &time);

    // Live settings, read through the dialog (loaded unseen when needed).
    static bool useMalvorinPlayer();
    static bool sortByFirst();
};
