#include "models/add_licenses_dto.h"

namespace vouchly::models {

// Serialises the licence identifiers under the single key "license_ids".
Json AddLicensesDto::toJson() const { return Json{{"license_ids", licensesToAdd}}; }

} // namespace vouchly::models
