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
    // A new mail in the desktop's mail client with this file attached.
    virtual bool mailAttachment(const QString &absolutePath) = 0;

    static Shell &current();
    static void install(Shell *shell); // no ownership; nullptr restores the desktop
};

class DesktopShell : public Shell {
public:
    bool open(const QString &target) override;
    void openChecked(const QString &target, std::function<void(bool ok)> done) override;
    bool start(const QString &program, const QStringList &args) override;
    bool mailAttachment(const QString &absolutePath) override;
};

// Records what would have been handed over.
class RecordingShell : public Shell {
public:
    struct Call { QString program; QStringList args; };
    QList<Call> calls;
    bool result = true;
    bool open(const QString &target) override;
    // Recorded like open(); a refused start (result false) tells `done` at
    // once, else it waits for handlerEnded().
    void openChecked(const QString &target, std::function<void(bool ok)> done) override;
    // The handlers started by openChecked end, well or not.
    void handlerEnded(bool ok);
    QList<std::function<void(bool)>> pending;
    bool start(const QString &program, const QStringList &args) override;
    bool mailAttachment(const QString &absolutePath) override;
};

} // namespace platform
