#pragma once
#include "core/MouseLabel.h"
#include "core/WindowDrag.h"

#include <QCursor>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <functional>

class SectionTray;
class frmSysTray;

// Places and sizes in twips (15 to a pixel at 96 dots per inch).
inline QRect twips(int left, int top, int width, int height)
{
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

// What differs between the windows that share the frame.
struct FrameSpec {
    QString caption;          // "Malvorin", "Reminder", ...
    QString trayName;         // name in the tray tip and menu
    QString skin;             // resource path of the background picture
    QSize skinSize;           // its size in pixels (used when the picture is missing)
    QString sizeRefName;      // "Image5", "Image21", ...
    QString clockTimerName;   // "Timer23", "Timer2", ...
    int clockInterval = 1000; // ms
    QString dragLabelName;    // empty: no drag label (the hub)
    QRect dragLabel;          // pixels
    QRect imgMini, imgExit, imgHelp, lblVreme;
    QRect imgSet, imgStop, lblAlarm;
    QString helpTip = QStringLiteral("Help/Options");
    QString setTip = QStringLiteral(" Set alarm ");
    bool hub = false;         // white clock, "MS Sans Serif" alarm text, hand pointer
    QString iconStem;         // tray icons: tray/<stem>.png and tray/<stem>_alarm.png
};

// The frame shared by the hub and the four section windows: a borderless
// window exactly as large as its skin, title pictures with hover looks,
// alarm widgets, a clock with its own timer, dragging with the left button.
// The alarm, tray and close steps are virtual so each window can add its own
// steps around the frame's.
class SectionWindow : public QWidget {
    Q_OBJECT
public:
    explicit SectionWindow(const FrameSpec &layout, QWidget *parent = nullptr);
    ~SectionWindow() override;

    const FrameSpec &frameSpec() const { return m_layout; }

    // Title pictures and their hidden twins (a: hover look, b: normal look).
    MouseLabel *imgMini, *imgMinia, *imgMinib;
    MouseLabel *imgExit, *imgExita, *imgExitb;
    MouseLabel *imgHelp, *imgHelpa, *imgHelpb;
    // Alarm widgets.
    MouseLabel *imgSet, *imgStop, *lblAlarm;
    // The clock and its timer (running from load, also while hidden).
    MouseLabel *lblVreme;
    QTimer *clockTimer;
    // Transparent strip to drag a section window by; nullptr in the hub.
    MouseLabel *dragLabel = nullptr;
    // Hidden copy of the skin; the window's size is read from it.
    QLabel *sizeRef;
    // Tray pictures: 0 normal, 1 alarm armed (read when the tray first
    // needs it).
    QPixmap imgIcon[2];

    // The armed time is on show (follows the program's alarm state).
    bool bAlarmShown = false;
    // The window's road to the tray and back; its tray icon while there.
    SectionTray *trayRoad = nullptr;
    frmSysTray *m_frmSysTray = nullptr; // mirrors trayRoad->tray()

    // A picture button with its twins, in its hover group. The title
    // pictures are group 0; a window adds its toolbar pictures in groups of
    // its own. Moving over one button shows its hover look and restores the
    // others of its group; ResetHoverImages restores every group.
    void addHoverPicture(MouseLabel *button, MouseLabel *hover, MouseLabel *normal, int group);
    // Builds a button with hidden twins from the pictures <stem>_a.png and
    // <stem>_b.png of the resources, at the given place.
    MouseLabel *makePictureButton(const QString &name, const QString &stem, const QRect &geo, int group,
                                  const QString &tip = QString());
    // True when the button shows its hover look.
    bool showsHover(MouseLabel *button) const;
    // The mouse moved over a picture button: it takes its hover look, the
    // others of its group go back to normal.
    void hoverOver(MouseLabel *button);
    // Restores the normal look of every picture button showing its hover look.
    virtual void ResetHoverImages();
    // A control of the window whose mouse moves restore the hover looks
    // (frames, text boxes covering large parts of the window); for a
    // scrolling box its viewport counts.
    void addHoverResetSurface(QWidget *surface);

    // A label that switches to another section window. onPress: reacts to
    // the press of any button (the Reminder window); else to a click.
    MouseLabel *addSwitchLabel(const QString &name, const QString &caption, const QRect &geo,
                               const QString &target, bool onPress);
    // The own-section label: capitals, in its colour, does nothing.
    MouseLabel *addOwnLabel(const QString &caption, const QRect &geo);
    // Hides this window and shows the target (created on first use).
    virtual void switchTo(const QString &target);

    // Public frame operations. A press on the background or the drag label
    // (pos in the window's coordinates): the left button drags the window.
    void Form_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, const QPoint &pos);
    virtual void SetAlarm0();
    virtual void ClearAlarmDisplay();
    virtual void MinimizeToTray();
    virtual void UpdateTrayTip();
    // Shows the window again from the tray.
    virtual void RestoreFromTray();
    // The alarm display sync, on each activation among the program's own
    // windows (being shown, or the focus back from another of its windows).
    virtual void Form_Activate();
    // The alarm was armed, fired or stopped anywhere: the display follows.
    void followAlarmState();

    // Click handlers of the frame's pictures. A window's unsaved-changes
    // question before Close goes in through Closing::registerQuestion.
    virtual void imgMini_Click();
    virtual void imgExit_Click();
    virtual void imgSet_Click();
    virtual void imgStop_Click();
    // Sets the alarm label's text; a change runs lblAlarm_Change at once.
    void setAlarmCaption(const QString &text);
    // Runs on every change of the alarm label's text.
    virtual void lblAlarm_Change();
    // The window's unsaved-changes question, asked by its Close after the
    // alarm refusal and by every road that ends the program; false (Cancel)
    // keeps the program running. By default the question the window
    // registered with Closing::registerQuestion, if any.
    virtual bool confirmClose();

    // One clock tick: the clock shows the time in the chosen format.
    void clockTick();
    // The date tooltip of the clock.
    void updateDateTip();
    // Pops the help menu (left button only).
    void imgHelp_MouseDown(Qt::MouseButton button);
    // Text of the tray tip for the current alarm display.
    QString trayTip() const;

    // The platform's move, asked for on the first pointer move of a left
    // drag; tests replace it to see whether a drag starts. Returns false
    // when the platform refuses (always on X11), and the frame moves the
    // window by hand while the left button is held.
    static std::function<bool(QWidget *)> startSystemMove;

    // The picture from the resources, or a plain one of the given size when
    // the file is missing, so a window keeps its size without artwork.
    // The program's hand pointer (the system's when its picture is missing).
    static QCursor handCursor();

    static QPixmap resourcePicture(const QString &relative, const QSize &size, const QColor &fill);

    void setVisible(bool visible) override;

signals:
    void activated();

protected:
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void changeEvent(QEvent *e) override;
    // The window manager's close (Alt+F4, a task bar's Close) is this
    // window's own Close; the window itself never just disappears.
    void closeEvent(QCloseEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void rescaleOnce();
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    struct Hover {
        MouseLabel *button, *a, *b;
        int group;
    };
    void fitToSkin();
    void fitIntoArea();
    QSize shownSize() const;
    void wireDragSurface(MouseLabel *label);

    FrameSpec m_layout;
    QPixmap m_skin;
    QList<Hover> m_hover;
    QList<QPointer<QObject>> m_resetSurfaces;
    bool m_shownOnce = false;
    bool m_justShown = false;
    WindowDrag m_drag;
    bool m_closeQueued = false;
};

// The window that has the focus among the program's windows changed; the
// frame uses it to tell its own activations from ones coming from elsewhere.
bool ActivationFromOwnWindow();
