/*
 * Builds the User-Agent text from version, build number and platform details, with the OS version
 * inside double quotes.
 */
#include "services/user_agent.h"

using namespace Qt::StringLiterals;

namespace vouchly::services {

QString formatUserAgent(const QString& version, const QString& buildNumber, const core::PlatformDetails& platform) {
    return u"KelvarionVouchlyPlus/"_s + version + u"."_s + buildNumber + u" ("_s + platform.os + u"; \""_s +
           platform.version + u"\"; "_s + platform.architecture + u")"_s;
}

} // namespace vouchly::services
