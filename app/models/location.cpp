/*
 * Converts an event location. The text fields are optional and read as absent when missing or
 * null.
 */
#include "models/location.h"

namespace vouchly::models {

Location Location::fromJson(const Json& json) {
    const JsonObjectReader reader(json);
    Location location;
    location.ipAddress = reader.optionalText("ip_address");
    location.countryCode = reader.optionalText("country_code");
    location.countryName = reader.optionalText("country_name");
    location.regionName = reader.optionalText("region_name");
    location.cityName = reader.optionalText("city_name");
    // Latitude and longitude are required: a missing or null value fails even though the texts may
    // be absent. An integer such as 12 reads as 12.0.
    location.latitude = reader.number("latitude");
    location.longitude = reader.number("longitude");
    location.zipCode = reader.optionalText("zip_code");
    return location;
}

// Absent optionals are written as null, and null reads back as absent, so a round trip keeps them
// absent.
Json Location::toJson() const {
    return Json{
        {"ip_address", ipAddress},
        {"country_code", countryCode},
        {"country_name", countryName},
        {"region_name", regionName},
        {"city_name", cityName},
        {"latitude", latitude},
        {"longitude", longitude},
        {"zip_code", zipCode},
    };
}

} // namespace vouchly::models
