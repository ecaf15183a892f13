/*
 * Holds the dark-mode flag and emits changed() only on a real flip.
 */
#include "services/theme_service.h"

namespace vouchly::services {

void ThemeService::setDarkMode(bool dark) {
    if (dark == _dark) {
        return;
    }
    _dark = dark;
    Q_EMIT changed();
}

} // namespace vouchly::services
