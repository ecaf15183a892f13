/*
 * Converts a user between the service's snake-case JSON object and the struct, reading and writing
 * the same five keys. UserWithPermissionsDto builds on both methods, so any key added here also
 * appears in its JSON.
 */
#include "models/user_dto.h"

namespace vouchly::models {

UserDto UserDto::fromJson(const Json& json) {
    const JsonObjectReader reader(json);
    UserDto user;
    user.userId = reader.text("user_id");
    user.firstName = reader.text("first_name");
    user.lastName = reader.text("last_name");
    user.isRegistered = reader.boolean("is_registered");
    user.isInvited = reader.boolean("is_invited");
    return user;
}

Json UserDto::toJson() const {
    return Json{
        {"user_id", userId},
        {"first_name", firstName},
        {"last_name", lastName},
        {"is_registered", isRegistered},
        {"is_invited", isInvited},
    };
}

} // namespace vouchly::models
