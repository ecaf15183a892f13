#pragma once

#include "models/json_codec.h"

#include <QString>

namespace vouchly::models {

// An organisation the user belongs to.
struct OrgDto {
    QString orgId;
    QString name;
    QString description;

    static OrgDto fromJson(const Json& json);
    Json toJson() const;

    friend bool operator==(const OrgDto&, const OrgDto&) = default;
};

} // namespace vouchly::models
