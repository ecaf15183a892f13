/*
 * Implements the insertion-ordered map as a list of key and value pairs that is searched linearly,
 * so each lookup, insert and containment test takes time in proportion to the number of entries.
 */
#include "models/text_map.h"

#include <algorithm>

namespace vouchly::models {

// Each entry goes through insert, so a repeated key keeps its first position and its last value:
// {{"a","1"},{"b","2"},{"a","3"}} becomes a=3, b=2.
TextMap::TextMap(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) {
        insert(entry.first, entry.second);
    }
}

QList<TextMap::Entry>::const_iterator TextMap::find(const QString& key) const {
    return std::find_if(_entries.cbegin(), _entries.cend(),
                        [&](const Entry& entry) { return entry.first == key; });
}

void TextMap::insert(const QString& key, const QString& value) {
    const auto existing = find(key);
    if (existing == _entries.cend()) {
        _entries.append({key, value});
    } else {
        // Turns the const iterator into an index so the value can be written through the non-const
        // list.
        _entries[existing - _entries.cbegin()].second = value;
    }
}

bool TextMap::contains(const QString& key) const {
    return find(key) != _entries.cend();
}

QString TextMap::value(const QString& key) const {
    const auto existing = find(key);
    return existing == _entries.cend() ? QString() : existing->second;
}

} // namespace vouchly::models
