/*
 * Loads a JSON seed into the database. It checks the top-level lists first, then, under the
 * context lock and inside one transaction, inserts organisations, users with hashed passwords and
 * their memberships, licences and places. databaseIsEmpty lets the caller decide whether to seed
 * at all.
 */
#include "server/seed_loader.h"

#include "server/http_error.h"
#include "server/service_context.h"

namespace vouchly::service {

namespace {

// Returns a reference into seed, so the result lives only as long as seed does; a key that is
// absent or holds anything but an array gives a 400.
const Json& requireList(const Json& seed, const char* key) {
    const auto it = seed.find(key);
    if (it == seed.end() || !it->is_array()) {
        throw HttpError(400, std::string("Seed key \"") + key + "\" is missing or is not a list");
    }
    return *it;
}

} // namespace

// Adds the three row counts in one query, so the result is true only when orgs, users and veks are
// all empty; with 0 + 1 + 0 it returns false.
bool SeedLoader::databaseIsEmpty() {
    auto lock = _context.lock();
    auto count = _context.database().prepare(
        "SELECT (SELECT COUNT(*) FROM orgs) + (SELECT COUNT(*) FROM users) + (SELECT COUNT(*) FROM veks)");
    count.step();
    return count.integer(0) == 0;
}

void SeedLoader::load(const Json& seed) {
    // These checks run before the lock is taken, so a seed without "users" fails without touching
    // the database.
    requireObject(seed, "The seed");
    const Json& orgs = requireList(seed, "orgs");
    const Json& users = requireList(seed, "users");
    const Json& licenses = requireList(seed, "licenses");
    const Json noPlaces = Json::array();
    // An absent "places" becomes the empty local list, but a "places" that is present and not a
    // list still throws.
    const Json& places = seed.contains("places") ? requireList(seed, "places") : noPlaces;

    auto lock = _context.lock();
    auto& database = _context.database();
    // Everything inside is one transaction, so a throw from any row, such as the second user
    // lacking "last_name", also leaves out the rows inserted before it.
    database.transaction([&] {
        for (const Json& org : orgs) {
            requireObject(org, "Each organization");
            // Organisations go first because memberships and licences name an org_id.
            database.prepare("INSERT INTO orgs (org_id, name, description) VALUES (?, ?, ?)")
                .bind(1, requireString(org, "org_id"))
                .bind(2, requireString(org, "name"))
                .bind(3, requireString(org, "description"))
                .run();
        }
        for (const Json& user : users) {
            requireObject(user, "Each user");
            const std::string userId = requireString(user, "user_id");
            database
                .prepare("INSERT INTO users (user_id, first_name, last_name, password_hash) VALUES (?, ?, ?, ?)")
                .bind(1, userId)
                .bind(2, requireString(user, "first_name"))
                .bind(3, requireString(user, "last_name"))
                .bind(4, _context.passwords().hash(requireString(user, "password")))
                .run();
            const auto memberships = user.find("orgs");
            if (memberships == user.end() || !memberships->is_object()) {
                throw HttpError(400, "Seed user " + userId + " needs \"orgs\": an object of permission lists");
            }
            for (const auto& [orgId, permissions] : memberships->items()) {
                // Wrapping the value as {"permissions": value} reuses requireStringList's check;
                // the names are then stored as JSON array text, such as ["read"].
                const auto names = requireStringList(Json{{"permissions", permissions}}, "permissions");
                database.prepare("INSERT INTO memberships (org_id, user_id, permissions) VALUES (?, ?, ?)")
                    .bind(1, orgId)
                    .bind(2, userId)
                    .bind(3, Json(names).dump())
                    .run();
            }
        }
        for (const Json& licence : licenses) {
            requireObject(licence, "Each licence");
            database
                .prepare("INSERT INTO licenses (license_id, org_id, revision, title, body, is_required, creator, "
                         "timestamp) VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
                .bind(1, requireString(licence, "license_id"))
                .bind(2, requireString(licence, "org_id"))
                .bind(3, requireInteger(licence, "revision"))
                .bind(4, requireString(licence, "title"))
                .bind(5, requireString(licence, "body"))
                .bind(6, requireBool(licence, "is_required"))
                .bind(7, requireString(licence, "creator"))
                .bind(8, requireString(licence, "timestamp"))
                .run();
        }
        for (const Json& place : places) {
            _context.events().setPlace(place);
        }
    });
}

} // namespace vouchly::service
