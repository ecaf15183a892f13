/*
 * Writes an object's changed properties as one snake-case JSON object; all six keys are written,
 * including empty texts and false flags.
 */
#include "models/update_object_dto.h"

namespace vouchly::models {

Json UpdateObjectDto::toJson() const {
    return Json{
        {"name", name},
        {"description", description},
        {"path", path},
        {"mime_type", mimeType},
        {"is_public", isPublic},
        {"allow_extraction", allowExtraction},
    };
}

} // namespace vouchly::models
