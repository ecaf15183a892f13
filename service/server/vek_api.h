#pragma once

#include "server/json_io.h"

#include <string>
#include <vector>

namespace httplib {
class Server;
}

namespace vouchly::service {

class Database;
class ServiceContext;

// Containers: registration, details, changes, deletion, the owned and shared lists, owners,
// sharing and events under /api/v1/veks.
class VekApi {
public:
    explicit VekApi(ServiceContext& context) : _context(context) {}
    void addRoutes(httplib::Server& server);
    // Checks and stores a registration of the client's form made by the caller (lock held);
    // also how the demo data registers the containers it seals.
    void registerVek(const Json& body, const std::string& callerId, const std::string& ipAddress);

private:
    void addListRoutes(httplib::Server& server);
    void addPeopleRoutes(httplib::Server& server);
    // The container record; without full access the name and description are shown only
    // when public.
    Json vekJson(const std::string& vekId, bool full);
    Json vekPage(const char* membershipTable, const std::string& userId, const std::string& exclusion,
                 const Paging& paging);
    void replaceSharing(const std::string& vekId, const std::vector<std::string>& users, bool sendInvite);

    ServiceContext& _context;
};

} // namespace vouchly::service
