/*
 * Starts the desktop app: sets the application identity, installs the Qt platform before the
 * window is built, and hands the arguments and the main window to vouchly::main. A Forwarding
 * result exits at once without showing the window; otherwise the event loop runs.
 */
#include "main_window.h"

#include "platform/qt/qt_platform.h"
#include "shell/app_entry.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Kelvarion"));
    QApplication::setApplicationName(QStringLiteral("Kelvarion Vouchly Plus"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kelvarion Vouchly+"));
    // Closing the main window, the only one, ends the process.
    QApplication::setQuitOnLastWindowClosed(true);

    vouchly::platform::install(vouchly::platform::qt::makeQtPlatform());

    vouchly::host::MainWindow window;
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst(); // the program path
    if (vouchly::main(arguments, window) == vouchly::StartupRole::Forwarding) {
        return 0;
    }
    window.show();
    return QApplication::exec();
}
