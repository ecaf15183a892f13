#pragma once

#include "models/json_codec.h"

#include <QString>
#include <QStringList>

namespace vouchly::models {

// One member of the organisation with their permissions.
struct UserWithPermissionsDto {
    QString userId;
    QString firstName;
    QString lastName;
    bool isRegistered = false;
    bool isInvited = false;
    QStringList permissions;

    static UserWithPermissionsDto fromJson(const Json& json);
    Json toJson() const;

    friend bool operator==(const UserWithPermissionsDto&, const UserWithPermissionsDto&) = default;
};

} // namespace vouchly::models
