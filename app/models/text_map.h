#pragma once

#include <QList>
#include <QString>

#include <utility>

namespace vouchly::models {

// A map of texts that keeps its keys in insertion order, so that a map read from the
// service is written back in the order it came and one built in code ("key" then "iv")
// is written in the order it was filled.
class TextMap {
public:
    using Entry = std::pair<QString, QString>;

    TextMap() = default;
    TextMap(std::initializer_list<Entry> entries);

    // Replaces the value of an existing key in place, or appends the key.
    void insert(const QString& key, const QString& value);
    bool contains(const QString& key) const;
    // The key's value, or a null text when the key is absent.
    QString value(const QString& key) const;

    qsizetype size() const { return _entries.size(); }
    bool isEmpty() const { return _entries.isEmpty(); }
    QList<Entry>::const_iterator begin() const { return _entries.begin(); }
    QList<Entry>::const_iterator end() const { return _entries.end(); }

    friend bool operator==(const TextMap&, const TextMap&) = default;

private:
    QList<Entry>::const_iterator find(const QString& key) const;

    QList<Entry> _entries;
};

} // namespace vouchly::models
