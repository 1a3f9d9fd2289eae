/*
 * A dialog that sets the alarm: hour and minute combo boxes filled with two-digit values, a
 * plain-text message and an optional sound file. Each edit of a combo box is range-checked and
 * mirrored into the bold Label5 and the window title. OK checks the time with AlarmTimeFrom,
 * writes Msg.txt atomically from MessageFileBytes, and only then arms AlarmState with the time and
 * sound and unloads the form; Cancel only unloads. Both run queued from their buttons.
 */
#include "core/DialogButtons.h"
#include "components/TypedComboBox.h"
#include "core/frmAlSet.h"
#include "core/AlarmState.h"
#include "core/Forms.h"
#include "core/SharedRoutines.h"
#include "core/frmOptions.h"
#include "components/QvCommand.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {
const char *const kInvalidTime = "Invalid input for time.";

// 7 gives "07", 12 gives "12".
QString twoDigits(int n) { return n < 10 ? QStringLiteral("0") + QString::number(n) : QString::number(n); }

// A whole number 0..max written with digits only; empty reads 0.
bool timePart(const QString &text, int max, int *value)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        *value = 0;
        return true;
    }
    // At most four digits, so toInt cannot overflow and signs, spaces inside or decimals are
    // refused: "0023" reads 23 and passes for hours, "24" fails, "1.5" fails.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,4}$"));
    if (!digits.match(t).hasMatch())
        return false;
    *value = t.toInt();
    return *value <= max;
}
} // namespace

frmAlSet::frmAlSet()
{
    // A fixed dialog: title, system menu and close, nothing to maximise.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Closed from its frame or with Esc it unloads, like Cancel.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *frame1 = new QGroupBox(QStringLiteral("Set alarm time, sound or message"), this);
    Combo1 = new QComboBox(frame1);
    makeTypedComboBox(Combo1);
    Combo2 = new QComboBox(frame1);
    makeTypedComboBox(Combo2);
    Label5 = new QLabel(frame1);
    QFont bold = Label5->font();
    bold.setBold(true);
    Label5->setFont(bold);
    rt1 = new NoteTextBox(frame1);
    rt1->setAcceptRichText(false);
    rt1->setMinimumSize(260, 80);
    imgMed = new QvCommand(frame1, QStringLiteral("imgMed"));
    imgMed->setCaption(QString());
    imgMed->setPicture(style()->standardIcon(QStyle::SP_MediaVolume).pixmap(20, 20));
    imgMed->setPictureAlignment(4);
    imgMed->setToolTip(QStringLiteral("Select multimedia file"));
    imgMed->setFixedSize(32, 28);
    MakeOkCancel(this, imgOK, imgCanc);
    AcceptOnEnter(this, imgOK);

    auto *grid = new QGridLayout(frame1);
    grid->addWidget(new QLabel(QStringLiteral("Hour"), frame1), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Min"), frame1), 0, 1);
    grid->addWidget(Combo1, 1, 0);
    grid->addWidget(Combo2, 1, 1);
    grid->addWidget(Label5, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Alarm message"), frame1), 2, 0, 1, 3);
    grid->addWidget(rt1, 3, 0, 1, 3);
    auto *sound = new QHBoxLayout;
    sound->addWidget(new QLabel(QStringLiteral("Select multimedia file for alarm notification:"), frame1));
    sound->addWidget(imgMed);
    grid->addLayout(sound, 4, 0, 1, 3);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(imgOK);
    buttons->addWidget(imgCanc);
    auto *top = new QVBoxLayout(this);
    top->addWidget(frame1);
    top->addLayout(buttons);
    top->setSizeConstraint(QLayout::SetFixedSize);

    // Load.
    for (int h = 0; h < 24; ++h)
        Combo1->addItem(twoDigits(h));
    for (int m = 0; m < 60; ++m)
        Combo2->addItem(twoDigits(m));
    Combo1->setEditText(QStringLiteral("00"));
    Combo2->setEditText(QStringLiteral("00"));
    updateLabel5();

    // Connected after the "00" texts are set, so loading does not run the checks.
    connect(Combo1, &QComboBox::editTextChanged, this, &frmAlSet::Combo1_Change);
    connect(Combo2, &QComboBox::editTextChanged, this, &frmAlSet::Combo2_Change);
    connect(imgMed, &QvCommand::Click, this, &frmAlSet::imgMed_Click);
    // Queued: OK and Cancel unload the dialog.
    connect(imgOK, &QvCommand::Click, this, &frmAlSet::imgOK_Click, Qt::QueuedConnection);
    connect(imgCanc, &QvCommand::Click, this, &frmAlSet::imgCanc_Click, Qt::QueuedConnection);
}

void frmAlSet::updateLabel5()
{
    // Shows the combo texts as typed: hour "7" and minute "30" give "7 : 30 : 00" and the title
    // "Alarm Time Set:  7 : 30 : 00".
    Label5->setText(Combo1->currentText() + QStringLiteral(" : ") + Combo2->currentText() + QStringLiteral(" : 00"));
    setWindowTitle(QStringLiteral("Alarm Time Set:  ") + Label5->text());
}

// Reads the text as a number, so a fraction such as "7.5" is within range here and updates the
// label, while AlarmTimeFrom at OK refuses it. Empty text returns without a message; out-of-range
// text gives a message and leaves the label showing the previous value.
void frmAlSet::checkBox(QComboBox *box, int max)
{
    const QString t = box->currentText();
    if (t.isEmpty())
        return;
    bool ok = false;
    const double v = t.trimmed().toDouble(&ok);
    if (!ok || v < 0 || v > max) {
        platform::Prompts::current().message(this, QString::fromLatin1(kInvalidTime), platform::Prompts::Critical);
        return;
    }
    updateLabel5();
}

void frmAlSet::Combo1_Change() { checkBox(Combo1, 23); }
void frmAlSet::Combo2_Change() { checkBox(Combo2, 59); }

void frmAlSet::imgMed_Click()
{
    WaitCursor wait;
    // Only what the chosen player plays: the program's own plays WAVE
    // sounds, the desktop's whatever media it knows.
    platform::Prompts::FileRequest req;
    // Filters use the "description|patterns" pairs that Prompts takes.
    req.filter = frmOptions::useMalvorinPlayer()
                     ? QStringLiteral("Wave Sounds (*.wav)|*.wav")
                     : QStringLiteral("Media Files (*.wav;*.mid;*.mp3;*.m3u)|*.wav;*.mid;*.mp3;*.m3u|All Files (*.*)|*.*");
    const auto answer = platform::Prompts::current().openFile(this, req);
    if (!answer.accepted)
        return;
    // On Cancel or a missing file m_sound keeps its earlier value, empty when nothing was chosen
    // yet.
    if (!FileExists(answer.fileName)) {
        platform::Prompts::current().message(this, QStringLiteral("File not found."), platform::Prompts::Critical);
        return;
    }
    m_sound = answer.fileName;
}

// " 7" and "5" give "07:05:00" and QTime(7, 5, 0); an empty part reads 0. On failure, such as hour
// "24", false is returned and the outputs are not written.
bool frmAlSet::AlarmTimeFrom(const QString &hour, const QString &minute, QString *timeText, QTime *time)
{
    int h = 0, m = 0;
    if (!timePart(hour, 23, &h) || !timePart(minute, 59, &m))
        return false;
    *timeText = twoDigits(h) + QLatin1Char(':') + twoDigits(m) + QStringLiteral(":00");
    *time = QTime(h, m, 0);
    return true;
}

QByteArray frmAlSet::MessageFileBytes(const QString &timeText, const QString &message)
{
    QString msg = message.isEmpty() ? QStringLiteral("Message not set") : message;
    // CRLF is folded to LF first so that the next step does not turn an existing CRLF into CR CR
    // LF: "a\r\nb\nc" becomes "a\r\nb\r\nc".
    msg.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    msg.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return platform::TextCodec::encode(QStringLiteral("Alarm time: ") + timeText + QStringLiteral("\r\n") + msg);
}

bool frmAlSet::imgOK_Click()
{
    WaitCursor wait;
    QString timeText;
    QTime time;
    if (!AlarmTimeFrom(Combo1->currentText(), Combo2->currentText(), &timeText, &time)) {
        platform::Prompts::current().message(this, QString::fromLatin1(kInvalidTime), platform::Prompts::Information);
        return false;
    }
    const QByteArray bytes = MessageFileBytes(timeText, NoteText::plainText(rt1));
    QString error;
    const QString path = platform::Paths::dataFile(QStringLiteral("Msg.txt"));
    // On failure nothing is armed and the form stays open for another try.
    if (!platform::saveFileAtomic(path, bytes, &error)) {
        platform::Prompts::current().message(
            this, QStringLiteral("The alarm message could not be saved to \"%1\", so the alarm is not set:\n%2")
                      .arg(QDir::toNativeSeparators(path), error),
            platform::Prompts::Information);
        return false;
    }
    platform::tellUnconfirmedSave(this, path, error);
    // Armed only after the message file is written, then the form unloads. The bool result is for
    // direct callers; through the queued connection it is dropped.
    AlarmState::arm(timeText, time, m_sound);
    Forms::unload<frmAlSet>();
    return true;
}

void frmAlSet::imgCanc_Click() { Forms::unload<frmAlSet>(); }
