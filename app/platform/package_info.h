#pragma once

#include <QString>

namespace vouchly::platform {

// The app's version text and build number.
class PackageInfo {
public:
    virtual ~PackageInfo() = default;
    virtual QString version() const = 0;
    virtual QString buildNumber() const = 0;
};

} // namespace vouchly::platform
