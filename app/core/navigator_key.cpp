/*
 * Provides the single process-wide NavigatorKey and an error dialog that is skipped when no screen
 * is attached.
 */
#include "core/navigator_key.h"

namespace vouchly::core {

NavigatorKey& navigatorKey() {
    static NavigatorKey key;
    return key;
}

void showErrorDialog(const QString& message) {
    if (UiContext* context = navigatorKey().currentContext()) {
        context->showError(message);
    }
}

} // namespace vouchly::core
