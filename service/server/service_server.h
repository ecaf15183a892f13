#pragma once

#include "server/service_context.h"

#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace vouchly::service {

namespace tiles {
class TileApi;
}
class AuthApi;
class OrgApi;
class VekApi;
class VekObjectApi;
class VekLicenseApi;
class StorageApi;
class FeedbackApi;

// The whole stand-in: REST API, object storage and tiles on one HTTP(S) server.
class ServiceServer {
public:
    explicit ServiceServer(ServiceOptions options);
    ~ServiceServer();
    ServiceServer(const ServiceServer&) = delete;
    ServiceServer& operator=(const ServiceServer&) = delete;

    ServiceContext& context() { return *_context; }

    // Binds the address of the options (port 0 picks a free one); throws when it cannot.
    void bind();
    // Serves until stop(); call after bind().
    void run();
    // bind() and run() on a thread of its own, for tests.
    void start();
    void stop();

    int port() const { return _port; }
    // "http://HOST:PORT" or "https://HOST:PORT".
    std::string baseUrl() const;

private:
    void addRoutes();

    std::unique_ptr<ServiceContext> _context;
    std::unique_ptr<httplib::Server> _server;
    std::unique_ptr<AuthApi> _auth;
    std::unique_ptr<OrgApi> _orgs;
    std::unique_ptr<StorageApi> _storage;
    std::unique_ptr<VekApi> _veks;
    std::unique_ptr<VekObjectApi> _objects;
    std::unique_ptr<VekLicenseApi> _licenses;
    std::unique_ptr<FeedbackApi> _feedback;
    std::unique_ptr<tiles::TileApi> _tiles;
    std::thread _thread;
    int _port = 0;
};

} // namespace vouchly::service
