/*
 * Converts one object's description to and from JSON. Every key is required, booleans must be true
 * JSON booleans, and the keys are written back in reading order.
 */
#include "models/object_info_dto.h"

namespace vouchly::models {

ObjectInfoDto ObjectInfoDto::fromJson(const Json& json) {
    const JsonObjectReader reader(json);
    ObjectInfoDto object;
    object.objectId = reader.text("object_id");
    object.name = reader.text("name");
    object.description = reader.text("description");
    object.path = reader.text("path");
    object.mimeType = reader.text("mime_type");
    // Length and offset accept any JSON number and truncate it toward zero, so 1024.5 gives 1024.
    // A value at or beyond 2^63 fails.
    object.length = reader.integer("length");
    object.compressed = reader.boolean("compressed");
    object.offset = reader.integer("offset");
    object.hash = reader.text("hash");
    object.isPublic = reader.boolean("is_public");
    object.allowExtraction = reader.boolean("allow_extraction");
    return object;
}

Json ObjectInfoDto::toJson() const {
    return Json{
        {"object_id", objectId},
        {"name", name},
        {"description", description},
        {"path", path},
        {"mime_type", mimeType},
        {"length", length},
        {"compressed", compressed},
        {"offset", offset},
        {"hash", hash},
        {"is_public", isPublic},
        {"allow_extraction", allowExtraction},
    };
}

} // namespace vouchly::models
