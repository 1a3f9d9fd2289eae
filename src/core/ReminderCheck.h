#pragma once
#include "core/GridModel.h"

#include <QDateTime>
#include <QHash>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVector>
#include <functional>
#include <limits>

// The reminder step of the one-second check. It looks at the hidden copy of
// the Remind List (frmStart::MS2) and fires the entries whose minute has
// come: the first tick at or after it, so a missed second, a suspended
// machine or a time that passed while the program was closed does not lose
// a reminder. A time a clock change skips falls due when the clock goes on
// after the gap. Everything due at that tick fires together, with one sound
// through platform::Sound; the notes show when it has ended, and until then
// no other reminder starts. Fired entries leave the hidden copy, the Remind
// List and "tmp2.brf" (written once). A key no language reads is reported
// once and left in the list.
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

    // The note of fired reminders, shown after the sound: a new note window
    // with "REMINDER:", the due date and time when it fires late (else
    // nothing), an empty line and the message. Tests put their own here.
    static std::function<void(const QString &message, const QString &due)> ShowReminderNote;
    // The text the note holds.
    static QString noteText(const QString &message, const QString &due = QString());
    // "Monday, March 02, 2026 09:30": a due time as a note shows it.
    static QString dueText(const QDate &date, const QTime &time);

    // Fired more than this late, a note tells its due time.
    static constexpr int kLateSecs = 60;
    // More reminders due at once than this share one note that lists them.
    static constexpr int kSeparateNotes = 3;

    // Longest wait for the sound's end before the note shows anyway.
    static int soundTimeoutMs;

    // Removes one entry (its key row and the text row after it) from a list,
    // matching key rows only; false when no key row holds the key.
    static bool removeEntry(GridModel *grid, const QString &key, const QString &message);

    // Forgets reminders in flight and keys reported (tests).
    void reset();

signals:
    // For each reminder, after the notes showed and the entries left the
    // lists.
    void fired(const QString &key, const QString &message);

private:
    struct Due {
        QString key;
        QString message;
        QDateTime at;   // the moment it fell due
        QDate date;     // the local date and time its key names
        QTime time;
        // Late, or due at a time the clock skipped: the note tells the time
        // the key names.
        bool late(const QDateTime &firedAt) const
        {
            return at.secsTo(firedAt) > kLateSecs || at.date() != date || at.time() != time;
        }
    };

    ReminderCheck() = default;
    void watch(GridModel *grid);
    // The earliest `keep` entries of the list into m_timed.
    void rebuild(const GridModel &grid, int keep);
    void reportUnreadable();
    void soundDone();
    void showNotes();

    QPointer<GridModel> m_grid;
    QMetaObject::Connection m_gridConn;
    QMetaObject::Connection m_soundConn;
    bool m_dirty = true;
    // The entries of the hidden copy with a readable key, earliest first
    // (row of the key, its local date and time as seconds counted from the
    // start of the Julian day count: it orders as the times do, and making
    // it asks nothing of the zone, unlike a local QDateTime).
    // Only the earliest kHeld are held; m_more when the list has others.
    QVector<QPair<int, qint64>> m_timed;
    bool m_more = false;
    static constexpr int kHeld = 1024;
    // Unreadable keys already told about in this run.
    QSet<QString> m_reported;
    // Those found at the last rebuild and not told yet: key and message.
    QStringList m_unreadable;
    bool m_reportQueued = false;

    bool m_busy = false;
    QVector<Due> m_batch;
    QDateTime m_firedAt;
    QTimer m_watchdog;
};
