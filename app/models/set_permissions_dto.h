#pragma once

#include "models/json_codec.h"

#include <QStringList>

namespace vouchly::models {

// The permissions to give a user of the organisation.
struct SetPermissionsDto {
    QStringList permissions;
    bool sendInvite = false; // "send_invite": the service should invite the user

    Json toJson() const;
};

} // namespace vouchly::models
