#include "models/user_with_permissions_dto.h"

namespace vouchly::models {

UserWithPermissionsDto UserWithPermissionsDto::fromJson(const Json& json) {
    const JsonObjectReader reader(json);
    UserWithPermissionsDto user;
    user.userId = reader.text("user_id");
    user.firstName = reader.text("first_name");
    user.lastName = reader.text("last_name");
    user.isRegistered = reader.boolean("is_registered");
    user.isInvited = reader.boolean("is_invited");
    user.permissions = reader.textList("permissions");
    return user;
}

Json UserWithPermissionsDto::toJson() const {
    return Json{
        {"user_id", userId},
        {"first_name", firstName},
        {"last_name", lastName},
        {"is_registered", isRegistered},
        {"is_invited", isInvited},
        {"permissions", permissions},
    };
}

} // namespace vouchly::models
