#pragma once

#include "models/json_codec.h"

#include <QString>

namespace vouchly::services {

// The claims of a JSON Web Token: the middle of its three dot-separated parts,
// Base64url-decoded and read as a JSON object. The signature is not checked; the token
// is only read for the identity it names. Throws PlainException for anything else.
models::Json decodeJwtPayload(const QString& token);

} // namespace vouchly::services
