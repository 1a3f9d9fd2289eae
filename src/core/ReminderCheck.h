#pragma once
#include "core/GridModel.h"

#include <QDateTime>
#include <QHash>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>

// The reminder step of the one-second check. It looks at the hidden copy of
// the Remind List (frmStart::MS2) and fires the entry whose minute has come:
// the first tick at or after it, so a missed second, a suspended machine or
// a time that passed while the program was closed does not lose a reminder.
// The sound plays through platform::Sound; the note shows when it has ended,
// and until then no other reminder starts. A fired entry leaves the hidden
// copy, the Remind List and "tmp2.brf".
class ReminderCheck : public QObject {
    Q_OBJECT
public:
    static ReminderCheck &instance();

    // Puts the step into the check and the loading of "tmp2.brf" into the
    // start window's start-up.
    static void install();
    // Start-up: the stored reminders into the hidden copy, so reminders of
    // an earlier run fire too.
    static void LoadStoredReminders();

    // One run of the step (the check calls this every second).
    void tick();
    // A reminder's sound is playing and its note is not shown yet.
    bool busy() const { return m_busy; }

    // The note of a fired reminder, shown after the sound: a new note
    // window with "REMINDER:", an empty line and the message. Tests put
    // their own here.
    static std::function<void(const QString &message)> ShowReminderNote;
    // The text the note holds for a message.
    static QString noteText(const QString &message);

    // Longest wait for the sound's end before the note shows anyway.
    static int soundTimeoutMs;

    // Removes one entry (its key row and the text row after it) from a list,
    // matching key rows only; false when no key row holds the key.
    static bool removeEntry(GridModel *grid, const QString &key, const QString &message);

    // Forgets a reminder in flight (tests).
    void reset();

signals:
    // After the note showed and the entry left the lists.
    void fired(const QString &key, const QString &message);

private:
    ReminderCheck() = default;
    void watch(GridModel *grid);
    void rebuild(const GridModel &grid);
    void soundDone();

    QPointer<GridModel> m_grid;
    QMetaObject::Connection m_gridConn;
    QMetaObject::Connection m_soundConn;
    bool m_dirty = true;
    // Earliest entry of the hidden copy (row of its key; -1: none).
    int m_dueRow = -1;
    QDateTime m_dueAt;
    // Keys read at the last rebuild (invalid: not a key), so a change of the
    // list reads only the keys it adds.
    QHash<QString, QDateTime> m_parsed;

    bool m_busy = false;
    QString m_key;
    QString m_message;
    QTimer m_watchdog;
};
