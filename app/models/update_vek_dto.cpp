/*
 * Writes a container's new name and description with their two visibility flags as one snake-case
 * JSON object.
 */
#include "models/update_vek_dto.h"

namespace vouchly::models {

Json UpdateVekDto::toJson() const {
    return Json{
        {"name", name},
        {"description", description},
        {"name_is_public", nameIsPublic},
        {"description_is_public", descriptionIsPublic},
    };
}

} // namespace vouchly::models
