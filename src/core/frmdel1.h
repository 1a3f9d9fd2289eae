#pragma once
#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QWidget>
#include <functional>

// The hidden holder of every popup menu but the tray's. It is never shown;
// windows pop its menus at the pointer and its items act on the window they
// serve, reached by name. A section wires its own items when it is built
// (connect to the action's triggered and enable it); until then they stay
// disabled.
class frmdel1 : public QWidget {
    Q_OBJECT
public:
    frmdel1();

    enum Menu { Help, Brisi, Date, Stampa, Save };

    // help: Contents, Options, About
    QMenu *mnuhelp;
    QAction *mnuh1, *mnuh2, *mnuabout;
    // Brisi (Reminder): clear To-Do, priorities, reminders
    QMenu *mnibrisi;
    QAction *mnusamo, *mnusve, *mnuclpr1, *mnuclpr2, *mnuclr1, *mnuclr2;
    // Date (Notes): a heading, then date, time, both
    QMenu *mnudate;
    QAction *mnuinsert, *mnuid, *mnuit, *mnuidt;
    // Print (Address)
    QMenu *mnustampa;
    QAction *mnup1, *mnup2;
    // Save (Password)
    QMenu *mnusave;
    QAction *mninormal, *mnuencrypted;

    QMenu *menu(Menu m) const;
    // Pops the menu at the pointer; returns when it has closed. `from` is
    // the window that popped it.
    void popup(Menu m, QWidget *from);
    // The window that last popped a menu.
    QWidget *poppedFrom() const { return m_from; }

    // How a menu is popped; tests replace it to see which menu would show.
    static std::function<void(QMenu *, const QPoint &)> execMenu;

    // The help menu's actions.
    void mnuh1_Click();
    void mnuh2_Click();
    void mnuabout_Click();

private:
    QPointer<QWidget> m_from;
};
