#pragma once

#include "models/json_codec.h"
#include "models/text_map.h"

#include <QString>

namespace vouchly::models {

// The decryption parameters of one object.
struct KeyResponseDto {
    QString encryptionType;
    TextMap encryptionParameters; // "key" and "iv" in padded Base64; every value must be a string

    static KeyResponseDto fromJson(const Json& json);
    Json toJson() const;

    friend bool operator==(const KeyResponseDto&, const KeyResponseDto&) = default;
};

} // namespace vouchly::models
