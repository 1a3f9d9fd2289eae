/*
 * Keeps one object per class name in a process-wide list of name and QPointer pairs, in load
 * order. Pointers of destroyed windows turn null, and prune() drops them before each scan.
 * byName() falls back to registered factories. unload() calls the window's Form_Unload, removes
 * its entry, hides it and deletes it.
 */
#include "core/Forms.h"

#include <QHash>
#include <QMetaMethod>

namespace {
struct Entry {
    QString name;
    QPointer<QObject> object;
};
QList<Entry> &entries()
{
    static QList<Entry> list;
    return list;
}
void prune()
{
    auto &list = entries();
    list.erase(std::remove_if(list.begin(), list.end(), [](const Entry &e) { return e.object.isNull(); }),
               list.end());
}
} // namespace

namespace {
QHash<QString, Forms::Factory> &factories()
{
    static QHash<QString, Forms::Factory> map;
    return map;
}
} // namespace

void Forms::registerFactory(const QString &name, Factory factory) { factories().insert(name, std::move(factory)); }

QObject *Forms::byName(const QString &name)
{
    if (QObject *o = find(name))
        return o;
    const auto it = factories().constFind(name);
    if (it == factories().constEnd() || !*it)
        return nullptr;
    // The new object is listed under its own class name, not under name: if the two differ,
    // find(name) keeps failing and every call runs the factory again.
    QObject *o = (*it)();
    if (o)
        add(o);
    return o;
}

QWidget *Forms::show(const QString &name)
{
    auto *w = qobject_cast<QWidget *>(byName(name));
    if (w)
        w->show();
    return w;
}

QObject *Forms::find(const QString &name)
{
    prune();
    for (const Entry &e : entries())
        if (e.name == name)
            return e.object;
    return nullptr;
}

void Forms::add(QObject *window)
{
    const QString name = QLatin1String(window->metaObject()->className());
    prune();
    // A second object of a class already listed is neither listed nor deleted; the first one stays
    // the one found.
    for (const Entry &e : entries())
        if (e.name == name)
            return;
    entries().append({name, window});
}

void Forms::unload(const QString &name)
{
    QObject *o = find(name);
    if (!o)
        return;
    const QMetaObject *mo = o->metaObject();
    // Only a method taking no arguments matches this normalized signature.
    if (mo->indexOfMethod("Form_Unload()") >= 0)
        QMetaObject::invokeMethod(o, "Form_Unload", Qt::DirectConnection);
    prune();
    auto &list = entries();
    for (int i = 0; i < list.size(); ++i)
        if (list[i].object == o)
            list.removeAt(i--);
    if (auto *w = qobject_cast<QWidget *>(o))
        w->hide();
    delete o;
}

QStringList Forms::loadedNames()
{
    prune();
    QStringList out;
    for (const Entry &e : entries())
        out << e.name;
    return out;
}

void Forms::unloadAll()
{
    const QStringList names = loadedNames();
    for (int i = names.size() - 1; i >= 0; --i)
        unload(names.at(i));
}
