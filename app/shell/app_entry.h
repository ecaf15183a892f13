#pragma once

#include <QStringList>

class QMainWindow;

namespace vouchly {

enum class StartupRole {
    Running,     // first instance: shows the UI and listens for hand-offs
    Independent, // further instance started with "multiple": shows the UI, does not listen
    Forwarding,  // further instance: handed its arguments over; the process must exit with 0
};

// The app's entry point. arguments: the command line without the program path.
// Sets the root view into window unless the role is Forwarding, in which case nothing
// is built and the caller ends the process with status 0.
StartupRole main(const QStringList& arguments, QMainWindow& window);

} // namespace vouchly
