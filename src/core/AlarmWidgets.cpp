/*
 * Keeps one frame window's set picture, stop picture and alarm label in step with the shared alarm
 * state. Each instance listens to AlarmState::changed and, through sync, shows the armed time from
 * AppState while AlarmOn is set and empties the label otherwise. The label's text then decides
 * which of the two pictures shows. The stop picture and ClearAlarmDisplay disarm the alarm for the
 * whole program.
 */
#include "core/AlarmWidgets.h"
#include "core/AlarmState.h"
#include "core/AppState.h"
#include "core/Forms.h"
#include "core/frmAlSet.h"

#include <QEvent>
#include <QLabel>
#include <QWidget>

// Starts from the unarmed look before connecting, so a window created while no alarm is set needs
// no further step.
AlarmWidgets::AlarmWidgets(QWidget *owner, QWidget *imgSet, QWidget *imgStop, QLabel *lblAlarm)
    : QObject(owner), m_owner(owner), m_set(imgSet), m_stop(imgStop), m_label(lblAlarm)
{
    if (m_set)
        m_set->setVisible(true);
    if (m_stop)
        m_stop->setVisible(false);
    if (m_label)
        m_label->clear();
    connect(&AlarmState::instance(), &AlarmState::changed, this, &AlarmWidgets::sync);
    // A window opened while the alarm is armed shows it at once.
    if (AppState::AlarmOn)
        SetAlarm0();
}

void AlarmWidgets::SetAlarm0()
{
    if (!m_label)
        return;
    m_label->setText(AppState::AlarmTimeText);
    lblAlarm_Change();
    m_label->setVisible(true);
    if (m_set)
        m_set->setVisible(false);
    if (m_stop)
        m_stop->setVisible(true);
    bAlarmShown = true;
}

void AlarmWidgets::clear()
{
    if (m_set)
        m_set->setVisible(true);
    if (m_stop)
        m_stop->setVisible(false);
    if (m_label) {
        m_label->clear();
        lblAlarm_Change();
    }
    bAlarmShown = false;
}

void AlarmWidgets::imgStop_Click()
{
    clear();
    AlarmState::disarm();
}

void AlarmWidgets::ClearAlarmDisplay()
{
    imgStop_Click();
    if (UpdateTrayTip)
        UpdateTrayTip();
}

void AlarmWidgets::imgSet_Click()
{
    frmAlSet *d = Forms::get<frmAlSet>();
    d->show();
    d->raise();
    d->activateWindow();
}

void AlarmWidgets::Form_Activate() { sync(); }

void AlarmWidgets::lblAlarm_Change()
{
    // The label text decides here, not bAlarmShown: any non-empty text counts as armed.
    const bool armed = m_label && !m_label->text().isEmpty();
    if (m_set)
        m_set->setVisible(!armed);
    if (m_stop)
        m_stop->setVisible(armed);
}

bool AlarmWidgets::isShowingAlarm() const { return m_label && !m_label->text().isEmpty(); }

void AlarmWidgets::sync()
{
    if (AppState::AlarmOn) {
        // Refreshed every time: the alarm may have been re-armed elsewhere.
        SetAlarm0();
    } else {
        // Read before clear, so the tray tip is refreshed only when the display goes from armed to
        // empty, not on every disarm.
        const bool wasShown = isShowingAlarm();
        clear();
        if (wasShown && UpdateTrayTip)
            UpdateTrayTip();
    }
}
