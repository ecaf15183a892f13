/*
 * Converts the object store's upload reply between JSON and B2FileInfoDto field by field, using
 * the same camel-case keys in both directions.
 */
#include "models/b2_file_info_dto.h"

namespace vouchly::models {

B2FileInfoDto B2FileInfoDto::fromJson(const Json& json) {
    const JsonObjectReader reader(json);
    B2FileInfoDto file;
    file.accountId = reader.text("accountId");
    file.action = reader.text("action");
    file.bucketId = reader.text("bucketId");
    // contentLength is the one field read as an integer; the others are read as text.
    file.contentLength = reader.integer("contentLength");
    file.contentMd5 = reader.text("contentMd5");
    file.contentSha1 = reader.text("contentSha1");
    file.contentType = reader.text("contentType");
    file.fileId = reader.text("fileId");
    file.fileName = reader.text("fileName");
    return file;
}

// Writes the same nine keys that fromJson reads, in the same order.
Json B2FileInfoDto::toJson() const {
    return Json{
        {"accountId", accountId},
        {"action", action},
        {"bucketId", bucketId},
        {"contentLength", contentLength},
        {"contentMd5", contentMd5},
        {"contentSha1", contentSha1},
        {"contentType", contentType},
        {"fileId", fileId},
        {"fileName", fileName},
    };
}

} // namespace vouchly::models
