/*
 * Enforces one user's rights on one container. of loads the container's organization and the owner
 * and sharee flags for the user in one query. requireOwner and requireFull throw a 403 naming the
 * refused action.
 */
#include "server/vek_access.h"

#include "server/database.h"
#include "server/http_error.h"

namespace vouchly::service {

void VekAccess::requireOwner(const char* action) const {
    if (!owner) {
        throw HttpError(403, std::string("Only owners may ") + action);
    }
}

void VekAccess::requireFull(const char* action) const {
    if (!full()) {
        throw HttpError(403, std::string("Only owners and the people it is shared with may ") + action);
    }
}

VekAccess VekAccess::of(Database& database, const std::string& vekId, const std::string& userId) {
    // The EXISTS subqueries give 0 or 1. A missing container yields no row and a 404, before any
    // rights check.
    auto row = database.prepare(
        "SELECT org_id, EXISTS (SELECT 1 FROM vek_owners WHERE vek_id = v.vek_id AND user_id = ?), "
        "EXISTS (SELECT 1 FROM vek_shares WHERE vek_id = v.vek_id AND user_id = ?) FROM veks v WHERE vek_id = ?");
    if (!row.bind(1, userId).bind(2, userId).bind(3, vekId).step()) {
        throw HttpError(404, "No such VEK");
    }
    return VekAccess{vekId, row.text(0), row.boolean(1), row.boolean(2)};
}

} // namespace vouchly::service
