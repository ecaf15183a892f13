/*
 * Serves the licences attached to a container: it lists them with the caller's signature state,
 * attaches licences of the container's organization, and signs a licence's current revision. Each
 * route takes the context lock, authenticates the caller and resolves the container through
 * VekAccess, then uses access.vekId from there on. A signature is tied to a licence revision, so
 * it counts only while that revision is still the licence's current one. hasSignedAll applies the
 * same rule, and the object key route calls it before releasing a key.
 */
#include "server/vek_license_api.h"

#include "server/crypto.h"
#include "server/http_error.h"
#include "server/service_context.h"
#include "server/vek_access.h"

#include <httplib.h>

#include <charconv>

namespace vouchly::service {

// Asks whether any attached licence lacks the user's signature at its current revision, then
// negates the answer. A container with no licences has nothing unsigned, so the result is true. A
// signature for an older revision does not count.
bool VekLicenseApi::hasSignedAll(Database& database, const std::string& vekId, const std::string& userId) {
    auto unsigned_ = database.prepare(
        "SELECT EXISTS (SELECT 1 FROM vek_licenses a JOIN licenses l ON l.license_id = a.license_id "
        "WHERE a.vek_id = ?1 AND NOT EXISTS (SELECT 1 FROM signatures s WHERE s.vek_id = a.vek_id AND "
        "s.license_id = a.license_id AND s.user_id = ?2 AND s.revision = l.revision))");
    unsigned_.bind(1, vekId).bind(2, userId).step();
    return !unsigned_.boolean(0);
}

// Reads columns 0 to 6 in the order of licenseColumns. The hash is computed from the body on every
// call.
Json VekLicenseApi::licenseJson(const Statement& row) {
    return Json{{"license_id", row.text(0)}, {"revision", row.integer(1)}, {"title", row.text(2)},
                {"body", row.text(3)},       {"hash", sha256Hex(row.text(3))}, {"creator", row.text(4)},
                {"timestamp", row.text(5)},  {"is_required", row.boolean(6)}};
}

void VekLicenseApi::addRoutes(httplib::Server& server) {
    server.Get(R"(/api/v1/veks/([^/]+)/licenses)", [this](const httplib::Request& request, httplib::Response& response) {
        auto lock = _context.lock();
        const auto caller = _context.authenticate(request);
        const auto access = VekAccess::of(_context.database(), request.matches[1].str(), caller.userId);
        // Column 7 comes after the seven licence columns and holds the caller's signature time.
        // The left join keeps unsigned licences, with a null in that column. The first placeholder
        // belongs to the join and the second to the WHERE clause, which is why user then container
        // is the bind order.
        auto rows = _context.database().prepare(
            std::string("SELECT ") + licenseColumns +
            ", s.signed_at FROM vek_licenses a JOIN licenses l ON l.license_id = a.license_id "
            "LEFT JOIN signatures s ON s.vek_id = a.vek_id AND s.license_id = a.license_id AND s.user_id = ? "
            "AND s.revision = l.revision WHERE a.vek_id = ? ORDER BY a.position");
        rows.bind(1, caller.userId).bind(2, access.vekId);
        Json licences = Json::array();
        while (rows.step()) {
            // An unsigned licence reports is_signed false and an empty signature_date.
            const auto signedAt = rows.optionalText(7);
            licences.push_back(Json{{"license", licenseJson(rows)},
                                    {"is_signed", signedAt.has_value()},
                                    {"signature_date", signedAt.value_or("")}});
        }
        sendJson(response, licences);
    });

    server.Post(R"(/api/v1/veks/([^/]+)/licenses)", [this](const httplib::Request& request, httplib::Response& response) {
        auto lock = _context.lock();
        const auto caller = _context.authenticate(request);
        const Json body = parseJsonBody(request);
        requireObject(body, "The licences");
        // The body's shape is checked before the container lookup.
        const auto licenseIds = requireStringList(body, "license_ids");
        auto& database = _context.database();
        const auto access = VekAccess::of(database, request.matches[1].str(), caller.userId);
        access.requireOwner("attach licences");
        database.transaction([&] {
            for (const auto& licenseId : licenseIds) {
                // Only licences of the container's own organization may be attached. The first
                // unknown id throws a 404 out of the transaction.
                auto licence = database.prepare("SELECT title FROM licenses WHERE license_id = ? AND org_id = ?");
                if (!licence.bind(1, licenseId).bind(2, access.orgId).step()) {
                    throw HttpError(404, "No such licence in this VEK's organization: " + licenseId);
                }
                // The new licence goes after the last one: with positions 0 and 1 taken it gets 2,
                // and a container's first licence gets 0 from the -1 default.
                database
                    .prepare("INSERT OR IGNORE INTO vek_licenses (vek_id, license_id, position) VALUES (?1, ?2, "
                             "(SELECT COALESCE(MAX(position), -1) + 1 FROM vek_licenses WHERE vek_id = ?1))")
                    .bind(1, access.vekId)
                    .bind(2, licenseId)
                    .run();
                // An event is recorded only when the insert actually added a row.
                if (database.changes() > 0) {
                    _context.events().record({.vekId = access.vekId, .userId = caller.userId,
                                              .ipAddress = request.remote_addr,
                                              .message = "License attached: " + licence.text(0),
                                              .eventType = "LicenseUpdated"});
                }
            }
        });
        // Echoes every requested id, including any the insert ignored.
        sendJson(response, Json{{"license_ids", licenseIds}});
    });

    server.Post(R"(/api/v1/veks/([^/]+)/licenses/([^/]+)/sign)", [this](const httplib::Request& request,
                                                                         httplib::Response& response) {
        auto lock = _context.lock();
        const auto caller = _context.authenticate(request);
        // A body is optional and unused, but when present it must still parse as JSON.
        if (!request.body.empty()) {
            parseJsonBody(request);
        }
        const std::string revisionText = request.get_param_value("revision");
        std::int64_t revision = 0;
        const auto [end, error] =
            std::from_chars(revisionText.data(), revisionText.data() + revisionText.size(), revision);
        // The whole parameter must be a base-10 integer: "3" passes, while "", "3a" or " 3" fail
        // with 400.
        if (revisionText.empty() || error != std::errc() || end != revisionText.data() + revisionText.size()) {
            throw HttpError(400, "Query parameter \"revision\" must be an integer");
        }
        auto& database = _context.database();
        const auto access = VekAccess::of(database, request.matches[1].str(), caller.userId);
        const std::string licenseId = request.matches[2].str();
        auto licence = database.prepare(
            "SELECT l.title, l.revision FROM vek_licenses a JOIN licenses l ON l.license_id = a.license_id "
            "WHERE a.vek_id = ? AND a.license_id = ?");
        if (!licence.bind(1, access.vekId).bind(2, licenseId).step()) {
            throw HttpError(404, "This licence is not attached to this VEK");
        }
        // A client holding an older revision gets 409 rather than a signature.
        if (licence.integer(1) != revision) {
            throw HttpError(409, "This is not the licence's current revision");
        }
        database
            .prepare("INSERT OR IGNORE INTO signatures (vek_id, license_id, user_id, revision, signed_at) "
                     "VALUES (?, ?, ?, ?, ?)")
            .bind(1, access.vekId)
            .bind(2, licenseId)
            .bind(3, caller.userId)
            .bind(4, revision)
            .bind(5, formatIsoUtc(_context.now()))
            .run();
        // When the insert adds no row, the reply still says signed, but with 202 and no event.
        if (database.changes() == 0) {
            sendJson(response, Json{{"license_id", licenseId}, {"is_signed", true}}, 202);
            return;
        }
        _context.events().record({.vekId = access.vekId, .userId = caller.userId, .ipAddress = request.remote_addr,
                                  .message = "License signed: " + licence.text(0), .eventType = "LicenseSigned"});
        sendJson(response, Json{{"license_id", licenseId}, {"is_signed", true}});
    });
}

} // namespace vouchly::service
