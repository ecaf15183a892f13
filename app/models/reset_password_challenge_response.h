#pragma once

#include "models/json_codec.h"
#include "models/timestamp.h"

#include <QString>

namespace vouchly::models {

// The work challenge issued by the service before sign-in.
struct ResetPasswordChallengeResponse {
    QString challenge;     // the starting text of the work
    qint64 iterations = 0; // hashing rounds to apply
    Timestamp expiration;  // read but not acted on

    static ResetPasswordChallengeResponse fromJson(const Json& json);
    Json toJson() const;

    friend bool operator==(const ResetPasswordChallengeResponse&,
                           const ResetPasswordChallengeResponse&) = default;
};

} // namespace vouchly::models
