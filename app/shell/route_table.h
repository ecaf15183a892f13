#pragma once

#include "shell/app_router.h"

#include <vector>

namespace vouchly::shell {

// Every location of the app, in declaration order. The sign-in screen stands alone;
// the rest are shown inside the home frame.
std::vector<Route> appRoutes();

} // namespace vouchly::shell
