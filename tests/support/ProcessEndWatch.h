#pragma once
#include <QCoreApplication>
#include <QEvent>
#include <QProcess>

// Counts the program's own QProcess objects of one program (say
// "xdg-email") as their deletion comes: each is deleted later from its end
// handler, after everything it reports, so once counted nothing more can
// come from it. A test of "nothing was reported" waits for this.
class ProcessEndWatch : public QObject {
public:
    explicit ProcessEndWatch(const QString &program) : m_program(program)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~ProcessEndWatch() override { QCoreApplication::instance()->removeEventFilter(this); }
    int ended() const { return m_ended; }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::DeferredDelete)
            if (auto *p = qobject_cast<QProcess *>(o); p && p->program() == m_program)
                ++m_ended;
        return false;
    }

private:
    QString m_program;
    int m_ended = 0;
};
