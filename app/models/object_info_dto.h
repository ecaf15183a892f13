#pragma once

#include "models/json_codec.h"

#include <QString>

namespace vouchly::models {

// One object of a container as the service describes it.
struct ObjectInfoDto {
    QString objectId;
    QString name;
    QString description;
    QString path; // folder path inside the container
    QString mimeType;
    qint64 length = 0;       // bytes of encrypted data in the container
    bool compressed = false; // gzip applied before encryption
    qint64 offset = 0;       // counted from the end of the container header
    QString hash;            // SHA-256 of the source file
    bool isPublic = false;
    bool allowExtraction = false; // may be saved outside the app

    static ObjectInfoDto fromJson(const Json& json);
    Json toJson() const;

    friend bool operator==(const ObjectInfoDto&, const ObjectInfoDto&) = default;
};

} // namespace vouchly::models
