#pragma once

#include "models/json_codec.h"
#include "models/timestamp.h"

#include <QString>
#include <QStringList>

namespace vouchly::models {

// A container as the service describes it (details, owned and shared lists).
struct GetVekDto {
    QString vekId;
    QString name;
    QString createdBy;
    QString description;
    QString hash;                // SHA-256 of the container file, as registered
    bool isHosted = false;       // the file is held in object storage
    QString hashSha1;            // SHA-1 of the container file, as registered
    Timestamp creationTimestamp; // when the container was sealed
    bool nameIsPublic = false;
    bool descriptionIsPublic = false;
    QStringList requiredLicenses; // identifiers of the attached licences
    qint64 downloads = 0;
    qint64 headerDownloads = 0;
    qint64 objectCount = 0;
    qint64 objectSize = 0; // total bytes of the objects

    static GetVekDto fromJson(const Json& json);
    Json toJson() const;

    friend bool operator==(const GetVekDto&, const GetVekDto&) = default;
};

} // namespace vouchly::models
