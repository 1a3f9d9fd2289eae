#pragma once
#include <QString>
#include <QStringList>
#include <functional>

namespace platform {

// Hands files and addresses to the desktop. Arguments always travel as
// separate argv entries, never through a shell, so a path or address cannot
// turn into a command.
class Shell {
public:
    virtual ~Shell() = default;
    // A file, a web address or a "mailto:" link, with the desktop's handler.
    virtual bool open(const QString &target) = 0;
    // The same, and `done` learns whether the handler did its work: false
    // when it could not be started or ended with a failure (possibly much
    // later, from the event loop). By default only the start is known.
    virtual void openChecked(const QString &target, std::function<void(bool ok)> done);
    // A program by its path, with its arguments.
    virtual bool start(const QString &program, const QStringList &args = {}) = 0;
    // Hears why the mail client failed, in its own words where it gave any.
    using Failed = std::function<void(const QString &description)>;
    // A new mail in the desktop's mail client with this file attached. False
    // when the client cannot be started at all; `failed`, when given, hears
    // later of a client that ended with a failure (no mail program set up).
    virtual bool mailAttachment(const QString &absolutePath, const Failed &failed = {}) = 0;

    static Shell &current();
    static void install(Shell *shell); // no ownership; nullptr restores the desktop
};

class DesktopShell : public Shell {
public:
    bool open(const QString &target) override;
    void openChecked(const QString &target, std::function<void(bool ok)> done) override;
    bool start(const QString &program, const QStringList &args) override;
    bool mailAttachment(const QString &absolutePath, const Failed &failed = {}) override;

    // What the desktop's mail hand-off ("xdg-email") means by its exit status.
    static QString mailFailure(int exitCode);
};

// Records what would have been handed over.
class RecordingShell : public Shell {
public:
    struct Call { QString program; QStringList args; };
    QList<Call> calls;
    bool result = true;
    // When set, the mail client "fails" with this description.
    QString mailFailure;
    bool open(const QString &target) override;
    // Recorded like open(); a refused start (result false) tells `done` at
    // once, else it waits for handlerEnded().
    void openChecked(const QString &target, std::function<void(bool ok)> done) override;
    // The handlers started by openChecked end, well or not.
    void handlerEnded(bool ok);
    QList<std::function<void(bool)>> pending;
    bool start(const QString &program, const QStringList &args) override;
    bool mailAttachment(const QString &absolutePath, const Failed &failed = {}) override;
};

} // namespace platform
