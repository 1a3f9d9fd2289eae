#pragma once
#include "core/SectionWindow.h"

class ReminderContent;

// The Reminder window: the section frame with the Reminder planner inside.
// Other windows reach its lists and saves by name ("frmnotes1").
class frmnotes1 : public SectionWindow {
    Q_OBJECT
public:
    frmnotes1();
    ~frmnotes1() override;

    ReminderContent *content;

    // Public operations called by name.
    Q_INVOKABLE bool sv1();
    Q_INVOKABLE bool sv3();
    Q_INVOKABLE bool RemoveFiredReminders(const QStringList &keys, const QStringList &messages);
    Q_INVOKABLE void Sacremi();
    Q_INVOKABLE void Form_Unload();
    Q_INVOKABLE void todo1();
    Q_INVOKABLE void todo2();
    Q_INVOKABLE void todo3();
    Q_INVOKABLE void todo4();
    Q_INVOKABLE void todo5();

    void Form_Activate() override;
    void ResetHoverImages() override;
    // Asks about an unsaved message, then stores the body font.
};
