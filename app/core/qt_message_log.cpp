#include "core/qt_message_log.h"

#include "core/diagnostic_log.h"

#include <QtGlobal>

namespace vouchly::core {

namespace {
QtMessageHandler previousHandler = nullptr;

void logToolkitMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg) {
        if (previousHandler) {
            previousHandler(type, context, message);
        }
        return;
    }
    // A failing log write would report itself through this handler again.
    thread_local bool writing = false;
    if (writing) {
        return;
    }
    writing = true;
    try {
        logMessage(QStringLiteral("ERROR ") + message);
    } catch (...) {
        // Nowhere left to report it; the toolkit message is dropped.
    }
    writing = false;
}
} // namespace

void installQtMessageLogger() {
    QtMessageHandler previous = qInstallMessageHandler(logToolkitMessage);
    if (previous != logToolkitMessage) {
        previousHandler = previous;
    }
}

} // namespace vouchly::core
