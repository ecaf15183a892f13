#pragma once

namespace httplib {
class Server;
}

namespace vouchly::service {

class ServiceContext;

// Ratings and comments sent from the app: POST /api/v1/feedback.
class FeedbackApi {
public:
    explicit FeedbackApi(ServiceContext& context) : _context(context) {}
    void addRoutes(httplib::Server& server);

private:
    ServiceContext& _context;
};

} // namespace vouchly::service
