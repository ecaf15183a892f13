#pragma once

#include <string>

namespace httplib {
class Server;
}

namespace vouchly::service {

class ServiceContext;

// Object storage on this server: upload slots with their own short-lived tokens, uploads
// streamed to disk and checked against their SHA-1, the B2-style answer, registration of an
// upload with its container, and expiring download links.
class StorageApi {
public:
    explicit StorageApi(ServiceContext& context) : _context(context) {}
    void addRoutes(httplib::Server& server);

private:
    void addUploadRoutes(httplib::Server& server);
    void addDownloadRoutes(httplib::Server& server);

    ServiceContext& _context;
};

} // namespace vouchly::service
