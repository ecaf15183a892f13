/*
 * Converts an object-storage upload slot between JSON and the struct. Reading and writing use the
 * same three camel-case keys, unlike the snake-case keys of the other records.
 */
#include "models/upload_url_response_dto.h"

namespace vouchly::models {

UploadUrlResponseDto UploadUrlResponseDto::fromJson(const Json& json) {
    const JsonObjectReader reader(json);
    UploadUrlResponseDto slot;
    slot.authorizationToken = reader.text("authorizationToken");
    slot.bucketId = reader.text("bucketId");
    slot.uploadUrl = reader.text("uploadUrl");
    return slot;
}

Json UploadUrlResponseDto::toJson() const {
    return Json{
        {"authorizationToken", authorizationToken},
        {"bucketId", bucketId},
        {"uploadUrl", uploadUrl},
    };
}

} // namespace vouchly::models
