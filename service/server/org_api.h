#pragma once

#include <optional>
#include <string>
#include <vector>

namespace httplib {
class Server;
}

namespace vouchly::service {

class Database;
class ServiceContext;

// The caller's organisations, their licences and members under /api/v1/orgs.
class OrgApi {
public:
    explicit OrgApi(ServiceContext& context) : _context(context) {}
    void addRoutes(httplib::Server& server);

    // A member's permission names in an organisation; nothing when not a member.
    static std::optional<std::vector<std::string>> permissionsOf(Database& database, const std::string& orgId,
                                                                 const std::string& userId);

private:
    // 404 for an unknown organisation, 403 when the caller is not a member; returns the
    // caller's permissions.
    std::vector<std::string> requireMember(const std::string& orgId, const std::string& userId);

    ServiceContext& _context;
};

} // namespace vouchly::service
