/*
 * Writes one object registration in a fixed key order. There is no reading form.
 * encryptionParameters goes through the TextMap writer, while counters and metadata are embedded
 * as they are, empty objects by default.
 */
#include "models/register_object_dto.h"

namespace vouchly::models {

Json RegisterObjectDto::toJson() const {
    return Json{
        {"object_store_id", objectStoreId},
        {"object_id", objectId},
        {"path", path},
        {"name", name},
        {"description", description},
        {"mime_type", mimeType},
        {"length", length},
        {"compressed", compressed},
        {"offset", offset},
        {"hash", hash},
        {"encrypted_hash", encryptedHash},
        {"encryption_type", encryptionType},
        {"encryption_parameters", encryptionParameters},
        {"is_public", isPublic},
        {"allow_extraction", allowExtraction},
        {"key_requests", keyRequests},
        {"counters", counters},
        {"metadata", metadata},
    };
}

} // namespace vouchly::models
