/*
 * Serves a container's objects: it lists them, changes an object's details and releases an
 * object's decryption parameters. Each route locks the context, authenticates the caller and
 * resolves VekAccess first. The owner, sharee and full flags of that access then decide what the
 * caller sees or may do. The key route adds VekLicenseApi::hasSignedAll, so licence signatures
 * gate key release for everyone except owners. Each key decision, whether released or refused, is
 * written to the event log.
 */
#include "server/vek_object_api.h"

#include "server/http_error.h"
#include "server/json_io.h"
#include "server/service_context.h"
#include "server/vek_access.h"
#include "server/vek_license_api.h"

#include <httplib.h>

namespace vouchly::service {

void VekObjectApi::addRoutes(httplib::Server& server) {
    server.Get(R"(/api/v1/veks/([^/]+)/objects)", [this](const httplib::Request& request, httplib::Response& response) {
        auto lock = _context.lock();
        const auto caller = _context.authenticate(request);
        const auto access = VekAccess::of(_context.database(), request.matches[1].str(), caller.userId);
        // People outside the container see only its public objects.
        auto rows = _context.database().prepare(
            "SELECT object_id, name, description, path, mime_type, length, compressed, offset, hash, is_public, "
            "allow_extraction FROM objects WHERE vek_id = ? AND (? OR is_public) ORDER BY position");
        // The second placeholder is the full-access flag. When it is true the OR passes every row;
        // when it is false only rows with is_public set pass.
        rows.bind(1, access.vekId).bind(2, access.full());
        Json objects = Json::array();
        while (rows.step()) {
            objects.push_back(Json{{"object_id", rows.text(0)},
                                   {"name", rows.text(1)},
                                   {"description", rows.text(2)},
                                   {"path", rows.text(3)},
                                   {"mime_type", rows.text(4)},
                                   {"length", rows.integer(5)},
                                   {"compressed", rows.boolean(6)},
                                   {"offset", rows.integer(7)},
                                   {"hash", rows.text(8)},
                                   {"is_public", rows.boolean(9)},
                                   {"allow_extraction", rows.boolean(10)}});
        }
        sendJson(response, objects);
    });

    server.Put(R"(/api/v1/veks/([^/]+)/objects/([^/]+))", [this](const httplib::Request& request,
                                                                 httplib::Response& response) {
        auto lock = _context.lock();
        const auto caller = _context.authenticate(request);
        // All six fields are required, so a client must send the whole record even to change one
        // field. They are read before the owner check.
        const Json body = parseJsonBody(request);
        requireObject(body, "The object update");
        const std::string name = requireString(body, "name");
        const std::string description = requireString(body, "description");
        const std::string path = requireString(body, "path");
        const std::string mimeType = requireString(body, "mime_type");
        const bool isPublic = requireBool(body, "is_public");
        const bool allowExtraction = requireBool(body, "allow_extraction");
        auto& database = _context.database();
        const auto access = VekAccess::of(database, request.matches[1].str(), caller.userId);
        access.requireOwner("update a VEK's objects");
        const std::string objectId = request.matches[2].str();
        database
            .prepare("UPDATE objects SET name = ?, description = ?, path = ?, mime_type = ?, is_public = ?, "
                     "allow_extraction = ? WHERE vek_id = ? AND object_id = ?")
            .bind(1, name)
            .bind(2, description)
            .bind(3, path)
            .bind(4, mimeType)
            .bind(5, isPublic)
            .bind(6, allowExtraction)
            .bind(7, access.vekId)
            .bind(8, objectId)
            .run();
        // No affected row means the object id is unknown or belongs to another container; both
        // cases give 404.
        if (database.changes() == 0) {
            throw HttpError(404, "No such object in this VEK");
        }
        _context.events().record({.vekId = access.vekId, .objectId = objectId, .userId = caller.userId,
                                  .ipAddress = request.remote_addr, .message = "Object details changed: " + name,
                                  .eventType = "MetaDataUpdate", .fileType = mimeType});
        sendJson(response, Json{{"object_id", objectId}});
    });

    server.Get(R"(/api/v1/veks/([^/]+)/objects/([^/]+)/key)", [this](const httplib::Request& request,
                                                                      httplib::Response& response) {
        auto lock = _context.lock();
        const auto caller = _context.authenticate(request);
        auto& database = _context.database();
        const auto access = VekAccess::of(database, request.matches[1].str(), caller.userId);
        const std::string objectId = request.matches[2].str();
        auto object = database.prepare(
            "SELECT name, mime_type, is_public, encryption_type, encryption_parameters FROM objects "
            "WHERE vek_id = ? AND object_id = ?");
        if (!object.bind(1, access.vekId).bind(2, objectId).step()) {
            throw HttpError(404, "No such object in this VEK");
        }
        const std::string name = object.text(0);
        const std::string mimeType = object.text(1);
        // The event is filled here once and completed below with a message and, on refusal, a
        // severity. Both outcomes are therefore logged with the same object and caller details.
        EventRecord event{.vekId = access.vekId, .objectId = objectId, .userId = caller.userId,
                          .ipAddress = request.remote_addr, .eventType = "KeyAccess", .fileType = mimeType};
        // Owners always get the key; the people it is shared with, and anyone for a public
        // object, only once they signed every licence attached to the container.
        std::string refusal;
        // Example: a sharee of a container with two licences who signed only one of them at its
        // current revision gets the second refusal. With no licences attached, hasSignedAll is
        // true and the key is released.
        if (!access.owner) {
            if (!access.sharee && !object.boolean(2)) {
                refusal = "This object is not shared with you";
            } else if (!VekLicenseApi::hasSignedAll(database, access.vekId, caller.userId)) {
                refusal = "Every licence of this VEK must be signed first";
            }
        }
        // The refusal is logged before the throw ends the handler.
        if (!refusal.empty()) {
            event.severity = "Warning";
            event.message = "Key refused for " + name + "//" + mimeType;
            _context.events().record(event);
            throw HttpError(403, refusal);
        }
        // The counter grows only for released keys; refused requests leave it unchanged.
        database.prepare("UPDATE objects SET key_requests = key_requests + 1 WHERE vek_id = ? AND object_id = ?")
            .bind(1, access.vekId)
            .bind(2, objectId)
            .run();
        event.message = "Key released for " + name + "//" + mimeType;
        _context.events().record(event);
        // The parameters are stored as JSON text and returned as a parsed JSON value, not as a
        // string.
        sendJson(response, Json{{"encryption_type", object.text(3)},
                                {"encryption_parameters", Json::parse(object.text(4))}});
    });
}

} // namespace vouchly::service
