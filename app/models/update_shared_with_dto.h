#pragma once

#include "models/json_codec.h"

#include <QStringList>

namespace vouchly::models {

// The new sharing of a container.
struct UpdateSharedWithDto {
    QStringList users;
    bool sendInvite = false; // "send_invite": the service should invite the people

    Json toJson() const;
};

} // namespace vouchly::models
