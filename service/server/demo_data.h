#pragma once

#include "server/json_io.h"

namespace vouchly::service {

// The built-in data set of --demo, in the seed format: one organisation, three users (one
// who may create containers, one who may not, one without an organisation), a required and
// an optional licence, and places in several countries for the events.
Json demoSeed();

} // namespace vouchly::service
