/*
 * Describes the machine with an OS name fixed at compile time, plus the product name and CPU
 * architecture the system reports.
 */
#include "core/platform_details.h"

#include <QSysInfo>

namespace vouchly::core {

namespace {
QString operatingSystemName() {
#if defined(Q_OS_MACOS)
    return QStringLiteral("macos");
#elif defined(Q_OS_WIN)
    return QStringLiteral("windows");
#elif defined(Q_OS_LINUX)
    return QStringLiteral("linux");
#else
    // On other systems the name falls back to the kernel type.
    return QSysInfo::kernelType();
#endif
}
} // namespace

PlatformDetails getPlatformDetails() {
    return PlatformDetails{operatingSystemName(), QSysInfo::prettyProductName(),
                           QSysInfo::currentCpuArchitecture()};
}

} // namespace vouchly::core
