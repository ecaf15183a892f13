/*
 * Reads and writes a container's list of user identifiers under the single JSON key "users".
 */
#include "models/shared_with_dto.h"

namespace vouchly::models {

SharedWithDto SharedWithDto::fromJson(const Json& json) {
    return SharedWithDto{JsonObjectReader(json).optionalTextList("users")};
}

Json SharedWithDto::toJson() const { return Json{{"users", users}}; }

} // namespace vouchly::models
