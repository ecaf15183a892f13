#pragma once

#include "models/json_codec.h"

#include <QString>

#include <optional>

namespace vouchly::models {

// Where an event came from. Texts the service did not know are absent.
struct Location {
    std::optional<QString> ipAddress;
    std::optional<QString> countryCode;
    std::optional<QString> countryName;
    std::optional<QString> regionName;
    std::optional<QString> cityName;
    double latitude = 0.0;  // degrees; any JSON number is accepted
    double longitude = 0.0; // degrees; any JSON number is accepted
    std::optional<QString> zipCode;

    static Location fromJson(const Json& json);
    Json toJson() const;

    friend bool operator==(const Location&, const Location&) = default;
};

} // namespace vouchly::models
