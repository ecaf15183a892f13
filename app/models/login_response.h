/*
 * Declares the sign-in answer: a token and user id, with JSON conversion and member-wise equality.
 */
#pragma once

#include "models/json_codec.h"

#include <QString>

namespace vouchly::models {

// The sign-in answer.
struct LoginResponse {
    QString jwt;
    QString userId;

    static LoginResponse fromJson(const Json& json);
    Json toJson() const;

    friend bool operator==(const LoginResponse&, const LoginResponse&) = default;
};

} // namespace vouchly::models
