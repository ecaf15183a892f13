#pragma once

#include "models/json_codec.h"

#include <QStringList>

namespace vouchly::models {

// User identifiers: the people a container is shared with, or its owners.
struct SharedWithDto {
    QStringList users;

    // A missing or null "users" reads as nobody.
    static SharedWithDto fromJson(const Json& json);
    Json toJson() const;

    friend bool operator==(const SharedWithDto&, const SharedWithDto&) = default;
};

} // namespace vouchly::models
