#pragma once

namespace httplib {
class Server;
}

#include <string>

namespace vouchly::service {

class Database;
class ServiceContext;

// Work challenges, sign-in and user details under /api/v1/auth.
class AuthApi {
public:
    explicit AuthApi(ServiceContext& context) : _context(context) {}
    void addRoutes(httplib::Server& server);

    // Records that a person was invited: an account without a password until they register.
    static void inviteUser(Database& database, const std::string& userId);

private:
    ServiceContext& _context;
};

} // namespace vouchly::service
