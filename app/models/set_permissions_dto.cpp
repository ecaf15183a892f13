/*
 * Writes a permission grant as a snake-case JSON object for sending.
 */
#include "models/set_permissions_dto.h"

namespace vouchly::models {

Json SetPermissionsDto::toJson() const {
    return Json{
        {"permissions", permissions},
        {"send_invite", sendInvite},
    };
}

} // namespace vouchly::models
