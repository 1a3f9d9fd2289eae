#pragma once
#include <QWidget>

// The program's own alarm player: a player's face on dark grey. It rings
// (the alarm's sound, over and over) while it is shown and falls silent when
// it is closed. A chosen sound that is missing or cannot be played gives
// way to "Alarm.wav", and the face says why.
class frmAlarm : public QWidget {
    Q_OBJECT
public:
    frmAlarm();
    ~frmAlarm() override;

    // Shows the window and starts the alarm's sound.
    void ring();
    bool isRinging() const { return m_ringing; }
    // What became of the chosen sound (empty while it plays as chosen).
    QString notice() const { return m_notice; }
    Q_INVOKABLE void Form_Unload();

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void silence();
    void fallBack(const QString &fault);
    void listenForFailure();
    void showNotice(const QString &text);
    bool m_ringing = false;
    QString m_trying; // the chosen sound while it is being tried
    QString m_notice;
    QMetaObject::Connection m_failedConn;
    bool m_placed = false;
};
