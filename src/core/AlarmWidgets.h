#pragma once
#include <QObject>
#include <QPointer>
#include <functional>

class QLabel;
class QWidget;

// The alarm widgets of a frame window (the hub and the section windows):
// the set picture, the stop picture and the armed-time label. The display
// follows the alarm state: it shows the armed time while the alarm is armed
// and clears itself as soon as the alarm fires or is stopped anywhere, so a
// window never shows (or refuses to close for) an alarm that is gone.
class AlarmWidgets : public QObject {
    Q_OBJECT
public:
    // The widgets belong to the window; `owner` is the window itself.
    AlarmWidgets(QWidget *owner, QWidget *imgSet, QWidget *imgStop, QLabel *lblAlarm);

    // Shows the armed alarm's time.
    void SetAlarm0();
    // Clears the display and disarms the alarm; refreshes the tray tip.
    void ClearAlarmDisplay();
    // Opens the alarm dialog (modeless; brought forward when open).
    void imgSet_Click();
    // Clears the display and disarms the alarm for the whole program.
    void imgStop_Click();
    // Brings the display in line with the alarm state (window activated).
    void Form_Activate();
    // The label changed: exactly one of the two pictures shows.
    void lblAlarm_Change();

    // True while the window shows an armed alarm (Close refuses then).
    bool isShowingAlarm() const;
    bool bAlarmShown = false;

    // The window's tray tip refresh (does nothing while it is on screen).
    std::function<void()> UpdateTrayTip;

private:
    void sync();
    void clear();
    QPointer<QWidget> m_owner;
    QPointer<QWidget> m_set;
    QPointer<QWidget> m_stop;
    QPointer<QLabel> m_label;
};
