#pragma once
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

// The program's windows exist once each, created on first use and reached by
// name from anywhere (Forms::get<frmnotes1>()). The class name is the
// window's name. Unloading runs the window's own unload step (a slot or
// Q_INVOKABLE named "Form_Unload", when it has one) and destroys it; asking
// whether a window is loaded, or unloading one that is not, never creates it.
class Forms {
public:
    template <class T> static T *get()
    {
        if (QObject *o = find(QLatin1String(T::staticMetaObject.className())))
            return static_cast<T *>(o);
        T *w = new T;
        add(w);
        return w;
    }
    // The window if it is loaded, else nullptr.
    template <class T> static T *loaded()
    {
        return static_cast<T *>(find(QLatin1String(T::staticMetaObject.className())));
    }
    static bool isLoaded(const QString &name) { return find(name) != nullptr; }
    // Windows of libraries the core does not link (the sections) are made
    // by name: each section registers its factory once at start.
    using Factory = std::function<QObject *()>;
    static void registerFactory(const QString &name, Factory factory);
    // The window by name, created (through its factory) on first use;
    // nullptr when no such window is known.
    static QObject *byName(const QString &name);
    // Shows the window by name, creating it on first use.
    static QWidget *show(const QString &name);
    static QObject *find(const QString &name);
    // Registers a window created elsewhere under its class name.
    static void add(QObject *window);
    static void unload(const QString &name);
    template <class T> static void unload() { unload(QLatin1String(T::staticMetaObject.className())); }
    // Names of the loaded windows, oldest first.
    static QStringList loadedNames();
    // Unloads everything (tests).
    static void unloadAll();
};
