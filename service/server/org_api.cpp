/*
 * Serves the organisation routes: the caller's organisations, an organisation's licences, its
 * member list, one member's permissions, and adding or updating a member. Every handler takes the
 * service lock and authenticates before reading the database. Routes under one organisation first
 * pass requireMember, which returns the caller's permission list for checks such as manage_users.
 * Permissions are kept in memberships as JSON array text; the PUT handler writes it, and
 * permissionsOf and the member list parse it back.
 */
#include "server/org_api.h"

#include "server/auth_api.h"
#include "server/http_error.h"
#include "server/json_io.h"
#include "server/service_context.h"
#include "server/vek_license_api.h"

#include <httplib.h>

#include <algorithm>

namespace vouchly::service {

namespace {

// Exact, case-sensitive match of a permission name.
bool contains(const std::vector<std::string>& values, const std::string& value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

} // namespace

std::optional<std::vector<std::string>> OrgApi::permissionsOf(Database& database, const std::string& orgId,
                                                              const std::string& userId) {
    // No row means no membership. The stored text is parsed as a JSON array of strings, the form
    // the PUT handler writes.
    auto row = database.prepare("SELECT permissions FROM memberships WHERE org_id = ? AND user_id = ?");
    if (!row.bind(1, orgId).bind(2, userId).step()) {
        return std::nullopt;
    }
    return Json::parse(row.text(0)).get<std::vector<std::string>>();
}

std::vector<std::string> OrgApi::requireMember(const std::string& orgId, const std::string& userId) {
    // The organisation is checked first, so an unknown id gives 404 rather than 403, even to a
    // caller who is not a member.
    auto org = _context.database().prepare("SELECT 1 FROM orgs WHERE org_id = ?");
    if (!org.bind(1, orgId).step()) {
        throw HttpError(404, "No such organization");
    }
    auto permissions = permissionsOf(_context.database(), orgId, userId);
    if (!permissions) {
        throw HttpError(403, "You are not a member of this organization");
    }
    return *permissions;
}

void OrgApi::addRoutes(httplib::Server& server) {
    server.Get("/api/v1/orgs", [this](const httplib::Request& request, httplib::Response& response) {
        auto lock = _context.lock();
        const auto caller = _context.authenticate(request);
        const Paging paging = parsePaging(request);
        auto& database = _context.database();
        // The total counts the caller's memberships, while the page joins them with orgs.
        auto count = database.prepare("SELECT COUNT(*) FROM memberships WHERE user_id = ?");
        count.bind(1, caller.userId).step();
        // Sorting by name with org_id as a tie-break keeps the page order fixed.
        auto rows = database.prepare(
            "SELECT o.org_id, o.name, o.description FROM orgs o JOIN memberships m ON m.org_id = o.org_id "
            "WHERE m.user_id = ? ORDER BY o.name, o.org_id LIMIT ? OFFSET ?");
        rows.bind(1, caller.userId).bind(2, paging.limit).bind(3, paging.skip);
        Json data = Json::array();
        while (rows.step()) {
            data.push_back(Json{{"org_id", rows.text(0)}, {"name", rows.text(1)}, {"description", rows.text(2)}});
        }
        sendJson(response, pagingEnvelope(paging, std::move(data), count.integer(0)));
    });

    server.Get(R"(/api/v1/orgs/([^/]+)/licenses)", [this](const httplib::Request& request, httplib::Response& response) {
        auto lock = _context.lock();
        const auto caller = _context.authenticate(request);
        const Paging paging = parsePaging(request);
        const std::string orgId = request.matches[1].str();
        // Any member may list licences; the permissions that requireMember returns are not checked
        // here.
        requireMember(orgId, caller.userId);
        auto& database = _context.database();
        auto count = database.prepare("SELECT COUNT(*) FROM licenses WHERE org_id = ?");
        count.bind(1, orgId).step();
        // The column list and the row-to-JSON mapping both come from VekLicenseApi, so this route
        // returns licences in that class's shape.
        auto rows = database.prepare(std::string("SELECT ") + VekLicenseApi::licenseColumns +
                                     " FROM licenses l WHERE l.org_id = ? ORDER BY l.license_id LIMIT ? OFFSET ?");
        rows.bind(1, orgId).bind(2, paging.limit).bind(3, paging.skip);
        Json data = Json::array();
        while (rows.step()) {
            data.push_back(VekLicenseApi::licenseJson(rows));
        }
        sendJson(response, pagingEnvelope(paging, std::move(data), count.integer(0)));
    });

    server.Get(R"(/api/v1/orgs/([^/]+)/users/([^/]+)/permissions)",
               [this](const httplib::Request& request, httplib::Response& response) {
                   const std::string orgId = request.matches[1].str();
                   const std::string userId = request.matches[2].str();
                   auto lock = _context.lock();
                   const auto caller = _context.authenticate(request);
                   // The caller must be a member, and the target must be one too, or the answer is
                   // 404.
                   const auto callerPermissions = requireMember(orgId, caller.userId);
                   auto permissions = permissionsOf(_context.database(), orgId, userId);
                   if (!permissions) {
                       throw HttpError(404, "No such member of this organization");
                   }
                   // The comparison runs in SQLite with NOCASE, so user ids that differ only in
                   // ASCII letter case count as the same user.
                   auto self = _context.database().prepare("SELECT ? = ? COLLATE NOCASE");
                   self.bind(1, userId).bind(2, caller.userId).step();
                   // Members may always read their own permissions; reading anyone else's requires
                   // manage_users.
                   if (!self.boolean(0) && !contains(callerPermissions, "manage_users")) {
                       throw HttpError(403, "Only user managers may see other members' permissions");
                   }
                   sendJson(response, Json{{"user_id", userId}, {"org_id", orgId}, {"permissions", *permissions}});
               });

    server.Get(R"(/api/v1/orgs/([^/]+)/users)", [this](const httplib::Request& request, httplib::Response& response) {
        const std::string orgId = request.matches[1].str();
        auto lock = _context.lock();
        const auto caller = _context.authenticate(request);
        // Any member may list all members. There is no paging, so the whole list comes back
        // ordered by user_id.
        requireMember(orgId, caller.userId);
        // is_registered comes from whether a password hash is set, so a user row created without a
        // password reads false until one is stored.
        auto rows = _context.database().prepare(
            "SELECT u.user_id, u.first_name, u.last_name, u.password_hash IS NOT NULL, u.is_invited, m.permissions "
            "FROM users u JOIN memberships m ON m.user_id = u.user_id WHERE m.org_id = ? ORDER BY u.user_id");
        rows.bind(1, orgId);
        Json users = Json::array();
        while (rows.step()) {
            users.push_back(Json{{"user_id", rows.text(0)},
                                 {"first_name", rows.text(1)},
                                 {"last_name", rows.text(2)},
                                 {"is_registered", rows.boolean(3)},
                                 {"is_invited", rows.boolean(4)},
                                 {"permissions", Json::parse(rows.text(5))}});
        }
        sendJson(response, users);
    });

    server.Put(R"(/api/v1/orgs/([^/]+)/users/([^/]+))", [this](const httplib::Request& request, httplib::Response& response) {
        const std::string orgId = request.matches[1].str();
        const std::string email = request.matches[2].str();
        auto lock = _context.lock();
        const auto caller = _context.authenticate(request);
        const Json body = parseJsonBody(request);
        requireObject(body, "The permissions");
        const auto permissions = requireStringList(body, "permissions");
        const bool sendInvite = requireBool(body, "send_invite");
        // The body is validated before the membership check, so a malformed body from a non-member
        // gets 400 rather than 403. The e-mail check only requires an @.
        if (email.find('@') == std::string::npos) {
            throw HttpError(400, "The user must be given by an e-mail address");
        }
        // Only callers holding manage_users may add or change members, their own entry included.
        if (!contains(requireMember(orgId, caller.userId), "manage_users")) {
            throw HttpError(403, "Only user managers may change members");
        }
        auto& database = _context.database();
        // Creating the user and writing the membership share one savepoint, so if either step
        // throws, neither is left behind.
        database.transaction([&] {
            if (sendInvite) {
                AuthApi::inviteUser(database, email);
            } else {
                // Without an invite, an unknown address gets a bare user row, so the member list's
                // join with users finds it; an existing user row is left untouched.
                database.prepare("INSERT OR IGNORE INTO users (user_id) VALUES (?)").bind(1, email).run();
            }
            // A conflicting membership row is replaced rather than merged, so repeating the PUT
            // with a new list sets the permissions. An empty list keeps the membership with no
            // permissions.
            database.prepare("INSERT OR REPLACE INTO memberships (org_id, user_id, permissions) VALUES (?, ?, ?)")
                .bind(1, orgId)
                .bind(2, email)
                .bind(3, Json(permissions).dump())
                .run();
        });
        // The answer echoes the request's values instead of reading the row back.
        sendJson(response, Json{{"user_id", email}, {"org_id", orgId}, {"permissions", permissions}});
    });
}

} // namespace vouchly::service
