/*
 * Registers one handler that authenticates the caller, checks the feedback body field by field,
 * and stores the whole body as JSON text with the caller's id and the time it was received.
 */
#include "server/feedback_api.h"

#include "server/http_error.h"
#include "server/json_io.h"
#include "server/service_context.h"

#include <httplib.h>

namespace vouchly::service {

void FeedbackApi::addRoutes(httplib::Server& server) {
    server.Post("/api/v1/feedback", [this](const httplib::Request& request, httplib::Response& response) {
        // Taken first, so authentication, validation and the insert all run under the service
        // lock.
        auto lock = _context.lock();
        const auto caller = _context.authenticate(request);
        const Json body = parseJsonBody(request);
        requireObject(body, "The feedback");
        for (const char* key : {"product", "version", "flow", "context", "comment"}) {
            requireString(body, key);
        }
        // Only validated: a session that is present must be a string or null. Its value is not
        // read here, but it stays in the stored body.
        optionalString(body, "session");
        // A missing platform gets its own 400 here; otherwise platform must be an object holding
        // os, version and architecture strings.
        const auto platform = body.find("platform");
        if (platform == body.end()) {
            throw HttpError(400, "Field \"platform\" is missing");
        }
        requireObject(*platform, "Field \"platform\"");
        for (const char* key : {"os", "version", "architecture"}) {
            requireString(*platform, key);
        }
        // The rating must be an integer from 0 to 5, so 6 or -1 gives 400, and a value such as 4.5
        // already fails inside requireInteger.
        const std::int64_t experience = requireInteger(body, "experience");
        if (experience < 0 || experience > 5) {
            throw HttpError(400, "Field \"experience\" must be between 0 and 5");
        }
        // The stored text is the whole checked body, including any extra fields the client sent.
        _context.database()
            .prepare("INSERT INTO feedback (user_id, received_at, body) VALUES (?, ?, ?)")
            .bind(1, caller.userId)
            .bind(2, toMillis(_context.now()))
            .bind(3, body.dump())
            .run();
        sendJson(response, Json{{"received", true}});
    });
}

} // namespace vouchly::service
