#include "services/server_address.h"

using namespace Qt::StringLiterals;

namespace vouchly::services {

QString defaultBaseUrl() { return u"https://"_s + QString::fromLatin1(kDefaultApiHost); }

QString resolveBaseUrl(const std::optional<QString>& storedServerUrl) {
    if (storedServerUrl && !storedServerUrl->contains(QString::fromLatin1(kRetiredEnvironmentMarker))) {
        return *storedServerUrl;
    }
    return defaultBaseUrl();
}

} // namespace vouchly::services
