/*
 * Converts container descriptions between the service's snake_case JSON and GetVekDto, one field
 * per key. Booleans, integers, the licence list and the creation time each go through their own
 * reader, and toJson writes the same fifteen keys back.
 */
#include "models/get_vek_dto.h"

namespace vouchly::models {

GetVekDto GetVekDto::fromJson(const Json& json) {
    const JsonObjectReader reader(json);
    GetVekDto vek;
    vek.vekId = reader.text("vek_id");
    vek.name = reader.text("name");
    vek.createdBy = reader.text("created_by");
    vek.description = reader.text("description");
    vek.hash = reader.text("hash");
    vek.isHosted = reader.boolean("is_hosted");
    // The key is "hashsha1" with no underscore, unlike the other multi-word keys.
    vek.hashSha1 = reader.text("hashsha1");
    // dateTime parses this key into the Timestamp; the accepted text format is set by the codec.
    vek.creationTimestamp = reader.dateTime("creation_timestamp");
    vek.nameIsPublic = reader.boolean("name_is_public");
    vek.descriptionIsPublic = reader.boolean("description_is_public");
    vek.requiredLicenses = reader.textList("required_licenses");
    vek.downloads = reader.integer("downloads");
    vek.headerDownloads = reader.integer("header_downloads");
    vek.objectCount = reader.integer("object_count");
    vek.objectSize = reader.integer("object_size");
    return vek;
}

Json GetVekDto::toJson() const {
    return Json{
        {"vek_id", vekId},
        {"name", name},
        {"created_by", createdBy},
        {"description", description},
        {"hash", hash},
        {"is_hosted", isHosted},
        {"hashsha1", hashSha1},
        {"creation_timestamp", creationTimestamp},
        {"name_is_public", nameIsPublic},
        {"description_is_public", descriptionIsPublic},
        {"required_licenses", requiredLicenses},
        {"downloads", downloads},
        {"header_downloads", headerDownloads},
        {"object_count", objectCount},
        {"object_size", objectSize},
    };
}

} // namespace vouchly::models
