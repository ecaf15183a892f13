/*
 * Builds the JSON body that registers a sealed container. The constructor sets the identity fields
 * and the first owner. The sealer and the sending job fill the rest before toJson writes it.
 */
#include "models/register_vek_dto.h"

namespace vouchly::models {

// owners{createdBy} makes the creator the only owner at first. The optionals start empty and are
// written as null until they are set.
RegisterVekDto::RegisterVekDto(const QString& createdBy, const QString& vekId, const QString& description,
                               const QString& name, const QString& orgId)
    : orgId(orgId), vekId(vekId), name(name), description(description), createdBy(createdBy),
      owners{createdBy} {}

// Objects are written through each record's own toJson in list order. creationTimestamp is written
// as null while it is a null Timestamp.
Json RegisterVekDto::toJson() const {
    return Json{
        {"org_id", orgId},
        {"vek_id", vekId},
        {"name", name},
        {"description", description},
        {"hash", hash},
        {"created_by", createdBy},
        {"owners", owners},
        {"storage_id", nullptr},
        {"creation_timestamp", creationTimestamp},
        {"shared_with", sharedWith},
        {"objects", toJsonArray(objects)},
        {"downloads", nullptr},
        {"header_downloads", nullptr},
        {"is_name_public", isNamePublic},
        {"is_description_public", isDescriptionPublic},
        {"counters", nullptr},
        {"metadata", nullptr},
        {"hashsha1", hashSha1},
        {"send_invites", sendInvites},
    };
}

} // namespace vouchly::models
