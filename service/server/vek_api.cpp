/*
 * HTTP routes for registering, reading, listing, editing and deleting containers (VEKs) and for
 * managing their owners and the people they are shared with. Every handler holds the context lock
 * for the whole request and authenticates the caller first. A handler that names one container
 * resolves the caller's rights through VekAccess::of before acting. Records go out through
 * vekFromRow, which blanks a private name or description for callers without full access.
 * Registration validates the whole body, identity, permission and uniqueness before writing the
 * container, owners, sharees, objects and events inside one database transaction.
 */
#include "server/vek_api.h"

#include "server/auth_api.h"
#include "server/http_error.h"
#include "server/org_api.h"
#include "server/service_context.h"
#include "server/vek_access.h"

#include <httplib.h>

#include <algorithm>
#include <filesystem>
#include <set>

namespace vouchly::service {

namespace {

// vekFromRow reads these columns by position, so their order must match its indices. Index 5 turns
// the stored file into a hosted flag. Index 13 uses COALESCE so a container without objects
// reports 0 rather than NULL.
constexpr const char* vekColumns =
    "v.vek_id, v.name, v.created_by, v.description, v.hash, v.stored_file_id IS NOT NULL, v.hashsha1, "
    "v.creation_timestamp, v.name_is_public, v.description_is_public, v.downloads, v.header_downloads, "
    "(SELECT COUNT(*) FROM objects o WHERE o.vek_id = v.vek_id), "
    "(SELECT COALESCE(SUM(o.length), 0) FROM objects o WHERE o.vek_id = v.vek_id)";

// {"a", "b"} gives "a, b"; an empty list gives "".
std::string joined(const std::vector<std::string>& values) {
    std::string text;
    for (const auto& value : values) {
        text += (text.empty() ? "" : ", ") + value;
    }
    return text;
}

// Keeps the first spelling of each person (addresses compare without case).
std::vector<std::string> withoutDuplicates(const std::vector<std::string>& users) {
    // Lowercases byte by byte, so only ASCII letters fold, and empty entries are dropped:
    // ["Ann@x", "ann@X", ""] gives ["Ann@x"].
    std::vector<std::string> unique;
    std::set<std::string> seen;
    for (const auto& user : users) {
        std::string key = user;
        std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
        if (!user.empty() && seen.insert(key).second) {
            unique.push_back(user);
        }
    }
    return unique;
}

std::vector<std::string> userList(Database& database, const char* table, const std::string& vekId) {
    // The table is one of the two membership tables named by the callers in this file. Ordering by
    // position returns users in the order they were stored.
    auto rows = database.prepare(std::string("SELECT user_id FROM ") + table + " WHERE vek_id = ? ORDER BY position");
    rows.bind(1, vekId);
    std::vector<std::string> users;
    while (rows.step()) {
        users.push_back(rows.text(0));
    }
    return users;
}

// The row must come from a query selecting vekColumns. Each call runs one more query for the
// container's licence list, in stored order. The name and description are blank unless the caller
// has full access or the matching public flag is set.
Json vekFromRow(Statement& row, bool full, Database& database) {
    const std::string vekId = row.text(0);
    Json licences = Json::array();
    auto attached = database.prepare("SELECT license_id FROM vek_licenses WHERE vek_id = ? ORDER BY position");
    attached.bind(1, vekId);
    while (attached.step()) {
        licences.push_back(attached.text(0));
    }
    const bool namePublic = row.boolean(8);
    const bool descriptionPublic = row.boolean(9);
    return Json{{"vek_id", vekId},
                {"name", full || namePublic ? row.text(1) : std::string()},
                {"created_by", row.text(2)},
                {"description", full || descriptionPublic ? row.text(3) : std::string()},
                {"hash", row.text(4)},
                {"is_hosted", row.boolean(5)},
                {"hashsha1", row.text(6)},
                {"creation_timestamp", row.text(7)},
                {"name_is_public", namePublic},
                {"description_is_public", descriptionPublic},
                {"required_licenses", std::move(licences)},
                {"downloads", row.integer(10)},
                {"header_downloads", row.integer(11)},
                {"object_count", row.integer(12)},
                {"object_size", row.integer(13)}};
}

// The fields are declared in the order readObject's aggregate initializer fills them.
struct ObjectRegistration {
    std::string objectId, path, name, description, mimeType, hash, encryptedHash, encryptionType;
    std::int64_t length = 0, offset = 0;
    bool compressed = false, isPublic = false, allowExtraction = false;
    Json encryptionParameters;
};

// Every field is required and of a fixed type. A failure throws a 400 through the require helpers
// or the checks below.
ObjectRegistration readObject(const Json& object) {
    requireObject(object, "Each object");
    // Positional initialization: eight strings, then length and offset, then three flags, then an
    // empty parameters object filled below.
    ObjectRegistration registration{requireString(object, "object_id"),
                                    requireString(object, "path"),
                                    requireString(object, "name"),
                                    requireString(object, "description"),
                                    requireString(object, "mime_type"),
                                    requireString(object, "hash"),
                                    requireString(object, "encrypted_hash"),
                                    requireString(object, "encryption_type"),
                                    requireInteger(object, "length"),
                                    requireInteger(object, "offset"),
                                    requireBool(object, "compressed"),
                                    requireBool(object, "is_public"),
                                    requireBool(object, "allow_extraction"),
                                    Json::object()};
    if (registration.objectId.empty() || registration.length < 0 || registration.offset < 0) {
        throw HttpError(400, "Each object needs an identifier and a non-negative length and offset");
    }
    const auto parameters = object.find("encryption_parameters");
    if (parameters == object.end() || !parameters->is_object()) {
        throw HttpError(400, "Field \"encryption_parameters\" is missing or is not an object");
    }
    // Only string values are copied, so the stored parameters are always a flat map of strings.
    for (const auto& [key, value] : parameters->items()) {
        if (!value.is_string()) {
            throw HttpError(400, "Every encryption parameter must be a string");
        }
        registration.encryptionParameters[key] = value;
    }
    // Run after copying, only to insist that "key" and "iv" are present as strings.
    requireString(*parameters, "key");
    requireString(*parameters, "iv");
    return registration;
}

} // namespace

// Full access shows the private name and description; otherwise they are blanked. An unknown
// container gives a 404.
Json VekApi::vekJson(const std::string& vekId, bool full) {
    auto row = _context.database().prepare(std::string("SELECT ") + vekColumns + " FROM veks v WHERE v.vek_id = ?");
    if (!row.bind(1, vekId).step()) {
        throw HttpError(404, "No such VEK");
    }
    return vekFromRow(row, full, _context.database());
}

// Lists containers in which the user appears in membershipTable. The exclusion clause may reuse ?1
// for the same user. The count uses the same filter, so the total matches the pages. Newest come
// first, with vek_id breaking ties so pages do not overlap or skip. Every listed container has the
// caller as owner or sharee, so rows use the full view.
Json VekApi::vekPage(const char* membershipTable, const std::string& userId, const std::string& exclusion,
                     const Paging& paging) {
    auto& database = _context.database();
    const std::string filter = std::string(" FROM veks v JOIN ") + membershipTable +
                               " m ON m.vek_id = v.vek_id WHERE m.user_id = ?1" + exclusion;
    auto count = database.prepare("SELECT COUNT(*)" + filter);
    count.bind(1, userId).step();
    auto rows = database.prepare(std::string("SELECT ") + vekColumns + filter +
                                 " ORDER BY v.creation_timestamp DESC, v.vek_id LIMIT ?2 OFFSET ?3");
    rows.bind(1, userId).bind(2, paging.limit).bind(3, paging.skip);
    Json data = Json::array();
    while (rows.step()) {
        data.push_back(vekFromRow(rows, true, database));
    }
    return pagingEnvelope(paging, std::move(data), count.integer(0));
}

// Failures come in a fixed order: 400 for a malformed body, then 403 for the wrong creator or a
// missing permission, then 409 for a known id. All of them happen before anything is written.
void VekApi::registerVek(const Json& body, const std::string& callerId, const std::string& ipAddress) {
    requireObject(body, "The registration");
    const std::string orgId = requireString(body, "org_id");
    const std::string vekId = requireString(body, "vek_id");
    const std::string name = requireString(body, "name");
    const std::string description = requireString(body, "description");
    const std::string hash = requireString(body, "hash");
    const std::string hashSha1 = requireString(body, "hashsha1");
    const std::string createdBy = requireString(body, "created_by");
    // A bad timestamp is held as nullopt and rejected with the empty-id case below.
    const auto timestamp = parseIso8601(requireString(body, "creation_timestamp"));
    const bool namePublic = requireBool(body, "is_name_public");
    const bool descriptionPublic = requireBool(body, "is_description_public");
    const bool sendInvites = requireBool(body, "send_invites");
    // Left with duplicates for now. The caller is prepended later and the list is deduplicated
    // then, so the caller's own spelling wins.
    auto owners = requireStringList(body, "owners");
    const auto sharedWith = withoutDuplicates(requireStringList(body, "shared_with"));
    const auto objectsField = body.find("objects");
    if (objectsField == body.end() || !objectsField->is_array()) {
        throw HttpError(400, "Field \"objects\" is missing or is not a list");
    }
    std::vector<ObjectRegistration> objects;
    std::set<std::string> objectIds;
    for (const Json& object : *objectsField) {
        objects.push_back(readObject(object));
        // Two objects both named "a" are rejected, even if they differ in every other field.
        if (!objectIds.insert(objects.back().objectId).second) {
            throw HttpError(400, "Object identifiers must be unique within a VEK");
        }
    }
    if (vekId.empty() || !timestamp) {
        throw HttpError(400, "A VEK needs an identifier and an ISO 8601 creation time");
    }

    auto& database = _context.database();
    // SQLite's NOCASE compares ASCII case-insensitively, so "Ann@x" as created_by matches the
    // caller "ann@x".
    auto self = database.prepare("SELECT ? = ? COLLATE NOCASE");
    if (!self.bind(1, createdBy).bind(2, callerId).step() || !self.boolean(0)) {
        throw HttpError(403, "A VEK can only be registered by its creator");
    }
    const auto permissions = OrgApi::permissionsOf(database, orgId, callerId);
    // No permission list, or one without "create_vek", is refused.
    if (!permissions || std::find(permissions->begin(), permissions->end(), "create_vek") == permissions->end()) {
        throw HttpError(403, "You may not create VEKs in this organization");
    }
    auto existing = database.prepare("SELECT 1 FROM veks WHERE vek_id = ?");
    if (existing.bind(1, vekId).step()) {
        throw HttpError(409, "This VEK is already registered");
    }
    // The caller becomes owner position 0. Deduplicating afterwards drops any differently cased
    // copy of the caller from the body's list.
    owners.insert(owners.begin(), callerId);
    owners = withoutDuplicates(owners);

    database.transaction([&] {
        // created_by stores the caller's id rather than the body's spelling. The time is stored
        // normalized to UTC: "2025-01-01T10:00:00+02:00" becomes "2025-01-01T08:00:00.000Z".
        database
            .prepare("INSERT INTO veks (vek_id, org_id, name, description, hash, hashsha1, created_by, creation_timestamp, "
                     "name_is_public, description_is_public) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .bind(1, vekId)
            .bind(2, orgId)
            .bind(3, name)
            .bind(4, description)
            .bind(5, hash)
            .bind(6, hashSha1)
            .bind(7, callerId)
            .bind(8, formatIsoUtc(*timestamp))
            .bind(9, namePublic)
            .bind(10, descriptionPublic)
            .run();
        // Position keeps the order of owners for userList.
        for (std::size_t i = 0; i < owners.size(); ++i) {
            database.prepare("INSERT INTO vek_owners (vek_id, user_id, position) VALUES (?, ?, ?)")
                .bind(1, vekId)
                .bind(2, owners[i])
                .bind(3, static_cast<std::int64_t>(i))
                .run();
        }
        // Runs inside the same transaction, and sends invites when send_invites is set.
        replaceSharing(vekId, sharedWith, sendInvites);
        // Objects keep the order of the request through their position.
        for (std::size_t i = 0; i < objects.size(); ++i) {
            const auto& object = objects[i];
            database
                .prepare("INSERT INTO objects (vek_id, object_id, position, path, name, description, mime_type, length, "
                         "compressed, offset, hash, encrypted_hash, encryption_type, encryption_parameters, is_public, "
                         "allow_extraction) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                .bind(1, vekId)
                .bind(2, object.objectId)
                .bind(3, static_cast<std::int64_t>(i))
                .bind(4, object.path)
                .bind(5, object.name)
                .bind(6, object.description)
                .bind(7, object.mimeType)
                .bind(8, object.length)
                .bind(9, object.compressed)
                .bind(10, object.offset)
                .bind(11, object.hash)
                .bind(12, object.encryptedHash)
                .bind(13, object.encryptionType)
                .bind(14, object.encryptionParameters.dump())
                .bind(15, object.isPublic)
                .bind(16, object.allowExtraction)
                .run();
        }
        // The events are written inside the transaction with the rows they describe. The sharing
        // event is recorded only when someone was named.
        auto& events = _context.events();
        events.record({.vekId = vekId, .userId = callerId, .ipAddress = ipAddress, .message = "VEK registered",
                       .eventType = "VekRegistered"});
        events.record({.vekId = vekId, .userId = callerId, .ipAddress = ipAddress,
                       .message = "Ownership established: " + joined(owners), .eventType = "OwnershipChanged"});
        if (!sharedWith.empty()) {
            events.record({.vekId = vekId, .userId = callerId, .ipAddress = ipAddress,
                           .message = "Shared with: " + joined(sharedWith), .eventType = "SharedUserChanged"});
        }
    });
}

// Deletes every sharing row for the container and inserts the given list in order. The list
// therefore replaces the old one, and an empty list removes all sharing. Each callsite passes a
// list already passed through withoutDuplicates. An invite goes to each user only when sendInvite
// is set.
void VekApi::replaceSharing(const std::string& vekId, const std::vector<std::string>& users, bool sendInvite) {
    auto& database = _context.database();
    database.prepare("DELETE FROM vek_shares WHERE vek_id = ?").bind(1, vekId).run();
    for (std::size_t i = 0; i < users.size(); ++i) {
        database.prepare("INSERT INTO vek_shares (vek_id, user_id, position) VALUES (?, ?, ?)")
            .bind(1, vekId)
            .bind(2, users[i])
            .bind(3, static_cast<std::int64_t>(i))
            .run();
        if (sendInvite) {
            AuthApi::inviteUser(database, users[i]);
        }
    }
}

void VekApi::addRoutes(httplib::Server& server) {
    // The answer echoes the body's vek_id, which registerVek has already required to be a string.
    server.Post("/api/v1/veks/register", [this](const httplib::Request& request, httplib::Response& response) {
        auto lock = _context.lock();
        const auto caller = _context.authenticate(request);
        const Json body = parseJsonBody(request);
        registerVek(body, caller.userId, request.remote_addr);
        sendJson(response, Json{{"vek_id", body["vek_id"]}});
    });

    addListRoutes(server);

    // Anyone who can authenticate may open a known container. Without ownership or sharing, they
    // see its private fields blanked. Every view is recorded as an event.
    server.Get(R"(/api/v1/veks/([^/]+))", [this](const httplib::Request& request, httplib::Response& response) {
        auto lock = _context.lock();
        const auto caller = _context.authenticate(request);
        const auto access = VekAccess::of(_context.database(), request.matches[1].str(), caller.userId);
        const Json vek = vekJson(access.vekId, access.full());
        _context.events().record({.vekId = access.vekId, .userId = caller.userId, .ipAddress = request.remote_addr,
                                  .message = "VEK details opened", .eventType = "VekAccess"});
        sendJson(response, vek);
    });

    server.Put(R"(/api/v1/veks/([^/]+))", [this](const httplib::Request& request, httplib::Response& response) {
        auto lock = _context.lock();
        const auto caller = _context.authenticate(request);
        // The body is validated before the access lookup, so a malformed body gets a 400 even for
        // an unknown container.
        const Json body = parseJsonBody(request);
        requireObject(body, "The update");
        const std::string name = requireString(body, "name");
        const std::string description = requireString(body, "description");
        const bool namePublic = requireBool(body, "name_is_public");
        const bool descriptionPublic = requireBool(body, "description_is_public");
        const auto access = VekAccess::of(_context.database(), request.matches[1].str(), caller.userId);
        access.requireOwner("update a VEK");
        _context.database()
            .prepare("UPDATE veks SET name = ?, description = ?, name_is_public = ?, description_is_public = ? "
                     "WHERE vek_id = ?")
            .bind(1, name)
            .bind(2, description)
            .bind(3, namePublic)
            .bind(4, descriptionPublic)
            .bind(5, access.vekId)
            .run();
        _context.events().record({.vekId = access.vekId, .userId = caller.userId, .ipAddress = request.remote_addr,
                                  .message = "VEK details changed", .eventType = "MetaDataUpdate"});
        // Answers with the full view, as only an owner can reach this point.
        sendJson(response, vekJson(access.vekId, true));
    });

    server.Delete(R"(/api/v1/veks/([^/]+))", [this](const httplib::Request& request, httplib::Response& response) {
        auto lock = _context.lock();
        const auto caller = _context.authenticate(request);
        auto& database = _context.database();
        const auto access = VekAccess::of(database, request.matches[1].str(), caller.userId);
        access.requireOwner("delete a VEK");
        // The step's result is not checked, because VekAccess::of has just found this container.
        auto stored = database.prepare("SELECT stored_file_id FROM veks WHERE vek_id = ?");
        stored.bind(1, access.vekId).step();
        const auto fileId = stored.optionalText(0);
        // Events are deleted by container id along with the container row and, if one exists, its
        // stored-file row.
        database.transaction([&] {
            database.prepare("DELETE FROM events WHERE vek_id = ?").bind(1, access.vekId).run();
            database.prepare("DELETE FROM veks WHERE vek_id = ?").bind(1, access.vekId).run();
            if (fileId) {
                database.prepare("DELETE FROM stored_files WHERE file_id = ?").bind(1, *fileId).run();
            }
        });
        // The file on disk is removed only after the transaction. Errors are ignored, so a missing
        // file does not fail the deletion.
        if (fileId) {
            std::error_code ignored;
            std::filesystem::remove(_context.storageDirectory() / *fileId, ignored);
        }
        sendJson(response, Json{{"vek_id", access.vekId}, {"deleted", true}});
    });

    server.Get(R"(/api/v1/veks/([^/]+)/events)", [this](const httplib::Request& request, httplib::Response& response) {
        auto lock = _context.lock();
        const auto caller = _context.authenticate(request);
        const Paging paging = parsePaging(request);
        const auto access = VekAccess::of(_context.database(), request.matches[1].str(), caller.userId);
        // Only owners and sharees may read the event pages.
        access.requireFull("see a VEK's events");
        sendJson(response, _context.events().page(access.vekId, paging));
    });

    addPeopleRoutes(server);
}

void VekApi::addListRoutes(httplib::Server& server) {
    server.Get("/api/v1/veks/owned", [this](const httplib::Request& request, httplib::Response& response) {
        auto lock = _context.lock();
        const auto caller = _context.authenticate(request);
        const Paging paging = parsePaging(request);
        // No exclusion: every container the caller owns is listed.
        sendJson(response, vekPage("vek_owners", caller.userId, "", paging));
    });

    server.Get("/api/v1/veks/shared", [this](const httplib::Request& request, httplib::Response& response) {
        auto lock = _context.lock();
        const auto caller = _context.authenticate(request);
        const Paging paging = parsePaging(request);
        // A container someone both owns and is shared with belongs to the owned list.
        sendJson(response, vekPage("vek_shares", caller.userId,
                                   " AND NOT EXISTS (SELECT 1 FROM vek_owners w WHERE w.vek_id = v.vek_id AND "
                                   "w.user_id = ?1)",
                                   paging));
    });
}

void VekApi::addPeopleRoutes(httplib::Server& server) {
    server.Get(R"(/api/v1/veks/([^/]+)/owners)", [this](const httplib::Request& request, httplib::Response& response) {
        auto lock = _context.lock();
        const auto caller = _context.authenticate(request);
        const auto access = VekAccess::of(_context.database(), request.matches[1].str(), caller.userId);
        // Only owners see the owner list, while sharees may also see the sharing list below.
        access.requireOwner("see a VEK's owners");
        sendJson(response, Json{{"users", userList(_context.database(), "vek_owners", access.vekId)}});
    });

    server.Get(R"(/api/v1/veks/([^/]+)/shared_with)",
               [this](const httplib::Request& request, httplib::Response& response) {
                   auto lock = _context.lock();
                   const auto caller = _context.authenticate(request);
                   const auto access = VekAccess::of(_context.database(), request.matches[1].str(), caller.userId);
                   access.requireFull("see whom a VEK is shared with");
                   sendJson(response, Json{{"users", userList(_context.database(), "vek_shares", access.vekId)}});
               });

    server.Post(R"(/api/v1/veks/([^/]+)/shared_with)",
                [this](const httplib::Request& request, httplib::Response& response) {
                    auto lock = _context.lock();
                    const auto caller = _context.authenticate(request);
                    const Json body = parseJsonBody(request);
                    requireObject(body, "The sharing");
                    // Deduplicated before use, so the stored list, the event text and the response
                    // all agree.
                    const auto users = withoutDuplicates(requireStringList(body, "users"));
                    const bool sendInvite = requireBool(body, "send_invite");
                    auto& database = _context.database();
                    const auto access = VekAccess::of(database, request.matches[1].str(), caller.userId);
                    access.requireOwner("change whom a VEK is shared with");
                    // The sharing rows and the event are written in one transaction. An empty list
                    // is recorded as "Shared with nobody".
                    database.transaction([&] {
                        replaceSharing(access.vekId, users, sendInvite);
                        _context.events().record({.vekId = access.vekId, .userId = caller.userId,
                                                  .ipAddress = request.remote_addr,
                                                  .message = users.empty() ? std::string("Shared with nobody")
                                                                           : "Shared with: " + joined(users),
                                                  .eventType = "SharedUserChanged"});
                    });
                    sendJson(response, Json{{"users", users}});
                });
}

} // namespace vouchly::service
