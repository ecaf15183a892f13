#include "models/user_with_permissions_dto.h"

namespace vouchly::models {

UserWithPermissionsDto UserWithPermissionsDto::fromJson(const Json& json) {
    // Both readers work on the same JSON object: the base reads the user keys and this one reads
    // only "permissions".
    return {UserDto::fromJson(json), JsonObjectReader(json).textList("permissions")};
}

Json UserWithPermissionsDto::toJson() const {
    // Reuses the base user's object and adds "permissions" to it.
    Json json = UserDto::toJson();
    json["permissions"] = permissions;
    return json;
}

} // namespace vouchly::models
