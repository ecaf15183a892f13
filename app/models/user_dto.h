#pragma once

#include "models/json_codec.h"

#include <QString>

namespace vouchly::models {

// A user as the service describes them.
struct UserDto {
    QString userId; // an e-mail address
    QString firstName;
    QString lastName;
    bool isRegistered = false; // has an account
    bool isInvited = false;

    static UserDto fromJson(const Json& json);
    Json toJson() const;

    friend bool operator==(const UserDto&, const UserDto&) = default;
};

} // namespace vouchly::models
