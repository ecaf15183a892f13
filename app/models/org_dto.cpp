/*
 * Converts an organisation record. All three keys must be strings, and they are written back in
 * that order.
 */
#include "models/org_dto.h"

namespace vouchly::models {

OrgDto OrgDto::fromJson(const Json& json) {
    const JsonObjectReader reader(json);
    OrgDto org;
    org.orgId = reader.text("org_id");
    org.name = reader.text("name");
    org.description = reader.text("description");
    return org;
}

Json OrgDto::toJson() const {
    return Json{
        {"org_id", orgId},
        {"name", name},
        {"description", description},
    };
}

} // namespace vouchly::models
