#pragma once

#include "models/json_codec.h"
#include "models/user_dto.h"

#include <QStringList>

namespace vouchly::models {

// One member of the organisation with their permissions: the user's keys, then "permissions".
struct UserWithPermissionsDto : UserDto {
    QStringList permissions;

    static UserWithPermissionsDto fromJson(const Json& json);
    Json toJson() const;

    friend bool operator==(const UserWithPermissionsDto&, const UserWithPermissionsDto&) = default;
};

} // namespace vouchly::models
