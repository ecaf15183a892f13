#include "shell/app_entry.h"

#include "core/app_registry.h"
#include "core/diagnostic_log.h"
#include "core/error_scope.h"
#include "core/instance_communication_helper.h"
#include "core/qt_message_log.h"
#include "platform/platform.h"
#include "shell/my_app.h"

#include <QMainWindow>

using namespace Qt::StringLiterals;

namespace vouchly {

namespace {
// Lives with the main window: the registry and the hand-off listener.
class AppRuntime : public QObject {
public:
    explicit AppRuntime(QObject* parent) : QObject(parent), communication(core::navigatorKey(), this) {}
    core::InstanceCommunicationHelper communication;
    core::AppServices services;
};

void start(const QStringList& arguments, QMainWindow& window, StartupRole& role) {
    const bool isFirstInstance = platform::current().instanceLock->isFirstInstance();
    auto* runtime = new AppRuntime(&window);

    if (isFirstInstance) {
        runtime->communication.listenForIncomingMessages();
    } else if (arguments == QStringList{u"multiple"_s}) {
        core::logMessage(u"Opened another instance, allowing multiinnstance"_s);
        role = StartupRole::Independent;
    } else {
        // Settled first: even if logging fails below, this process must not show a window.
        role = StartupRole::Forwarding;
        core::logMessage(u"Opened another instance, sending args"_s);
        for (const QString& argument : arguments) {
            core::logMessage(u"Arg "_s + argument);
        }
        runtime->communication.sendArgsToOpenInstance(arguments);
        core::logMessage(u"Closing another instance"_s);
        delete runtime;
        return;
    }

    const core::StartupState startup = core::startupStateFrom(arguments);
    core::installQtMessageLogger();
    core::setUnhandledErrorHandler(core::showErrorDialog);
    core::declareAppServices(runtime->services, startup);
    window.setCentralWidget(new shell::MyApp(runtime->services));
}
} // namespace

StartupRole main(const QStringList& arguments, QMainWindow& window) {
    // Before the root view exists the error dialog has nowhere to appear; such
    // errors are dropped, as every later one goes to the dialog.
    StartupRole role = StartupRole::Running;
    core::runGuardedNow([&] { start(arguments, window, role); });
    return role;
}

} // namespace vouchly
