#pragma once

#include <QString>

namespace vouchly::core {

// The machine as the User-Agent and the feedback record describe it.
struct PlatformDetails {
    QString os;           // "macos", "linux", "windows", ...
    QString version;      // the system's own version text
    QString architecture; // "x86_64", "arm64", ...
};

PlatformDetails getPlatformDetails();

} // namespace vouchly::core
