/*
 * Converts event records between JSON and EventModel. Optional texts go through optionalText, the
 * severity is checked by readSeverity before use, and the type and location are decoded by helpers
 * from other model headers. toJson writes the same eleven keys back, turning both enums into their
 * names.
 */
#include "models/event_model.h"

using namespace Qt::StringLiterals;

namespace vouchly::models {

namespace {
VekEventSeverity readSeverity(const JsonObjectReader& reader) {
    const QString name = reader.text("severity");
    // An unrecognised name leaves the optional empty and leads to reject, whose message lists the
    // four accepted names and quotes the received one.
    const std::optional<VekEventSeverity> severity = vekEventSeverityFromName(name);
    if (!severity) {
        // The severity names are the service's vocabulary, not user data, so the text is shown.
        reader.reject("severity", u"one of \"Information\", \"Warning\", \"Error\", \"Critical\""_s,
                      u'"' % name % u'"');
    }
    return *severity;
}
} // namespace

EventModel EventModel::fromJson(const Json& json) {
    const JsonObjectReader reader(json);
    EventModel event;
    event.eventId = reader.optionalText("event_id");
    event.timestamp = reader.optionalText("timestamp");
    event.vekId = reader.optionalText("vek_id");
    event.objectId = reader.optionalText("object_id");
    event.userId = reader.optionalText("user_id");
    event.ipAddress = reader.optionalText("ip_address");
    event.message = reader.optionalText("message");
    event.severity = readSeverity(reader);
    // Unlike severity, the type is not checked here; vekEventTypeFromName handles names it does
    // not know.
    event.eventType = vekEventTypeFromName(reader.text("event_type"));
    event.location = reader.object<Location>("location", &Location::fromJson);
    event.fileType = reader.optionalText("file_type");
    return event;
}

// Writes all eleven keys, with both enums written as their names.
Json EventModel::toJson() const {
    return Json{
        {"event_id", eventId},
        {"timestamp", timestamp},
        {"vek_id", vekId},
        {"object_id", objectId},
        {"user_id", userId},
        {"ip_address", ipAddress},
        {"message", message},
        {"severity", vekEventSeverityName(severity)},
        {"event_type", vekEventTypeName(eventType)},
        {"location", location.toJson()},
        {"file_type", fileType},
    };
}

} // namespace vouchly::models
