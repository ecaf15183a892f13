/*
 * Keeps the single installed set of platform services in a function-local static. install replaces
 * it, and current throws std::logic_error until the first install.
 */
#include "platform/platform.h"

#include <stdexcept>

namespace vouchly::platform {

namespace {
std::optional<Platform>& installed() {
    static std::optional<Platform> instance;
    return instance;
}
} // namespace

const Platform& current() {
    if (!installed()) {
        throw std::logic_error("No platform services installed");
    }
    return *installed();
}

void install(Platform platform) { installed() = std::move(platform); }

} // namespace vouchly::platform
