#pragma once
#include "core/NoteText.h"

#include <QDialog>
#include <QTime>

class QComboBox;
class QLabel;
class QPushButton;

// The alarm dialog: hour, minute, message and sound of the one alarm. OK
// checks the time first and changes nothing when it is refused; the message
// file "Msg.txt" is replaced whole or not at all; Cancel changes nothing.
class frmAlSet : public QDialog {
    Q_OBJECT
public:
    frmAlSet(); // Load

    QComboBox *Combo1;   // hour "00".."23"
    QComboBox *Combo2;   // minute "00".."59"
    QLabel *Label5;      // "hh : mm : 00" being set
    NoteTextBox *rt1;    // the alarm message
    QPushButton *imgMed; // choose the sound
    QPushButton *imgOK;
    QPushButton *imgCanc;

    // The sound chosen in this dialog; it becomes the alarm's on OK.
    QString chosenSound() const { return m_sound; }

    void Combo1_Change();
    void Combo2_Change();
    void imgMed_Click();
    // Arms the alarm and unloads the dialog; false (dialog stays, nothing
    // changed) when the time is refused or the message cannot be saved.
    Q_INVOKABLE bool imgOK_Click();
    Q_INVOKABLE void imgCanc_Click();

    // "7" and "5" -> "07:05:00"; false for anything that is no time of day
    // (empty counts as 0).
    static bool AlarmTimeFrom(const QString &hour, const QString &minute, QString *timeText, QTime *time);
    // The bytes of "Msg.txt" for this time and message.
    static QByteArray MessageFileBytes(const QString &timeText, const QString &message);

private:
    void updateLabel5();
    void checkBox(QComboBox *box, int max);
    QString m_sound;
};
