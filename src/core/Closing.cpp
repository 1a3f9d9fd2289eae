/*
 * Holds the unsaved-work questions that windows register and runs the two roads that can end the
 * program. Entries are keyed by window and by whether they are asked only at the end. Destroyed
 * windows are pruned on each use, and the list is ordered by the rank of the class name. askAll
 * asks every gathered window in rank order. FrameClose and TrayExit check the alarm and the
 * stickers first, and then end through EndProgram, which calls ShutDownAll only when no question
 * was cancelled.
 */
#include "core/Closing.h"
#include "core/AppState.h"
#include "core/Forms.h"
#include "core/SectionWindow.h"
#include "core/Settings.h"
#include "core/SharedRoutines.h"
#include "platform/Prompts.h"

#include <QList>
#include <QPointer>
#include <QWidget>

namespace {
// The window is held by a QPointer, so a destroyed window turns null and prune drops it; name is
// the class name taken at registration and only feeds rank.
struct Entry {
    QPointer<QObject> window;
    QString name;
    Closing::Question question;
    bool atEndOnly = false;
};
QList<Entry> &entries()
{
    static QList<Entry> list;
    return list;
}
void prune()
{
    auto &list = entries();
    list.erase(std::remove_if(list.begin(), list.end(), [](const Entry &e) { return e.window.isNull(); }),
               list.end());
}
// The order ShutDownAll unloads them in: Reminder, Notes, Address, Password.
int rank(const QString &name)
{
    static const QStringList order = {QStringLiteral("frmnotes1"), QStringLiteral("frmnotes2"),
                                      QStringLiteral("frmnotes3"), QStringLiteral("frmnotes4")};
    const int i = int(order.indexOf(name));
    return i < 0 ? int(order.size()) : i;
}

// True only when the stored Start parses as the number 1, so "1" and " 1.0 " count while an empty
// text, "2" or words do not.
bool startsInTray()
{
    const QVariant start = GetRegSetting(QStringLiteral("Malvorin"), QStringLiteral("Reg"), QStringLiteral("Start"),
                                         QStringLiteral("0"));
    bool ok = false;
    const double n = start.toString().trimmed().toDouble(&ok);
    return ok && n == 1.0;
}
} // namespace

namespace Closing {
// An earlier entry of the same window and kind is removed first, so registering again replaces it
// and leaves the other kind alone; a null window or an empty question only removes.
static void add(QObject *window, Question question, bool atEndOnly)
{
    auto &list = entries();
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const Entry &e) { return e.window == window && e.atEndOnly == atEndOnly; }),
               list.end());
    prune();
    if (!window || !question)
        return;
    list.append({window, QLatin1String(window->metaObject()->className()), std::move(question), atEndOnly});
    std::stable_sort(list.begin(), list.end(), [](const Entry &a, const Entry &b) { return rank(a.name) < rank(b.name); });
}

void registerQuestion(QObject *window, Question question) { add(window, std::move(question), false); }

void registerEndQuestion(QObject *window, Question question) { add(window, std::move(question), true); }

void unregisterQuestion(QObject *window)
{
    auto &list = entries();
    list.erase(std::remove_if(list.begin(), list.end(), [window](const Entry &e) { return e.window == window; }),
               list.end());
    prune();
}

static bool ask(QObject *window, bool atEndOnly)
{
    prune();
    // A question may register or drop others: take it out of the list first.
    Question question;
    // After add there is at most one entry per window and kind; with none, the copy stays empty
    // and the window counts as answering yes.
    for (const Entry &e : entries())
        if (e.window == window && e.atEndOnly == atEndOnly)
            question = e.question;
    return question ? question() : true;
}

bool askWindow(QObject *window) { return ask(window, false); }

// A frame window answers through its confirmClose(), which may add to (or
// stand for) the question it registered.
static bool askOne(QObject *window)
{
    if (auto *frame = qobject_cast<SectionWindow *>(window))
        return frame->confirmClose();
    return askWindow(window);
}

bool askAll(const QObject *alreadyAsked)
{
    prune();
    // The loaded section windows and the registered ones, each once,
    // Reminder first. A question may open and close windows: walk a copy.
    QList<QPointer<QObject>> windows;
    // Windows found by name come first, then registered ones not yet listed; the sort then puts
    // them all in rank order.
    for (const char *name : {"frmnotes1", "frmnotes2", "frmnotes3", "frmnotes4", "frmnotes"})
        if (QObject *w = Forms::find(QLatin1String(name)))
            windows << w;
    for (const Entry &e : entries())
        if (!windows.contains(e.window))
            windows << e.window;
    std::stable_sort(windows.begin(), windows.end(), [](const QPointer<QObject> &a, const QPointer<QObject> &b) {
        return rank(QLatin1String(a->metaObject()->className())) < rank(QLatin1String(b->metaObject()->className()));
    });
    for (const auto &w : windows) {
        if (w && w != alreadyAsked && !askOne(w))
            return false;
        // The end question is asked even for alreadyAsked, whose regular question was already put
        // by its own Close.
        if (w && !ask(w, true))
            return false;
    }
    return true;
}

bool askOwn(QObject *window) { return askOne(window); }
} // namespace Closing

bool EndProgram(const QObject *alreadyAsked)
{
    if (!Closing::askAll(alreadyAsked))
        return false;
    ShutDownAll();
    return true;
}

QString CloseAlarmMessage()
{
    return QStringLiteral("The alarm is set.\r\nMinimaze program to system tray, or\r\ndisable alarm before you quit.");
}

QString ExitAlarmMessage() { return QStringLiteral("The alarm is set.\r\nDisable alarm before you quit."); }

QString ExitStickersQuestion() { return QStringLiteral("This will close all created stickers. Continue?"); }

CloseOutcome FrameClose(QObject *window, const QString &alarmShown, const std::function<void()> &trayStep)
{
    auto &prompts = platform::Prompts::current();
    QWidget *parent = qobject_cast<QWidget *>(window);
    // The alarm is checked before any question, so a window showing an alarm never asks about
    // unsaved text.
    if (!alarmShown.isEmpty()) {
        prompts.message(parent, CloseAlarmMessage(), platform::Prompts::Information, platform::Prompts::OkOnly,
                        QStringLiteral("Malvorin"));
        return CloseOutcome::Refused;
    }
    // The Reminder and Notes windows ask about their unsaved text here.
    if (!Closing::askOwn(window))
        return CloseOutcome::Cancelled;
    if (AppState::OpenStickerCount > 0 || startsInTray()) {
        if (trayStep)
            trayStep();
        return CloseOutcome::ToTray;
    }
    // Passing the window as alreadyAsked keeps askAll from repeating the question the user has
    // just answered.
    return EndProgram(window) ? CloseOutcome::Ended : CloseOutcome::Cancelled;
}

CloseOutcome TrayExit()
{
    auto &prompts = platform::Prompts::current();
    if (AppState::AlarmOn) {
        prompts.message(nullptr, ExitAlarmMessage(), platform::Prompts::Information, platform::Prompts::OkOnly,
                        QStringLiteral("Malvorin"));
        return CloseOutcome::Refused;
    }
    // Only an explicit Yes closes the stickers; any other answer leaves everything running.
    if (AppState::OpenStickerCount > 0) {
        if (prompts.message(nullptr, ExitStickersQuestion(), platform::Prompts::Information,
                            platform::Prompts::YesNo, QStringLiteral("Exit Malvorin")) != platform::Prompts::Yes)
            return CloseOutcome::Cancelled;
    }
    return EndProgram() ? CloseOutcome::Ended : CloseOutcome::Cancelled;
}
