#include "core/ReminderCheck.h"

#include "core/AppState.h"
#include "core/Check.h"
#include "core/Forms.h"
#include "core/GridFile.h"
#include "core/LocalTime.h"
#include "core/ReminderKey.h"
#include "core/ScreenPlace.h"
#include "core/frmStart.h"
#include "core/xn.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "platform/Sound.h"
#include "platform/TextFile.h"
#include "platform/WaveCheck.h"

#include <QStringList>
#include <algorithm>
#include <QTextCursor>
#include <QTextEdit>

namespace {
// A new note window (several can be open): "REMINDER:", the due time of a
// late one, an empty line, then the message in bold blue.
void showNoteWindow(const QString &message, const QString &due)
{
    auto *note = new xn;
    QTextEdit *box = note->Text1;
    box->setPlainText(QStringLiteral("REMINDER:\n") + (due.isEmpty() ? QString() : due + QLatin1Char('\n')));
    QTextCursor c(box->document());
    c.movePosition(QTextCursor::End);
    QTextCharFormat f;
    f.setFontWeight(QFont::Bold);
    f.setForeground(QColor(0x00, 0x00, 0xFF)); // &HFF0000
    c.insertText(QStringLiteral("\n") + message, f);
    ScreenPlace::showRaised(note);
}
} // namespace

std::function<void(const QString &, const QString &)> ReminderCheck::ShowReminderNote = showNoteWindow;
int ReminderCheck::soundTimeoutMs = 20000;

ReminderCheck &ReminderCheck::instance()
{
    static ReminderCheck *check = [] {
        auto *c = new ReminderCheck;
        c->m_watchdog.setSingleShot(true);
        connect(&c->m_watchdog, &QTimer::timeout, c, &ReminderCheck::soundDone);
        return c;
    }();
    return *check;
}

void ReminderCheck::install()
{
    ReminderCheckStep = [] { instance().tick(); };
    frmStart::loadStoredReminders = &ReminderCheck::LoadStoredReminders;
}

void ReminderCheck::LoadStoredReminders()
{
    frmStart *s = Forms::get<frmStart>();
    GridFile::ReadRemindGridFile(platform::Paths::dataFile(QStringLiteral("tmp2.brf")), &s->MS2);
    AppState::RemindPending = s->MS2.rows() > 1;
}

QString ReminderCheck::noteText(const QString &message, const QString &due)
{
    return QStringLiteral("REMINDER:\n") + (due.isEmpty() ? QString() : due + QLatin1Char('\n')) + QLatin1Char('\n')
           + message;
}

QString ReminderCheck::dueText(const QDate &date, const QTime &time)
{
    return ReminderKey::dateText(date) + QLatin1Char(' ') + time.toString(QStringLiteral("hh:mm"));
}

void ReminderCheck::watch(GridModel *grid)
{
    if (m_grid == grid)
        return;
    QObject::disconnect(m_gridConn);
    m_grid = grid;
    m_dirty = true;
    m_gridConn = connect(grid, &GridModel::changed, this, [this] { m_dirty = true; });
}

namespace {
// Local dates and times as seconds counted from the start of the Julian day
// count (see m_timed).
qint64 wallClock(const QDate &date, const QTime &time)
{
    return date.toJulianDay() * 86400 + time.msecsSinceStartOfDay() / 1000;
}
qint64 dayOf(qint64 wallClock) { return wallClock >= 0 ? wallClock / 86400 : -((-wallClock + 86399) / 86400); }
QDate dateOf(qint64 wallClock) { return QDate::fromJulianDay(dayOf(wallClock)); }
QTime timeOf(qint64 wallClock)
{
    return QTime::fromMSecsSinceStartOfDay(int(wallClock - dayOf(wallClock) * 86400) * 1000);
}
// The moment of a local time, asked of the zone as it is now.
QDateTime momentOf(qint64 wallClock) { return LocalTime::moment(dateOf(wallClock), timeOf(wallClock)); }

} // namespace

void ReminderCheck::rebuild(const GridModel &grid)
{
    m_dirty = false;
    m_timed.clear();
    m_timed.reserve(grid.rows() / 2 + 1);
    // Key rows only: a message that reads like a key is never taken for one.
    for (int r = 1; r < grid.rows(); r += 2) {
        const QString key = grid.text(r);
        QDate d;
        QTime t;
        // A time a clock change skips is kept too: it fires when the clock
        // goes on after the gap.
        if (ReminderKey::parseParts(key, &d, &t))
            m_timed.append({r, wallClock(d, t)});
        else if (!key.isEmpty() && !m_reported.contains(key)) {
            m_reported.insert(key);
            m_unreadable << key + QLatin1Char('\n') + grid.text(r + 1);
        }
    }
    // Earliest first; of equal times the one higher in the list. Local
    // times order as their wall-clock values do (a skipped time moves to the
    // gap's end, a doubled one to its first passing: the order stays).
    std::stable_sort(m_timed.begin(), m_timed.end(),
                     [](const QPair<int, qint64> &a, const QPair<int, qint64> &b) { return a.second < b.second; });
}

void ReminderCheck::reportUnreadable()
{
    m_reportQueued = false;
    const QStringList lines = m_unreadable;
    m_unreadable.clear();
    if (lines.isEmpty())
        return;
    const QString text =
        lines.size() == 1
            ? QStringLiteral("A stored reminder could not be read, so it cannot fire:\n\n%1\n\n"
                             "It stays in the Remind List.")
                  .arg(lines.first())
            : QStringLiteral("%1 stored reminders could not be read, so they cannot fire:\n\n%2\n\n"
                             "They stay in the Remind List.")
                  .arg(lines.size())
                  .arg(lines.join(QStringLiteral("\n\n")));
    platform::Prompts::current().message(nullptr, text, platform::Prompts::Exclamation);
}

void ReminderCheck::tick()
{
    if (m_busy)
        return;
    frmStart *s = Forms::loaded<frmStart>();
    if (!s)
        return;
    // Read after the hub's first paint, or here when this tick comes first.
    s->loadStoredRemindersOnce();
    GridModel *ms2 = &s->MS2;
    if (ms2->rows() <= 1) {
        AppState::RemindPending = false;
        return;
    }
    AppState::RemindPending = true;
    watch(ms2);
    if (m_dirty)
        rebuild(*ms2);
    // Told after this second's check has returned: a message waiting for
    // the user inside the check would hold back every alarm and reminder.
    if (!m_unreadable.isEmpty() && !m_reportQueued) {
        m_reportQueued = true;
        QTimer::singleShot(0, this, &ReminderCheck::reportUnreadable);
    }
    // The moment of a local time is taken now, in the zone of now.
    const QDateTime now = platform::Clock::current().now();
    if (m_timed.isEmpty() || momentOf(m_timed.first().second) > now)
        return;

    // Everything due by now goes together: after a long time off, one sound
    // and one round of notes rather than one a second.
    m_batch.clear();
    for (const auto &e : qAsConst(m_timed)) {
        const QDateTime at = momentOf(e.second);
        if (at > now)
            break;
        m_batch.append({ms2->text(e.first), ms2->text(e.first + 1), at, dateOf(e.second), timeOf(e.second)});
    }
    m_firedAt = now;
    m_busy = true;
    platform::Sound &sound = platform::Sound::current();
    m_soundConn = connect(&sound, &platform::Sound::finished, this, &ReminderCheck::soundDone);
    // The reminder sound is always the program's own, never the alarm's.
    const QString wav = platform::Paths::resource(QStringLiteral("Alarm.wav"));
    // Where the sound cannot report its end (no audio device), the note
    // still comes soon after the sound would have ended.
    const platform::WaveSound shape = platform::checkWaveFile(wav);
    m_watchdog.start(int(shape.playable() ? qMin<qint64>(shape.durationMs() + 1500, soundTimeoutMs) : soundTimeoutMs));
    sound.play(wav);
}

bool ReminderCheck::removeEntry(GridModel *grid, const QString &key, const QString &message)
{
    int found = -1;
    for (int r = 1; r < grid->rows(); r += 2)
        if (grid->text(r) == key && grid->text(r + 1) == message) {
            found = r;
            break;
        }
    if (found < 0)
        for (int r = 1; r < grid->rows(); r += 2)
            if (grid->text(r) == key) {
                found = r;
                break;
            }
    if (found < 0)
        return false;
    if (found + 1 < grid->rows())
        grid->removeRow(found + 1);
    grid->removeRow(found);
    return true;
}

void ReminderCheck::showNotes()
{
    if (!ShowReminderNote)
        return;
    if (m_batch.size() <= kSeparateNotes) {
        for (const Due &d : qAsConst(m_batch))
            ShowReminderNote(d.message, d.late(m_firedAt) ? dueText(d.date, d.time) : QString());
        return;
    }
    QStringList items;
    for (const Due &d : qAsConst(m_batch))
        items << dueText(d.date, d.time) + QLatin1Char('\n') + d.message;
    ShowReminderNote(QStringLiteral("%1 reminders are due:\n\n").arg(m_batch.size())
                         + items.join(QStringLiteral("\n\n")),
                     QString());
}

void ReminderCheck::soundDone()
{
    if (!m_busy)
        return;
    QObject::disconnect(m_soundConn);
    m_watchdog.stop();
    const QVector<Due> batch = m_batch;

    showNotes();

    // Off the hidden copy first, so none can fire again whatever follows.
    frmStart *s = Forms::get<frmStart>();
    QStringList keys, messages;
    for (const Due &d : batch) {
        removeEntry(&s->MS2, d.key, d.message);
        keys << d.key;
        messages << d.message;
    }
    // The Remind List of the Reminder window (created unseen when needed)
    // takes them off too and stores the list once; without that window,
    // the hidden copy is what gets stored.
    QObject *w = Forms::byName(QStringLiteral("frmnotes1"));
    bool stored = false;
    if (w)
        QMetaObject::invokeMethod(w, "RemoveFiredReminders", Qt::DirectConnection, Q_RETURN_ARG(bool, stored),
                                  Q_ARG(QStringList, keys), Q_ARG(QStringList, messages));
    if (!w) {
        QString error;
        const QString path = platform::Paths::dataFile(QStringLiteral("tmp2.brf"));
        if (!GridFile::WriteGridFile(path, s->MS2, &error))
            platform::Prompts::current().message(
                nullptr,
                QStringLiteral("The reminders could not be saved to \"tmp2.brf\":\n%1").arg(error),
                platform::Prompts::Critical);
        else
            platform::tellUnconfirmedSave(nullptr, path, error);
    }
    s = Forms::get<frmStart>();
    AppState::RemindPending = s->MS2.rows() > 1;
    m_busy = false;
    m_batch.clear();
    for (const Due &d : batch)
        emit fired(d.key, d.message);
}

void ReminderCheck::reset()
{
    QObject::disconnect(m_soundConn);
    m_watchdog.stop();
    m_busy = false;
    m_batch.clear();
    m_dirty = true;
    m_timed.clear();
    m_reported.clear();
    m_unreadable.clear();
    QObject::disconnect(m_gridConn);
    m_grid = nullptr;
}
