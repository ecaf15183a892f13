/*
 * Converts a licence to and from JSON. Every key is required except "isSelected", and the keys are
 * written back in the same order.
 */
#include "models/license_dto.h"

namespace vouchly::models {

LicenseDto LicenseDto::fromJson(const Json& json) {
    const JsonObjectReader reader(json);
    LicenseDto license;
    license.licenseId = reader.text("license_id");
    // This uses integer rather than exactInteger, so 2.0 or 2.7 are accepted and both give
    // revision 2.
    license.revision = reader.integer("revision");
    license.title = reader.text("title");
    license.body = reader.text("body");
    license.hash = reader.text("hash");
    license.creator = reader.text("creator");
    license.timestamp = reader.text("timestamp");
    license.isRequired = reader.boolean("is_required");
    // The key is camel-case, unlike the others. It is always written back as a boolean, never
    // null.
    license.isSelected = reader.booleanOr("isSelected", false);
    return license;
}

Json LicenseDto::toJson() const {
    return Json{
        {"license_id", licenseId},
        {"revision", revision},
        {"title", title},
        {"body", body},
        {"hash", hash},
        {"creator", creator},
        {"timestamp", timestamp},
        {"is_required", isRequired},
        {"isSelected", isSelected},
    };
}

} // namespace vouchly::models
