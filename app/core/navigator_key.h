#pragma once

#include <QCoroTask>
#include <QString>

namespace vouchly::core {

// What code running outside any screen (the error dialog, the single-instance
// hand-off, the sign-out on HTTP 401) may do with the UI that is on screen.
class UiContext {
public:
    virtual ~UiContext() = default;
    virtual QString currentLocation() const = 0;
    virtual void go(const QString& location) = 0;
    // Modal yes/no question; true only when the confirm button was pressed.
    virtual QCoro::Task<bool> askConfirmation(QString title, QString content, QString confirmText,
                                              QString cancelText) = 0;
    // Modal message with one button; returns at once, the dialog stays until closed.
    virtual void showMessage(const QString& title, const QString& content, const QString& buttonText) = 0;
    virtual void showError(const QString& message) = 0;
};

// The root navigator's key: holds the current UI context while the root view is on
// screen, and nothing before the first screen or after it is gone.
class NavigatorKey {
public:
    UiContext* currentContext() const { return _context; }
    void attach(UiContext* context) { _context = context; }
    void detach(UiContext* context) {
        if (_context == context) {
            _context = nullptr;
        }
    }

private:
    UiContext* _context = nullptr;
};

NavigatorKey& navigatorKey();

// Opens the "An Error Occurred" dialog when a UI context exists; otherwise nothing.
void showErrorDialog(const QString& message);

} // namespace vouchly::core
