#pragma once

namespace httplib {
class Server;
}

namespace vouchly::service {

class ServiceContext;

// A container's objects and their keys under /api/v1/veks/{vekId}/objects.
class VekObjectApi {
public:
    explicit VekObjectApi(ServiceContext& context) : _context(context) {}
    void addRoutes(httplib::Server& server);

private:
    ServiceContext& _context;
};

} // namespace vouchly::service
