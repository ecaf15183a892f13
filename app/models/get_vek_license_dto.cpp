/*
 * Converts an attached licence between JSON and GetVekLicenseDto, decoding the nested "license"
 * object with LicenseDto::fromJson beside the signing state.
 */
#include "models/get_vek_license_dto.h"

namespace vouchly::models {

GetVekLicenseDto GetVekLicenseDto::fromJson(const Json& json) {
    const JsonObjectReader reader(json);
    GetVekLicenseDto attached;
    attached.license = reader.object<LicenseDto>("license", &LicenseDto::fromJson);
    attached.isSigned = reader.boolean("is_signed");
    // The signature date stays as the text received.
    attached.signatureDate = reader.text("signature_date");
    return attached;
}

Json GetVekLicenseDto::toJson() const {
    return Json{
        {"license", license.toJson()},
        {"is_signed", isSigned},
        {"signature_date", signatureDate},
    };
}

} // namespace vouchly::models
