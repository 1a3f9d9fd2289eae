#pragma once
#include "core/SectionWindow.h"
#include "password/TextCipher.h"
#include "richtext/PlainTextFile.h"

#include <QClipboard>

class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QRadioButton;
class QvCommand;
class RichTextBox;

// The Password window: a text typed or opened on the left is copied to the
// right, where Encrypt and Decrypt replace it in place with the password and
// method chosen; either side is saved as plain text. The texts and the
// password live only in the window's boxes while the program runs: nothing
// of them is written anywhere unless the user saves a side.
class frmnotes4 : public SectionWindow {
    Q_OBJECT
public:
    frmnotes4();

    // The boxes and the cipher controls.
    RichTextBox *txtrt1;      // left: the source text
    RichTextBox *txtText;     // right: what Encrypt and Decrypt replace
    QGroupBox *Frame4;    // "Encrypt/Decrypt text "
    QLabel *Label6;
    QLineEdit *txtPW;         // shows "*" for every character
    QvCommand *cmdCrypt[2];   // 0 Encrypt, 1 Decrypt
    QRadioButton *optMethod[2]; // 0 "1", 1 "2"
    QProgressBar *PB1;
    // Toolbar pictures with their twins (a hover, b normal).
    MouseLabel *imgNew, *imgOpen, *imgSave, *imgMail, *imgBack;

    // The window's cipher run: shows PB1 while it works and the failure
    // message when it fails; the result is empty after a failure.
    QString EncryptString(const QString &strString, const QString &strPassword, bool boolEncrypt, int intMethod);

    // The exact text of a box. A box shows a text the program put there
    // (an opened file, a cipher text) as well as it can; as long as the user
    // has not changed it, this is the text itself with every code, line
    // ends and control characters included.
    QString leftText() const;
    QString rightText() const;
    void setLeftText(const QString &text);
    void setRightText(const QString &text);

    // Handlers.
    void cmdCrypt_Click(int index);
    void imgBack_Click();
    void imgNew_Click();
    void imgOpen_Click();
    void imgSave_MouseDown(Qt::MouseButton button);
    void imgMail_Click();
    // The save menu's items (they act on the loaded Password window).
    void mninormal_Click();
    void mnuencrypted_Click();

    // The address the mail link opens a new message to.
    static QString mailTarget();

private:
    struct ExactText {
        QString text;   // what the program put into the box
        QString shown;  // what the box read back right after
    };
    void buildBoxes();
    void buildCipherControls();
    void buildPictures();
    void wireSaveMenu();
    TextCipher::Result runCipher(const QString &text, const QString &password, bool encrypt, int method);
    void saveSide(bool left);
    QByteArray sideBytes(bool left) const;
    static QString exact(const RichTextBox *box, const ExactText &e);
    static void putExact(RichTextBox *box, ExactText *e, const QString &text);

    // Cut, copy and paste of a box through its exact text.
    class ExactClipboard : public QObject {
    public:
        ExactClipboard(RichTextBox *box, ExactText *text);
        bool eventFilter(QObject *watched, QEvent *event) override;

    private:
        void copyOut(bool cut);
        void pasteIn(QClipboard::Mode mode);
        void replace(const QString &text, int caret);
        RichTextBox *m_box;
        ExactText *m_text;
    };
    static int exactOffset(const QString &exactText, int boxPos);
    static int shownLength(const QString &text);

    ExactText m_left, m_right;
    // The file the left box was opened from: its form (bytes, encoding and
    // line ends) and the exact text read, so that saving it keeps them.
    plaintext::Form m_leftFile;
    QString m_leftFileText;
};
