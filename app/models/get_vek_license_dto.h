#pragma once

#include "models/json_codec.h"
#include "models/license_dto.h"

#include <QString>

namespace vouchly::models {

// A licence attached to a container, with the current user's signature state.
struct GetVekLicenseDto {
    LicenseDto license;
    bool isSigned = false;
    QString signatureDate; // kept as the service's text

    static GetVekLicenseDto fromJson(const Json& json);
    Json toJson() const;

    friend bool operator==(const GetVekLicenseDto&, const GetVekLicenseDto&) = default;
};

} // namespace vouchly::models
