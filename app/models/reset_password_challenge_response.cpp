/*
 * Converts the sign-in work challenge between its JSON object and the struct, using the same three
 * keys for reading and writing.
 */
#include "models/reset_password_challenge_response.h"

namespace vouchly::models {

ResetPasswordChallengeResponse ResetPasswordChallengeResponse::fromJson(const Json& json) {
    const JsonObjectReader reader(json);
    ResetPasswordChallengeResponse response;
    response.challenge = reader.text("challenge");
    response.iterations = reader.integer("iterations");
    // The expiration is read as a date-time and stored in a Timestamp.
    response.expiration = reader.dateTime("expiration");
    return response;
}

Json ResetPasswordChallengeResponse::toJson() const {
    return Json{
        {"challenge", challenge},
        {"iterations", iterations},
        {"expiration", expiration},
    };
}

} // namespace vouchly::models
