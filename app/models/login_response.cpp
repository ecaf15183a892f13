/*
 * Converts the sign-in answer. Both "jwt" and "user_id" must be strings, and they are written back
 * in that order.
 */
#include "models/login_response.h"

namespace vouchly::models {

LoginResponse LoginResponse::fromJson(const Json& json) {
    const JsonObjectReader reader(json);
    LoginResponse response;
    response.jwt = reader.text("jwt");
    response.userId = reader.text("user_id");
    return response;
}

Json LoginResponse::toJson() const {
    return Json{
        {"jwt", jwt},
        {"user_id", userId},
    };
}

} // namespace vouchly::models
