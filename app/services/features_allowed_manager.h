#pragma once

#include "services/api_service.h"

#include <QCoroTask>
#include <QString>

namespace vouchly::services {

// Answers whether the signed-in user may use a feature. Only "create_vek" depends on the
// server (the user's permissions in their organisation, fetched at sign-in); every other
// answer is fixed in the app.
class FeaturesAllowedManager {
public:
    explicit FeaturesAllowedManager(ApiService& apiService) : _apiService(apiService) {}

    // "create_vek": the permission of that name; "open_vek" and "download_and_upload_vek":
    // yes; "manage_users" and any other name (such as "mac_customization"): no.
    QCoro::Task<bool> isFeatureAllowed(QString featureName);
    // Whether the session's permission list holds the name exactly (case-sensitive); no
    // when there is no list (signed out, or no organisation).
    QCoro::Task<bool> permissionsCheck(QString permissionName);

private:
    ApiService& _apiService;
};

} // namespace vouchly::services
