/*
 * Writes a container's new sharing list and invitation flag as JSON for sending.
 */
#include "models/update_shared_with_dto.h"

namespace vouchly::models {

Json UpdateSharedWithDto::toJson() const {
    return Json{
        {"users", users},
        {"send_invite", sendInvite},
    };
}

} // namespace vouchly::models
