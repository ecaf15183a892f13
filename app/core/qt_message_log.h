#pragma once

namespace vouchly::core {

// Routes the toolkit's warnings and errors into the diagnostic log as "ERROR " + text.
// Debug and info messages keep their usual destination.
void installQtMessageLogger();

} // namespace vouchly::core
