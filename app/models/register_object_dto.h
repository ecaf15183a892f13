#pragma once

#include "models/json_codec.h"
#include "models/text_map.h"

#include <QString>

namespace vouchly::models {

// The registration of one object of a newly sealed container, filled by the sealer per file.
struct RegisterObjectDto {
    QString objectStoreId;          // "object_store_id": stays empty
    QString objectId;               // "object_id"
    QString path;                   // "path": folder path inside the container
    QString name;                   // "name"
    QString description;            // "description"
    QString mimeType;               // "mime_type"
    qint64 length = 0;              // "length": bytes of encrypted data
    bool compressed = false;        // "compressed": gzip applied before encryption
    qint64 offset = 0;              // "offset": counted from the end of the container header
    QString hash;                   // "hash": SHA-256 of the source file
    QString encryptedHash;          // "encrypted_hash"
    QString encryptionType;         // "encryption_type"
    TextMap encryptionParameters;   // "encryption_parameters": "key" and "iv" in padded Base64
    bool isPublic = false;          // "is_public"
    bool allowExtraction = false;   // "allow_extraction"
    int keyRequests = 0;            // "key_requests": stays 0
    Json counters = Json::object(); // "counters": stays empty
    Json metadata = Json::object(); // "metadata": stays empty

    Json toJson() const;
};

} // namespace vouchly::models
