/*
 * Stores and reads each container's event log and the IP-to-place table it draws on. record
 * resolves the event's address to a location object at write time and saves that object's JSON
 * text with the row; page reads the rows back and parses the text. Loopback addresses in several
 * spellings collapse onto one place key. ensureLoopbackPlace writes that key without overwriting
 * an existing entry, and setPlace can replace it.
 */
#include "server/event_log.h"

#include "server/crypto.h"
#include "server/database.h"
#include "server/http_error.h"

namespace vouchly::service {

namespace {

// Key of the place row shared by every loopback address; ensureLoopbackPlace writes it and
// locationOf looks it up.
constexpr const char* loopbackKey = "127.0.0.1";

// Tests by prefix: the IPv6 loopback, any IPv4 address starting with 127., and such an address in
// IPv4-mapped IPv6 form.
bool isLoopback(const std::string& ip) {
    return ip == "::1" || ip.rfind("127.", 0) == 0 || ip.rfind("::ffff:127.", 0) == 0;
}

// Turns an absent column value into JSON null rather than an empty string, so clients can tell
// missing from empty.
Json nullable(const std::optional<std::string>& value) { return value ? Json(*value) : Json(nullptr); }

} // namespace

void EventLog::record(const EventRecord& event) {
    // An explicit time wins; otherwise the injected clock is read once here. The value is stored
    // as milliseconds, so ORDER BY happened_at sorts events in time order.
    const TimePoint time = event.time.value_or(_clock());
    // Each row gets a fresh id from uuidHex. The location is looked up now and saved as JSON text,
    // so later changes to the place table leave this event's stored location unchanged.
    _database
        .prepare("INSERT INTO events (event_id, vek_id, happened_at, object_id, user_id, ip_address, message, severity, "
                 "event_type, file_type, location) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
        .bind(1, uuidHex())
        .bind(2, event.vekId)
        .bind(3, toMillis(time))
        .bind(4, event.objectId)
        .bind(5, event.userId)
        .bind(6, event.ipAddress)
        .bind(7, event.message)
        .bind(8, event.severity)
        .bind(9, event.eventType)
        .bind(10, event.fileType)
        .bind(11, locationOf(event.ipAddress).dump())
        .run();
}

Json EventLog::page(const std::string& vekId, const Paging& paging) {
    // The total is counted separately from the page query, so the envelope reports all of the
    // container's events and not just this page's.
    auto count = _database.prepare("SELECT COUNT(*) FROM events WHERE vek_id = ?");
    count.bind(1, vekId).step();
    const std::int64_t total = count.integer(0);

    // Events within the same millisecond are ordered by sequence as a second key.
    auto rows = _database.prepare(
        "SELECT event_id, happened_at, object_id, user_id, ip_address, message, severity, event_type, location, "
        "file_type FROM events WHERE vek_id = ? ORDER BY happened_at, sequence LIMIT ? OFFSET ?");
    rows.bind(1, vekId).bind(2, paging.limit).bind(3, paging.skip);
    Json data = Json::array();
    while (rows.step()) {
        // record stored location as JSON text, so it is parsed back into an object here rather
        // than returned as a string.
        data.push_back(Json{{"event_id", rows.text(0)},
                            {"timestamp", formatIsoUtc(fromMillis(rows.integer(1)))},
                            {"vek_id", vekId},
                            {"object_id", nullable(rows.optionalText(2))},
                            {"user_id", nullable(rows.optionalText(3))},
                            {"ip_address", nullable(rows.optionalText(4))},
                            {"message", nullable(rows.optionalText(5))},
                            {"severity", rows.text(6)},
                            {"event_type", rows.text(7)},
                            {"location", Json::parse(rows.text(8))},
                            {"file_type", nullable(rows.optionalText(9))}});
    }
    return pagingEnvelope(paging, std::move(data), total);
}

void EventLog::setPlace(const Json& place) {
    // Validation runs before any SQL: ip, latitude and longitude must be present, while the other
    // fields may be missing or null and are stored as NULL.
    requireObject(place, "A place");
    _database
        .prepare("INSERT OR REPLACE INTO places (ip, country_code, country_name, region_name, city_name, latitude, "
                 "longitude, zip_code) VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
        .bind(1, requireString(place, "ip"))
        .bind(2, optionalString(place, "country_code"))
        .bind(3, optionalString(place, "country_name"))
        .bind(4, optionalString(place, "region_name"))
        .bind(5, optionalString(place, "city_name"))
        .bind(6, requireNumber(place, "latitude"))
        .bind(7, requireNumber(place, "longitude"))
        .bind(8, optionalString(place, "zip_code"))
        .run();
}

Json EventLog::locationOf(const std::string& ipAddress) {
    auto row = _database.prepare(
        "SELECT country_code, country_name, region_name, city_name, latitude, longitude, zip_code FROM places WHERE ip = ?");
    // Every loopback spelling is looked up under the one key, but the answer still reports the
    // caller's original address.
    row.bind(1, isLoopback(ipAddress) ? std::string(loopbackKey) : ipAddress);
    // An unknown address still gets an object with the same keys, holding nulls and the
    // coordinates 0, 0, so clients handle a single shape.
    if (!row.step()) {
        return Json{{"ip_address", ipAddress}, {"country_code", nullptr}, {"country_name", nullptr},
                    {"region_name", nullptr},  {"city_name", nullptr},    {"latitude", 0.0},
                    {"longitude", 0.0},        {"zip_code", nullptr}};
    }
    return Json{{"ip_address", ipAddress},
                {"country_code", nullable(row.optionalText(0))},
                {"country_name", nullable(row.optionalText(1))},
                {"region_name", nullable(row.optionalText(2))},
                {"city_name", nullable(row.optionalText(3))},
                {"latitude", row.real(4)},
                {"longitude", row.real(5)},
                {"zip_code", nullable(row.optionalText(6))}};
}

// INSERT OR IGNORE keeps any loopback place already present, for example one written by setPlace,
// so calling this again leaves that entry as it is.
void EventLog::ensureLoopbackPlace() {
    _database
        .prepare("INSERT OR IGNORE INTO places (ip, country_code, country_name, region_name, city_name, latitude, "
                 "longitude, zip_code) VALUES (?, 'HU', 'Hungary', 'Budapest', 'Budapest', 47.4979, 19.0402, '1051')")
        .bind(1, loopbackKey)
        .run();
}

} // namespace vouchly::service
