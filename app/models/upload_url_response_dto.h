#pragma once

#include "models/json_codec.h"

#include <QString>

namespace vouchly::models {

// An upload slot in object storage as the service hands it out (camel-case keys).
struct UploadUrlResponseDto {
    QString authorizationToken;
    QString bucketId;
    QString uploadUrl;

    static UploadUrlResponseDto fromJson(const Json& json);
    Json toJson() const;

    friend bool operator==(const UploadUrlResponseDto&, const UploadUrlResponseDto&) = default;
};

} // namespace vouchly::models
