#pragma once

#include "models/json_codec.h"

#include <QString>

namespace vouchly::models {

// A licence: terms a user must accept before opening a container's objects.
struct LicenseDto {
    QString licenseId;
    qint64 revision = 0; // signing names the revision
    QString title;
    QString body; // full text
    QString hash; // as the service gives it
    QString creator;
    QString timestamp;       // kept as the service's text
    bool isRequired = false; // selected for every new container of the organisation
    bool isSelected = false; // "isSelected": chosen for the container being created or edited

    // A missing or null "isSelected" reads as not selected.
    static LicenseDto fromJson(const Json& json);
    Json toJson() const;

    friend bool operator==(const LicenseDto&, const LicenseDto&) = default;
};

} // namespace vouchly::models
