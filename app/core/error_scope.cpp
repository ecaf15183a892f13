/*
 * Holds one process-wide unhandled-error handler and wraps work so that any exception it throws
 * becomes text for that handler.
 */
#include "core/error_scope.h"

#include <exception>

namespace vouchly::core {

namespace {
UnhandledErrorHandler& handlerSlot() {
    static UnhandledErrorHandler handler;
    return handler;
}
} // namespace

void setUnhandledErrorHandler(UnhandledErrorHandler handler) { handlerSlot() = std::move(handler); }

void reportUnhandledError(const QString& message) {
    if (handlerSlot()) {
        handlerSlot()(message);
    }
}

// Rethrows the active exception to read it. With no exception active, the bare throw calls
// std::terminate.
QString currentExceptionText() {
    try {
        throw;
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

namespace detail {
QCoro::Task<> runGuarded(std::function<QCoro::Task<>()> work) {
    try {
        // Awaiting inside the try also catches exceptions thrown after the coroutine suspends.
        co_await work();
    } catch (...) {
        reportUnhandledError(currentExceptionText());
    }
}
} // namespace detail

void runGuardedNow(const std::function<void()>& work) {
    try {
        work();
    } catch (...) {
        reportUnhandledError(currentExceptionText());
    }
}

} // namespace vouchly::core
