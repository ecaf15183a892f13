#pragma once

#include "models/json_codec.h"
#include "models/register_object_dto.h"
#include "models/timestamp.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace vouchly::models {

// The registration of a newly sealed container: started by the sealer, completed by the job
// that sends it. Fields left empty are written as null. "storage_id", "downloads",
// "header_downloads", "counters" and "metadata" belong to the service and are always null.
struct RegisterVekDto {
    // Owners start as the creator alone; people and objects start empty.
    RegisterVekDto(const QString& createdBy, const QString& vekId, const QString& description,
                   const QString& name, const QString& orgId);

    QString orgId;                           // "org_id"
    QString vekId;                           // "vek_id"
    QString name;                            // "name"
    QString description;                     // "description"
    std::optional<QString> hash;             // "hash": SHA-256 of the finished file
    QString createdBy;                       // "created_by"
    QStringList owners;                      // "owners"
    Timestamp creationTimestamp;             // "creation_timestamp": UTC time sealing finished
    QStringList sharedWith;                  // "shared_with", in the order chosen
    QList<RegisterObjectDto> objects;        // "objects", in container order
    std::optional<bool> isNamePublic;        // "is_name_public"
    std::optional<bool> isDescriptionPublic; // "is_description_public"
    std::optional<QString> hashSha1;         // "hashsha1": SHA-1 of the finished file
    std::optional<bool> sendInvites;         // "send_invites"

    Json toJson() const;
};

} // namespace vouchly::models
