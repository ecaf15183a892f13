/*
 * Converts an object's decryption parameters to and from JSON. Reading requires "encryption_type"
 * as a string and an object whose every value is a string.
 */
#include "models/key_response_dto.h"

namespace vouchly::models {

KeyResponseDto KeyResponseDto::fromJson(const Json& json) {
    const JsonObjectReader reader(json);
    KeyResponseDto key;
    key.encryptionType = reader.text("encryption_type");
    key.encryptionParameters = reader.textMap("encryption_parameters");
    return key;
}

Json KeyResponseDto::toJson() const {
    return Json{
        {"encryption_type", encryptionType},
        {"encryption_parameters", encryptionParameters},
    };
}

} // namespace vouchly::models
