#pragma once

#include "models/json_codec.h"

#include <QString>

namespace vouchly::models {

// Tells the service which stored file belongs to a container.
struct RegisterUploadDto {
    QString fileId; // "file_id": the "fileId" of the upload answer
    QString sha1;   // SHA-1 of the uploaded container file, lower-case hexadecimal

    Json toJson() const;
};

} // namespace vouchly::models
