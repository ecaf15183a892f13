#pragma once

#include <QCoroTask>
#include <QString>

#include <functional>

namespace vouchly::core {

// Receives the text of every error that no code handled. The root view installs one
// that shows "An Error Occurred"; before that, errors are dropped.
using UnhandledErrorHandler = std::function<void(const QString& message)>;
void setUnhandledErrorHandler(UnhandledErrorHandler handler);
void reportUnhandledError(const QString& message);

// The text of the exception currently being handled (inside a catch block).
QString currentExceptionText();

namespace detail {
QCoro::Task<> runGuarded(std::function<QCoro::Task<>()> work);
}

// Starts work that nobody awaits. The callable is kept alive until its coroutine ends,
// and any exception it throws, synchronously or later, goes to the unhandled-error
// handler instead of vanishing into the event loop.
template <typename Work>
void fireAndForget(Work work) {
    detail::runGuarded(std::function<QCoro::Task<>()>(std::move(work)));
}

// Runs synchronous work under the same guard.
void runGuardedNow(const std::function<void()>& work);

} // namespace vouchly::core
