/*
 * Builds the sign-in request body. There is no reading form.
 */
#include "models/login_request.h"

namespace vouchly::models {

Json LoginRequest::toJson() const {
    return Json{
        {"user_id", userId},
        {"password", password},
        {"challenge", challenge},
    };
}

} // namespace vouchly::models
