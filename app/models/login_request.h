#pragma once

#include "models/json_codec.h"

#include <QString>

namespace vouchly::models {

// The sign-in request. The e-mail address and password are sent exactly as typed.
struct LoginRequest {
    QString userId; // "user_id": the e-mail address
    QString password;
    QString challenge; // the solved work challenge

    Json toJson() const;
};

} // namespace vouchly::models
