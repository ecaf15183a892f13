/*
 * Provides the single process-wide RefreshNotifier, created on first use.
 */
#include "core/refresh_notifier.h"

namespace vouchly::core {

RefreshNotifier& refreshNotifier() {
    static RefreshNotifier notifier;
    return notifier;
}

} // namespace vouchly::core
