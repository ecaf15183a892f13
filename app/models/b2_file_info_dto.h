#pragma once

#include "models/json_codec.h"

#include <QString>

namespace vouchly::models {

// The object store's answer to a finished upload (camel-case keys; other keys are ignored).
struct B2FileInfoDto {
    QString accountId;
    QString action;
    QString bucketId;
    qint64 contentLength = 0;
    QString contentMd5;
    QString contentSha1;
    QString contentType;
    QString fileId; // the one value used afterwards
    QString fileName;

    static B2FileInfoDto fromJson(const Json& json);
    Json toJson() const;

    friend bool operator==(const B2FileInfoDto&, const B2FileInfoDto&) = default;
};

} // namespace vouchly::models
