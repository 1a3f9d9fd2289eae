#pragma once
#include <QWidget>

// The program's own alarm player: a player's face on dark grey. It rings
// (the alarm's sound, over and over) while it is shown and falls silent when
// it is closed.
class frmAlarm : public QWidget {
    Q_OBJECT
public:
    frmAlarm();
    ~frmAlarm() override;

    // Shows the window and starts the alarm's sound.
    void ring();
    bool isRinging() const { return m_ringing; }
    Q_INVOKABLE void Form_Unload();

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void silence();
    bool m_ringing = false;
    bool m_placed = false;
};
