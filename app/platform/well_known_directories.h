#pragma once

#include <QString>

namespace vouchly::platform {

// The per-user folders the app reads and writes. Every path is absolute; a folder
// may not exist yet.
class WellKnownDirectories {
public:
    virtual ~WellKnownDirectories() = default;
    virtual QString temporary() const = 0;
    // A folder only this user can write to (single-instance lock and hand-off file).
    virtual QString privateRuntime() const = 0;
    virtual QString applicationSupport() const = 0;
    virtual QString documents() const = 0;
    virtual QString downloads() const = 0;
};

} // namespace vouchly::platform
