#include "services/features_allowed_manager.h"

using namespace Qt::StringLiterals;

namespace vouchly::services {

QCoro::Task<bool> FeaturesAllowedManager::isFeatureAllowed(QString featureName) {
    if (featureName == u"create_vek"_s) {
        co_return co_await permissionsCheck(u"create_vek"_s);
    }
    // "manage_users" stays off whatever the permissions say: the users page is not offered.
    co_return featureName == u"open_vek"_s || featureName == u"download_and_upload_vek"_s;
}

QCoro::Task<bool> FeaturesAllowedManager::permissionsCheck(QString permissionName) {
    const std::optional<QStringList> permissions = co_await _apiService.getOrgPermissions();
    co_return permissions && permissions->contains(permissionName, Qt::CaseSensitive);
}

} // namespace vouchly::services
