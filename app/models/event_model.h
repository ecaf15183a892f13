#pragma once

#include "models/json_codec.h"
#include "models/location.h"
#include "models/vek_event_severity.h"
#include "models/vek_event_type.h"

#include <QString>

#include <optional>

namespace vouchly::models {

// One event the service recorded on a container. Texts the service left out are absent.
struct EventModel {
    std::optional<QString> eventId;
    std::optional<QString> timestamp; // ISO 8601, kept as the text received
    std::optional<QString> vekId;
    std::optional<QString> objectId; // the object the event concerns
    std::optional<QString> userId;   // the acting user
    std::optional<QString> ipAddress;
    std::optional<QString> message; // may end in "//" and a file type
    VekEventSeverity severity = VekEventSeverity::Information;
    VekEventType eventType = VekEventType::Unknown;
    Location location;
    std::optional<QString> fileType;

    // "severity" must be one of the four names; an "event_type" string this app does not
    // know reads as Unknown; "location" must be an object with numeric coordinates.
    static EventModel fromJson(const Json& json);
    Json toJson() const;

    friend bool operator==(const EventModel&, const EventModel&) = default;
};

} // namespace vouchly::models
