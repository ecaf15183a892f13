#pragma once

#include "platform/platform.h"

namespace vouchly::platform::qt {

// The production bindings of every platform interface.
Platform makeQtPlatform();

} // namespace vouchly::platform::qt
