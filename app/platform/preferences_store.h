#pragma once

#include <QString>

#include <optional>

namespace vouchly::platform {

// Persistent key-value store of texts and flags (server URL, remembered user name,
// recently opened containers).
class PreferencesStore {
public:
    virtual ~PreferencesStore() = default;
    virtual std::optional<QString> getString(const QString& key) const = 0;
    virtual void setString(const QString& key, const QString& value) = 0;
    virtual std::optional<bool> getBool(const QString& key) const = 0;
    virtual void setBool(const QString& key, bool value) = 0;
    virtual void remove(const QString& key) = 0;
};

} // namespace vouchly::platform
