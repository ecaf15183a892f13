#pragma once

#include "server/json_io.h"

#include <string>

namespace httplib {
class Server;
}

namespace vouchly::service {

class Database;
class ServiceContext;
class Statement;

// Licences attached to a container and their signatures under /api/v1/veks/{vekId}/licenses.
class VekLicenseApi {
public:
    explicit VekLicenseApi(ServiceContext& context) : _context(context) {}
    void addRoutes(httplib::Server& server);

    // Whether the user signed the current revision of every licence attached to the container.
    static bool hasSignedAll(Database& database, const std::string& vekId, const std::string& userId);
    // The columns licenceJson reads, in its order, for a table aliased "l".
    static constexpr const char* licenseColumns =
        "l.license_id, l.revision, l.title, l.body, l.creator, l.timestamp, l.is_required";
    static Json licenseJson(const Statement& row);

private:
    ServiceContext& _context;
};

} // namespace vouchly::service
