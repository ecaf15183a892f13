#pragma once

#include "core/platform_details.h"

#include <QString>

namespace vouchly::services {

// KelvarionVouchlyPlus/<version>.<build> (<os>; "<os version>"; <architecture>)
QString formatUserAgent(const QString& version, const QString& buildNumber, const core::PlatformDetails& platform);

} // namespace vouchly::services
