/*
 * Builds and runs the Password window: two rich text boxes, a password box, Encrypt and Decrypt
 * buttons, method choices, a progress bar and a toolbar of pictures. Each box is paired with an
 * ExactText that remembers the text the program put in and what the box read back. Cipher texts
 * therefore keep every code even where the box shows them differently. leftText, rightText and the
 * ExactClipboard filters all go through this pair. Encrypt and Decrypt run the right box's exact
 * text through TextCipher via runCipher and write back only on success. Saving goes through
 * frmdel1's save menu, and sideBytes picks the bytes for each side.
 */
#include "password/frmnotes4.h"
#include "components/OneLineBox.h"
#include "core/SharedRoutines.h"
#include "core/ToolPictures.h"

#include "components/OleColor.h"
#include "components/QvCommand.h"
#include "core/Forms.h"
#include "core/ProtectedFiles.h"
#include "core/SectionSpecs.h"
#include "core/frmdel1.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "platform/Shell.h"
#include "platform/TextFile.h"
#include "richtext/EditMenu.h"
#include "richtext/RichTextBox.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QRadioButton>

#include <cmath>
#include <functional>
#include <new>

using platform::Prompts;

namespace {

// The 8.25-point font shared by the cipher frame, its label, the two buttons and the method
// choices.
QFont msSansSerif()
{
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8.25);
    return f;
}

} // namespace

// Section 4's frame spec and labels come first. buildBoxes creates PB1, which runCipher shows
// during a run.
frmnotes4::frmnotes4() : SectionWindow(sectionFrameSpec(4))
{
    setObjectName(QStringLiteral("frmnotes4"));
    addSectionLabels(this, 4);
    buildBoxes();
    buildCipherControls();
    buildPictures();
    wireSaveMenu();
}

void frmnotes4::buildBoxes()
{
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(9.75);

    txtrt1 = new RichTextBox(this);
    txtrt1->setObjectName(QStringLiteral("txtrt1"));
    txtrt1->setGeometry(twips(300, 870, 4800, 4080));
    txtrt1->setFont(f);
    // Both boxes accept plain text only, so pasted rich text arrives as characters.
    txtrt1->setAcceptRichText(false);

    txtText = new RichTextBox(this);
    txtText->setObjectName(QStringLiteral("txtText"));
    txtText->setGeometry(twips(5400, 870, 4800, 3030));
    txtText->setFont(f);
    txtText->setAcceptRichText(false);

    PB1 = new QProgressBar(this);
    PB1->setObjectName(QStringLiteral("PB1"));
    PB1->setGeometry(twips(300, 5100, 4800, 240));
    PB1->setRange(0, 100);
    PB1->setValue(0);
    PB1->setTextVisible(false);
    // Stays hidden until runCipher shows it for a run.
    PB1->hide();

    // Moves over the left box restore the pictures; the right one does not.
    addHoverResetSurface(txtrt1);

    // Cut, copy and paste carry the exact characters of a box (a cipher
    // text's lone line feeds included), never the box's own line ends.
    new ExactClipboard(txtrt1, &m_left);
    // Each filter is parented to its box, so Qt deletes it together with the box. Each filter
    // keeps a pointer to the window's m_left or m_right.
    new ExactClipboard(txtText, &m_right);
}

void frmnotes4::buildCipherControls()
{
    Frame4 = new QGroupBox(QStringLiteral("Encrypt/Decrypt text "), this);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    Frame4->setGeometry(twips(5400, 4020, 3450, 1620));
    Frame4->setFont(msSansSerif());

    Label6 = new QLabel(QStringLiteral("Password"), Frame4);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label6->setGeometry(twips(180, 300, 1500, 225));
    Label6->setFont(msSansSerif());

    txtPW = keepWholeText(new QLineEdit(Frame4));
    txtPW->setObjectName(QStringLiteral("txtPW"));
    txtPW->setGeometry(twips(180, 540, 3060, 315));
    txtPW->setEchoMode(QLineEdit::Password);
    txtPW->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    txtPW->setContextMenuPolicy(Qt::NoContextMenu);

    const char *const captions[] = {"Encrypt", "Decrypt"};
    for (int i = 0; i < 2; ++i) {
        auto *b = new QvCommand(Frame4, QStringLiteral("cmdCrypt"));
        b->setProperty("index", i);
        b->setCaption(QLatin1String(captions[i]));
        b->setFont(msSansSerif());
        b->setGradientFromColor(OleColor::rgb(248, 252, 255));
        b->setGradientToColor(OleColor::rgb(134, 189, 203));
        b->setFontColorOnHover(OleColor::rgb(0, 128, 128));
        b->setGeometry(twips(180 + i * 1620, 1020, 1440, 435));
        // The captured index tells cmdCrypt_Click which button fired; 0 means encrypt.
        connect(b, &QvCommand::Click, this, [this, i] { cmdCrypt_Click(i); });
        cmdCrypt[i] = b;
    }

    const char *const methods[] = {"1", "2"};
    for (int i = 0; i < 2; ++i) {
        auto *o = new QRadioButton(QLatin1String(methods[i]), this);
        o->setObjectName(QStringLiteral("optMethod%1").arg(i));
        o->setToolTip(QStringLiteral("Method %1").arg(methods[i]));
        o->setFont(msSansSerif());
        o->setGeometry(twips(9075, 4350 + i * 420, 780, 315));
        optMethod[i] = o;
    }
    // Method 2 is the default; cmdCrypt_Click uses method 1 only while the first choice is
    // checked.
    optMethod[1]->setChecked(true);

    addHoverResetSurface(Frame4);
    addHoverResetSurface(txtPW);
}

void frmnotes4::buildPictures()
{
    struct Def {
        MouseLabel **slot;
        const char *name;
        const char *drawing;
        int left;
        const char *tip;
    };
    const Def defs[] = {
        {&imgNew, "imgNew", "new", 2550, "New"},
        {&imgOpen, "imgOpen", "open", 3150, "Open"},
        {&imgSave, "imgSave", "save", 3750, "Save"},
        {&imgMail, "imgMail", "mail", 4350, "Sand Email"},
        {&imgBack, "imgBack", "encrypt", 4950, "Encrypt/Decrypt"},
    };
    // One hover group: moving over one restores the other four.
    const int group = 10;
    for (const Def &d : defs) {
        const QString name = QLatin1String(d.name);
        const QString stem = QStringLiteral("password/") + QLatin1String(d.drawing);
        MouseLabel *b = makePictureButton(name, stem, twips(d.left, 45, 480, 480), group, QLatin1String(d.tip));
        // The twins, named with a and b appended, are looked up by name. When both exist and the
        // resources hold no stem_a.png, drawn pictures stand in: a gets the hover drawing, b the
        // normal one, and the button starts with the normal one.
        auto *a = findChild<MouseLabel *>(name + QLatin1Char('a'));
        auto *n = findChild<MouseLabel *>(name + QLatin1Char('b'));
        if (a && n && !QFile::exists(platform::Paths::resource(stem + QStringLiteral("_a.png")))) {
            a->setPicture(ToolPictures::picture(QLatin1String(d.drawing), true));
            n->setPicture(ToolPictures::picture(QLatin1String(d.drawing), false));
            b->setPicture(n->picture());
        }
        b->setCursor(Qt::PointingHandCursor);
        *d.slot = b;
    }
    connect(imgNew, &MouseLabel::clicked, this, &frmnotes4::imgNew_Click);
    connect(imgOpen, &MouseLabel::clicked, this, &frmnotes4::imgOpen_Click);
    connect(imgMail, &MouseLabel::clicked, this, &frmnotes4::imgMail_Click);
    connect(imgBack, &MouseLabel::clicked, this, &frmnotes4::imgBack_Click);
    // Save reacts to the press rather than a click and passes on the button, so only the left
    // button opens the menu.
    connect(imgSave, &MouseLabel::mouseDown, this,
            [this](Qt::MouseButton b, Qt::KeyboardModifiers, const QPoint &) { imgSave_MouseDown(b); });
}

void frmnotes4::wireSaveMenu()
{
    // The save menu belongs to the shared frmdel1 window; its two items are enabled whenever a
    // Password window is built.
    frmdel1 *holder = Forms::get<frmdel1>();
    holder->mninormal->setEnabled(true);
    holder->mnuencrypted->setEnabled(true);
    // The items serve the Password window whichever window popped them.
    connect(holder->mninormal, &QAction::triggered, this, [] {
        // The Password window is looked up when an item fires, not captured, so the item reaches
        // whichever one is loaded. Connecting with this as context removes the connection when
        // this window is destroyed.
        if (frmnotes4 *w = Forms::loaded<frmnotes4>())
            w->mninormal_Click();
    });
    connect(holder->mnuencrypted, &QAction::triggered, this, [] {
        if (frmnotes4 *w = Forms::loaded<frmnotes4>())
            w->mnuencrypted_Click();
    });
}

// --- exact texts ---

QString frmnotes4::exact(const RichTextBox *box, const ExactText &e)
{
    // If the box still reads what it read right after putExact, the user has not changed it. The
    // stored text is returned then, with its lone line feeds and control codes.
    QString now = box->Text();
    if (now == e.shown)
        return e.text;
    // What the user typed or pasted, as plain text: a line break within a
    // paragraph (Shift+Enter) is a line end, a pasted picture is nothing.
    now.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
    now.remove(QChar::ObjectReplacementCharacter);
    return now;
}

// Both texts are recorded together, so exact can later tell whether the box was edited.
void frmnotes4::putExact(RichTextBox *box, ExactText *e, const QString &text)
{
    box->setText(text);
    e->text = text;
    e->shown = box->Text();
}

// Where a place of the box falls in its exact text: a CR LF pair shows as
// one paragraph end, every other character as itself.
int frmnotes4::exactOffset(const QString &exactText, int boxPos)
{
    // Example: for "a\r\nb" and box place 2, the walk passes a (i = 1) and then the CR LF pair (i
    // = 3), so place 2 maps to offset 3, the b. A place past the end stops at the text's length.
    int i = 0;
    for (int p = 0; p < boxPos && i < exactText.size(); ++p)
        i += exactText.mid(i, 2) == QLatin1String("\r\n") ? 2 : 1;
    return i;
}

// How many places of the box a text takes once put there.
int frmnotes4::shownLength(const QString &text)
{
    // Example: "x\r\ny" takes 3 places (x, the CR LF pair and y); an object replacement character
    // takes none.
    int n = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QChar::ObjectReplacementCharacter)
            continue;
        if (text.mid(i, 2) == QLatin1String("\r\n"))
            ++i;
        ++n;
    }
    return n;
}

// Parented to the box, so the filter lives exactly as long as the box.
frmnotes4::ExactClipboard::ExactClipboard(RichTextBox *box, ExactText *text)
    : QObject(box), m_box(box), m_text(text)
{
    box->installEventFilter(this);
    // The mouse's right click and middle button come to the viewport.
    box->viewport()->installEventFilter(this);
}

bool frmnotes4::ExactClipboard::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_box && watched != m_box->viewport())
        return false;
    // Only the standard Copy, Cut and Paste keys are taken; every other key reaches the box
    // unchanged.
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool copy = key->matches(QKeySequence::Copy);
        const bool cut = key->matches(QKeySequence::Cut);
        const bool paste = key->matches(QKeySequence::Paste);
        if (!copy && !cut && !paste)
            return false;
        // The override is accepted so that the same key then arrives as a KeyPress. That KeyPress
        // is handled below and consumed, so the box's own copy or paste never runs.
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept(); // the box's own keys, not a window shortcut
            return true;
        }
        if (copy)
            copyOut(false);
        else if (cut)
            copyOut(true);
        else
            pasteIn(QClipboard::Clipboard);
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease && watched == m_box->viewport()
        && static_cast<QMouseEvent *>(event)->button() == Qt::MiddleButton
        && QGuiApplication::clipboard()->supportsSelection()) {
        // The X11 selection goes in exactly too, where the button was let go.
        event->accept();
        // A read-only box swallows the middle click without pasting.
        if (m_box->isReadOnly())
            return true;
        // The caret moves to the release point first, because pasteIn reads the selection from the
        // caret.
        m_box->setTextCursor(m_box->cursorForPosition(static_cast<QMouseEvent *>(event)->position().toPoint()));
        pasteIn(QClipboard::Selection);
        return true;
    }
    if (event->type() == QEvent::ContextMenu) {
        // The program's edit menu, built without asking the clipboard; its
        // Cut, Copy and Paste go the same exact way.
        const QTextCursor c = m_box->textCursor();
        editmenu::State state;
        state.editable = !m_box->isReadOnly();
        state.canUndo = m_box->document()->isUndoAvailable();
        state.canRedo = m_box->document()->isRedoAvailable();
        state.selected = c.hasSelection();
        state.canPaste = RichTextBox::CanPaste();
        state.empty = m_box->document()->isEmpty();
        editmenu::Actions actions;
        actions.undo = [this] { m_box->undo(); };
        actions.redo = [this] { m_box->redo(); };
        actions.cut = [this] { copyOut(true); };
        actions.copy = [this] { copyOut(false); };
        actions.paste = [this] { pasteIn(QClipboard::Clipboard); };
        actions.remove = [this] { m_box->textCursor().removeSelectedText(); };
        actions.selectAll = [this] { m_box->selectAll(); };
        // Accepted and consumed, so the box's standard menu does not open as well.
        event->accept();
        editmenu::exec(m_box, static_cast<QContextMenuEvent *>(event)->globalPos(), state, actions);
        return true;
    }
    return false;
}

void frmnotes4::ExactClipboard::copyOut(bool cut)
{
    const QTextCursor c = m_box->textCursor();
    // Without a selection nothing is copied, and the clipboard keeps what it held.
    if (!c.hasSelection())
        return;
    const QString all = exact(m_box, *m_text);
    // Selection ends are box places; exactOffset turns them into offsets in the exact text, so a
    // CR LF pair is always copied whole.
    const int from = exactOffset(all, c.selectionStart());
    const int to = exactOffset(all, c.selectionEnd());
    QGuiApplication::clipboard()->setText(all.mid(from, to - from));
    // A read-only box only copies. A cut rebuilds the whole exact text without the range and
    // leaves the caret at the selection's start.
    if (cut && !m_box->isReadOnly())
        replace(all.left(from) + all.mid(to), c.selectionStart());
}

void frmnotes4::ExactClipboard::pasteIn(QClipboard::Mode mode)
{
    // Asked for only once its owner has shown that it answers; a clipboard
    // without text changes nothing (the selection stays).
    if (m_box->isReadOnly() || !editmenu::readyToPaste(mode))
        return;
    const QString pasted = QGuiApplication::clipboard()->text(mode);
    if (pasted.isEmpty())
        return;
    const QTextCursor c = m_box->textCursor();
    const QString all = exact(m_box, *m_text);
    const int from = exactOffset(all, c.selectionStart());
    const int to = exactOffset(all, c.selectionEnd());
    // The caret goes after the pasted text, counted in box places: pasting "x\r\ny" at place 4
    // leaves it at 7.
    replace(all.left(from) + pasted + all.mid(to), c.selectionStart() + shownLength(pasted));
}

void frmnotes4::ExactClipboard::replace(const QString &text, int caret)
{
    putExact(m_box, m_text, text);
    QTextCursor c = m_box->textCursor();
    // characterCount includes the document's final paragraph separator, so the last valid position
    // is one less. The clamp keeps a caret computed from the old text inside the new one.
    c.setPosition(qBound(0, caret, m_box->document()->characterCount() - 1));
    m_box->setTextCursor(c);
}

// Both sides read and write through their ExactText, so the cipher and saving see the codes the
// program put there.
QString frmnotes4::leftText() const { return exact(txtrt1, m_left); }
QString frmnotes4::rightText() const { return exact(txtText, m_right); }
void frmnotes4::setLeftText(const QString &text) { putExact(txtrt1, &m_left, text); }
void frmnotes4::setRightText(const QString &text) { putExact(txtText, &m_right, text); }

// --- cipher ---

TextCipher::Result frmnotes4::runCipher(const QString &text, const QString &password, bool encrypt, int method)
{
    // An empty password passes the text straight back, without the progress bar or a failure
    // message.
    if (password.isEmpty())
        return TextCipher::EncryptString(text, password, encrypt, method);
    int shownValue = -1;
    // Sets the bar only when the floored share changes: 1000 codes call this 1000 times, but the
    // bar is set at most 101 times.
    const auto progress = [this, &shownValue](double value) {
        const int v = int(std::floor(value));
        if (v != shownValue) {
            shownValue = v;
            PB1->setValue(qBound(0, v, 100));
        }
    };
    PB1->show();
    PB1->setValue(0);
    TextCipher::Result r;
    {
        WaitCursor busy;
        r = TextCipher::EncryptString(text, password, encrypt, method, progress);
    }
    PB1->hide();
    // The cipher's own wording is shown, and the caller receives the empty text.
    if (!r.ok())
        Prompts::current().message(this, r.description, Prompts::Critical);
    return r;
}

QString frmnotes4::EncryptString(const QString &strString, const QString &strPassword, bool boolEncrypt,
                                 int intMethod)
{
    // Only the text is returned, so a failure appears as an empty string after its message.
    return runCipher(strString, strPassword, boolEncrypt, intMethod).text;
}

void frmnotes4::cmdCrypt_Click(int index)
{
    // An empty password is refused here, so runCipher's pass-through case is never reached from
    // these buttons.
    if (txtPW->text().isEmpty()) {
        Prompts::current().message(this, QStringLiteral("Enter Password."), Prompts::Critical);
        return;
    }
    const int method = optMethod[0]->isChecked() ? 1 : 2;
    try {
        const TextCipher::Result r = runCipher(rightText(), txtPW->text(), index == 0, method);
        // A failed run leaves the right box as it was: its text may be the
        // only copy the user has.
        if (r.ok())
            setRightText(r.text);
    } catch (const std::bad_alloc &) {
        // An allocation failure leaves runCipher before it hides the bar, so the bar is hidden
        // here. The right box keeps its text because setRightText was not reached.
        PB1->hide();
        Prompts::current().message(this,
                                   QStringLiteral("Text is too long. Split it to smaller parts and encrypt again."));
    }
}

// --- toolbar ---

void frmnotes4::imgBack_Click()
{
    if (leftText().isEmpty()) {
        Prompts::current().message(this, QStringLiteral("Write or load text you want to encrypt/decrypt."),
                                   Prompts::Information);
        return;
    }
    // The exact left text is copied, so a cipher text opened from a file keeps every code. The
    // focus then moves to the password.
    setRightText(leftText());
    txtPW->setFocus();
}

void frmnotes4::imgNew_Click()
{
    // Forgets the opened file's form and text, so a later save of the left side no longer reuses
    // that file's bytes.
    m_leftFile = plaintext::Form();
    m_leftFileText.clear();
    setLeftText(QString());
    setRightText(QString());
}

void frmnotes4::imgOpen_Click()
{
    Prompts::FileRequest req;
    req.filter = QStringLiteral("Text (*.txt)|*.txt|All Files (*.*)|*.*");
    const Prompts::FileAnswer a = Prompts::current().openFile(this, req);
    // A cancelled dialog or an empty name changes nothing.
    if (!a.accepted || a.fileName.isEmpty())
        return;
    QByteArray bytes;
    QString error;
    // Byte for byte: Windows-1252 unless the file starts with a byte-order
    // mark; never guessed as UTF-8, or a cipher text like "ÿes" changes.
    if (!platform::readFile(a.fileName, &bytes, &error)) {
        // The left box keeps its text.
        Prompts::current().message(this,
                                   QStringLiteral("The file %1 could not be opened.\n%2")
                                       .arg(QDir::toNativeSeparators(a.fileName), error),
                                   Prompts::Critical);
        return;
    }
    const QString text = platform::TextCodec::decodeNoGuess(bytes);
    setLeftText(text);
    // Without a byte-order mark the file is read byte for byte as
    // Windows-1252, never as UTF-8, and saved so.
    m_leftFile = plaintext::detect(bytes, text);
    // Such a file is saved like an unopened text, by sideBytes' last branch, which writes what
    // decodeNoGuess reads back as the same text.
    if (m_leftFile.encoding == plaintext::Form::Utf8)
        m_leftFile.encoding = plaintext::Form::Default;
    plaintext::rememberRead(&m_leftFile, bytes, text, plaintext::documentLines(txtrt1->document()));
    // Kept so that saving can tell whether the left text is still exactly the file's.
    m_leftFileText = text;
}

QByteArray frmnotes4::sideBytes(bool left) const
{
    // The right side always takes the last branch; only the left side can reuse an opened file.
    QString text = left ? leftText() : rightText();
    const bool fromFile = left && !m_leftFile.readBytes.isNull();
    // Unchanged since opening: the file's own bytes are saved exactly as they were read.
    if (fromFile && text == m_leftFileText)
        return m_leftFile.readBytes;
    if (fromFile && txtrt1->Text() != m_left.shown) {
        // Typed into: the lines kept from the file keep their line ends,
        // new ones take the file's.
        text = plaintext::joinLines(plaintext::documentLines(txtrt1->document()), m_leftFile);
    }
    // A file whose detected encoding is not the default is written back in its own form.
    if (fromFile && m_leftFile.encoding != plaintext::Form::Default)
        return plaintext::encode(text, m_leftFile);
    // Bytes that Open reads back as the same text.
    return platform::TextCodec::encodeFor(text, platform::TextCodec::decodeNoGuess);
}

void frmnotes4::imgSave_MouseDown(Qt::MouseButton button)
{
    if (button == Qt::LeftButton)
        Forms::get<frmdel1>()->popup(frmdel1::Save, this);
}

QString frmnotes4::mailTarget() { return QStringLiteral("mailto:someone@example.com"); }

void frmnotes4::imgMail_Click()
{
    if (!platform::Shell::current().open(mailTarget()))
        Prompts::current().message(this, QStringLiteral("The mail program could not be started."),
                                   Prompts::Critical);
}

// --- save menu ---

void frmnotes4::saveSide(bool left)
{
    Prompts::FileRequest req;
    req.filter = QStringLiteral("Text (*.txt)|*.txt");
    // Never over the program's own data files; an existing file only after
    // the user agreed to replace it.
    const QString path = ProtectedFiles::chooseSavePath(this, req);
    // An empty path means no file was chosen, and nothing is written.
    if (path.isEmpty())
        return;
    QString error;
    // The bytes are taken at the moment of saving, from the side's current exact text.
    if (!platform::saveFileAtomic(path, sideBytes(left), &error))
        Prompts::current().message(this,
                                   QStringLiteral("The file %1 could not be saved.\n%2")
                                       .arg(QDir::toNativeSeparators(path), error),
                                   Prompts::Critical);
    else
        platform::tellUnconfirmedSave(this, path, error);
}

// The normal item saves the left side, the encrypted item the right one.
void frmnotes4::mninormal_Click() { saveSide(true); }
void frmnotes4::mnuencrypted_Click() { saveSide(false); }
