/*
 * Implements the bag as a list of key/value pairs, searched in order, with a versioned QDataStream
 * form for storing designs.
 */
#include "components/PropertyBag.h"

#include <QDataStream>
#include <QIODevice>

namespace {
const quint32 kMagic = 0x51764250; // "QvBP"
const quint16 kVersion = 1;
} // namespace

// Linear search, ignoring letter case, so "caption" finds a key written as "Caption"; -1 when
// absent.
int PropertyBag::indexOf(const QString &key) const
{
    for (int i = 0; i < m_items.size(); ++i)
        if (m_items[i].first.compare(key, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool PropertyBag::contains(const QString &key) const { return indexOf(key) >= 0; }

QVariant PropertyBag::read(const QString &key, const QVariant &defaultValue) const
{
    const int i = indexOf(key);
    return i < 0 ? defaultValue : m_items[i].second;
}

// An existing key keeps its position and only its value changes, so keys() keeps the order of
// first writes.
void PropertyBag::write(const QString &key, const QVariant &value)
{
    const int i = indexOf(key);
    if (i < 0)
        m_items.append({key, value});
    else
        m_items[i].second = value;
}

bool PropertyBag::remove(const QString &key)
{
    const int i = indexOf(key);
    if (i < 0)
        return false;
    m_items.removeAt(i);
    return true;
}

QStringList PropertyBag::keys() const
{
    QStringList out;
    for (const auto &item : m_items)
        out << item.first;
    return out;
}

// Layout: magic, version, pair count, then each key and QVariant value, with the stream version
// pinned so writer and reader agree.
QByteArray PropertyBag::toBytes() const
{
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << kMagic << kVersion << qint32(m_items.size());
    for (const auto &item : m_items)
        out << item.first << item.second;
    return data;
}

// Pairs are read into a local list and assigned only after all of them decode, so a wrong header,
// a negative count or truncated data leaves m_items untouched.
bool PropertyBag::fromBytes(const QByteArray &data)
{
    QDataStream in(data);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0;
    quint16 version = 0;
    qint32 count = 0;
    in >> magic >> version >> count;
    if (in.status() != QDataStream::Ok || magic != kMagic || version != kVersion || count < 0)
        return false;
    QList<QPair<QString, QVariant>> items;
    for (qint32 i = 0; i < count; ++i) {
        QString key;
        QVariant value;
        in >> key >> value;
        if (in.status() != QDataStream::Ok)
            return false;
        items.append({key, value});
    }
    m_items = items;
    return true;
}
