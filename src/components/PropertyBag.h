#pragma once
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

// Named values of one control instance in a window's stored design. Keys
// keep the order they were first written in and are found without regard to
// letter case (designs store them in lower case).
class PropertyBag {
public:
    bool contains(const QString &key) const;
    QVariant read(const QString &key, const QVariant &defaultValue = QVariant()) const;
    void write(const QString &key, const QVariant &value);
    bool remove(const QString &key);
    QStringList keys() const;
    int size() const { return m_items.size(); }
    void clear() { m_items.clear(); }

    // Binary form for storing a design (QDataStream of key/value pairs).
    QByteArray toBytes() const;
    // False, and the bag left as it was, when the data is not a bag.
    bool fromBytes(const QByteArray &data);

private:
    int indexOf(const QString &key) const;
    QList<QPair<QString, QVariant>> m_items;
};
