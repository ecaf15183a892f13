#pragma once

#include <QStringList>

namespace vouchly::platform {

// Reports the active connection kinds: "wifi", "ethernet", "mobile", "vpn", "other"
// or just "none" when offline.
class Connectivity {
public:
    virtual ~Connectivity() = default;
    virtual QStringList connectionKinds() const = 0;
};

} // namespace vouchly::platform
