/*
 * Converts a user's permissions in one organisation between JSON and the struct. The permission
 * list is read with the reader's textList rather than optionalTextList.
 */
#include "models/user_permissions_dto.h"

namespace vouchly::models {

UserPermissionsDto UserPermissionsDto::fromJson(const Json& json) {
    const JsonObjectReader reader(json);
    UserPermissionsDto permissions;
    permissions.userId = reader.text("user_id");
    permissions.orgId = reader.text("org_id");
    permissions.permissions = reader.textList("permissions");
    return permissions;
}

Json UserPermissionsDto::toJson() const {
    return Json{
        {"user_id", userId},
        {"org_id", orgId},
        {"permissions", permissions},
    };
}

} // namespace vouchly::models
