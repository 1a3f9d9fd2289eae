/*
 * Builds the options dialog from grouped buttons and a list of clock samples, sets each control
 * from the stored settings, and on OK writes the start-with-login entry and every option back
 * before unloading. Values go in through regText and toBool and come out through regSave and
 * boolText, so what is saved reads back the same way. SelIdx follows the list between the load and
 * OK, and only OK copies it into TimeFormatIndex. Cancel and closing the frame store nothing. The
 * static readers go through Forms::get, so they read the buttons of the dialog instance rather
 * than the stored text.
 */
#include "core/DialogButtons.h"
#include "components/TypedComboBox.h"
#include "core/frmOptions.h"
#include "core/ClockFormat.h"
#include "core/Forms.h"
#include "core/Settings.h"
#include "components/QvCommand.h"
#include "platform/Clock.h"
#include "platform/Autostart.h"
#include "platform/Prompts.h"
#include "platform/TextFile.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// With shortTime the seconds are zeroed before formatting, so the time carries hour and minute
// only.
struct ListFormat {
    bool shortTime;
    const char *pattern;
};
// Row i of the list is built from kList[i], so the stored format index is also an index into this
// table; ListSample's 0..12 check depends on there being 13 entries.
const ListFormat kList[13] = {
    {false, "hh : mm : ss"},  {false, "h : m : s"},    {false, "hh:mm:ss AMPM"}, {false, "hh:mm AMPM"},
    {false, "hh:mm AMPM"},    {true, "hh : mm"},       {true, "hh : mm : ss"},   {true, "h : m"},
    {false, "h / m / s"},     {false, "hh/mm/ss AMPM"}, {false, "hh / mm AMPM"},  {true, "hh / mm"},
    {true, "hh / mm / ss"},
};

// "True"/"False" in any case, or a number (non-zero is true); anything else
// is no value at all.
bool toBool(const QString &text, bool *value)
{
    // Trimmed first, so " TRUE " counts as true.
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) {
        *value = true;
        return true;
    }
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
        *value = false;
        return true;
    }
    // Any number is read: "2" and "-1" give true, "0" and "0.0" give false; "yes" or empty text
    // returns false and leaves *value untouched.
    bool ok = false;
    const double n = t.toDouble(&ok);
    if (ok)
        *value = n != 0;
    return ok;
}

// Stored text that toBool cannot read leaves the button's checked state as it was.
void setFromStored(QAbstractButton *button, const QString &section, const QString &name, const QString &def)
{
    bool on = false;
    if (toBool(regText(section, name, def), &on))
        button->setChecked(on);
}

// Written as "True"/"False", which toBool reads back in any case.
QString boolText(bool on) { return on ? QStringLiteral("True") : QStringLiteral("False"); }
} // namespace

frmOptions::frmOptions()
{
    setWindowTitle(QStringLiteral("Malvorin Options"));
    // A fixed dialog: title, system menu and close, nothing to maximise.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Closed from its frame or with Esc it unloads, like Cancel.
    setAttribute(Qt::WA_DeleteOnClose);

    auto *frame3 = new QGroupBox(QStringLiteral("Set Media Player"), this);
    // Both buttons have the same parent, and that shared parent is what auto-exclusivity uses to
    // group them; the two sort buttons likewise share frame4.
    Option1[0] = new QRadioButton(QStringLiteral("Use &Malvorin Player"), frame3);
    Option1[1] = new QRadioButton(QStringLiteral("Use &Default Player"), frame3);
    auto *l3 = new QVBoxLayout(frame3);
    l3->addWidget(Option1[0]);
    l3->addWidget(Option1[1]);

    auto *frame2 = new QGroupBox(QStringLiteral("Start Up"), this);
    Check1 = new QCheckBox(QStringLiteral("&Load with Windows and stay Minimized"), frame2);
    (new QVBoxLayout(frame2))->addWidget(Check1);

    auto *frame4 = new QGroupBox(QStringLiteral("Address Book"), this);
    optSort[0] = new QRadioButton(QStringLiteral("by &First"), frame4);
    optSort[1] = new QRadioButton(QStringLiteral("by &Second"), frame4);
    auto *l4 = new QHBoxLayout(frame4);
    l4->addWidget(new QLabel(QStringLiteral("Sort Items:"), frame4));
    l4->addWidget(optSort[0]);
    l4->addWidget(optSort[1]);

    auto *frame6 = new QGroupBox(QStringLiteral("Display Time Format"), this);
    lstvreme = new QComboBox(frame6);
    makeTypedComboBox(lstvreme);
    (new QVBoxLayout(frame6))->addWidget(lstvreme);

    MakeOkCancel(this, imgOK, imgCanc);
    AcceptOnEnter(this, imgOK);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(imgOK);
    buttons->addWidget(imgCanc);

    auto *top = new QVBoxLayout(this);
    top->addWidget(frame3);
    top->addWidget(frame2);
    top->addWidget(frame4);
    top->addWidget(frame6);
    top->addLayout(buttons);
    // The dialog is held at its layout's size, which fits the fixed-size window flags.
    top->setSizeConstraint(QLayout::SetFixedSize);

    // Each pair is one group: setting one on sets the other off.
    for (QRadioButton *b : Option1)
        b->setAutoExclusive(true);
    for (QRadioButton *b : optSort)
        b->setAutoExclusive(true);

    // Load.
    FillTimeFormats();
    const QString media = QStringLiteral("Media"), reg = QStringLiteral("Reg");
    // Within an auto-exclusive pair the later setChecked(true) wins: with the defaults
    // "False"/"True" the Default Player ends up checked, and if both are stored "True", Player2
    // still wins.
    setFromStored(Option1[0], media, QStringLiteral("Player1"), QStringLiteral("False"));
    setFromStored(Option1[1], media, QStringLiteral("Player2"), QStringLiteral("True"));
    {
        bool ok = false;
        // Only "0" or "1" after trimming change the box; "2" or "abc" leave it unchecked.
        const int start = regText(reg, QStringLiteral("Start"), QStringLiteral("0")).trimmed().toInt(&ok);
        if (ok && (start == 0 || start == 1))
            Check1->setChecked(start == 1);
    }
    setFromStored(optSort[0], reg, QStringLiteral("1st"), QStringLiteral("True"));
    setFromStored(optSort[1], reg, QStringLiteral("2nd"), QStringLiteral("False"));
    LoadTimeFormatIndex();
    lstvreme->setCurrentIndex(TimeFormatIndex);
    lstvreme->setEditText(lstvreme->itemText(TimeFormatIndex));
    // SelIdx starts at the loaded index, so OK without a choice in the list stores the index back
    // unchanged.
    SelIdx = TimeFormatIndex;

    // activated fires only on a user choice, not on the setCurrentIndex above, so loading does not
    // run lstvreme_Click.
    connect(lstvreme, qOverload<int>(&QComboBox::activated), this, &frmOptions::lstvreme_Click);
    // Queued: the handlers unload the dialog, which must not happen inside
    // the button's own click.
    connect(imgOK, &QvCommand::Click, this, &frmOptions::imgOK_Click, Qt::QueuedConnection);
    connect(imgCanc, &QvCommand::Click, this, &frmOptions::imgCanc_Click, Qt::QueuedConnection);
}

QString frmOptions::ListSample(int index, const QTime &time)
{
    // Out of range or an invalid time gives empty text; for example, index 5 at 14:03:27 formats
    // 14:03:00 with "hh : mm".
    if (index < 0 || index > 12 || !time.isValid())
        return QString();
    const ListFormat &f = kList[index];
    const QTime source = f.shortTime ? QTime(time.hour(), time.minute(), 0) : time;
    return FormatTimePattern(QString::fromLatin1(f.pattern), source);
}

void frmOptions::FillTimeFormats()
{
    // The samples show the clock at the moment of filling; nothing here refills them while the
    // dialog is open.
    const QTime now = platform::Clock::current().now().time();
    lstvreme->clear();
    for (int i = 0; i < 13; ++i)
        lstvreme->addItem(ListSample(i, now));
}

void frmOptions::lstvreme_Click(int index)
{
    if (index < 0 || index >= lstvreme->count())
        return;
    SelIdx = index;
    lstvreme->setEditText(lstvreme->itemText(index));
}

// A failure to set or delete the login entry only shows a message: the options are still stored
// and the dialog still unloads.
void frmOptions::imgOK_Click()
{
    QString error;
    if (Check1->isChecked()) {
        if (!SetRunEntry(QCoreApplication::applicationFilePath(), &error))
            platform::Prompts::current().message(
                this, QStringLiteral("Malvorin cannot be set to start with login:\n") + error,
                platform::Prompts::Exclamation);
        else
            platform::tellUnconfirmedSave(this, platform::Autostart::entryPath(), error);
    } else if (!DeleteRunEntry(&error)) {
        platform::Prompts::current().message(
            this, QStringLiteral("Malvorin cannot be kept from starting with login:\n") + error,
            platform::Prompts::Exclamation);
    }
    TimeFormatIndex = SelIdx;
    const QString media = QStringLiteral("Media"), reg = QStringLiteral("Reg");
    regSave(media, QStringLiteral("Player1"), boolText(Option1[0]->isChecked()));
    regSave(media, QStringLiteral("Player2"), boolText(Option1[1]->isChecked()));
    // Stored as "1" or "0", the only values the load accepts for Start.
    regSave(reg, QStringLiteral("Start"), Check1->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    regSave(reg, QStringLiteral("1st"), boolText(optSort[0]->isChecked()));
    regSave(reg, QStringLiteral("2nd"), boolText(optSort[1]->isChecked()));
    regSave(reg, QStringLiteral("Vreme"), QString::number(TimeFormatIndex));
    Forms::unload<frmOptions>();
}

void frmOptions::imgCanc_Click() { Forms::unload<frmOptions>(); }

bool frmOptions::useMalvorinPlayer() { return Forms::get<frmOptions>()->Option1[0]->isChecked(); }

bool frmOptions::sortByFirst() { return Forms::get<frmOptions>()->optSort[0]->isChecked(); }
