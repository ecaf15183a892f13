#pragma once

#include "server/json_io.h"
#include "server/service_options.h"
#include "server/time_format.h"

#include <optional>
#include <string>

namespace vouchly::service {

class Database;

struct EventRecord {
    std::string vekId{};
    std::optional<std::string> objectId{};
    std::string userId{};
    std::string ipAddress{};
    std::string message{};
    std::string severity = "Information";
    std::string eventType{};
    std::optional<std::string> fileType{};
    // When empty, the clock's current time.
    std::optional<TimePoint> time{};
};

// The record of every action on a container, each with the place its address maps to.
// The caller holds the database lock.
class EventLog {
public:
    EventLog(Database& database, Clock clock) : _database(database), _clock(std::move(clock)) {}

    void record(const EventRecord& event);
    // One page of a container's events, oldest first, in the paging envelope.
    Json page(const std::string& vekId, const Paging& paging);

    // The IP-to-place table. Loopback addresses use the entry of "127.0.0.1"; an address
    // without an entry gets a location with only its address and the coordinates 0, 0.
    void setPlace(const Json& place);
    Json locationOf(const std::string& ipAddress);
    // Gives loopback a place on first start, so local events land somewhere on the map.
    void ensureLoopbackPlace();

private:
    Database& _database;
    Clock _clock;
};

} // namespace vouchly::service
