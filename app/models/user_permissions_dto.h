#pragma once

#include "models/json_codec.h"

#include <QString>
#include <QStringList>

namespace vouchly::models {

// The signed-in user's permissions in one organisation.
struct UserPermissionsDto {
    QString userId;
    QString orgId;
    QStringList permissions;

    static UserPermissionsDto fromJson(const Json& json);
    Json toJson() const;

    friend bool operator==(const UserPermissionsDto&, const UserPermissionsDto&) = default;
};

} // namespace vouchly::models
