#pragma once

#include "models/file_model.h"
#include "services/crypto_service.h"
#include "services/object_key_source.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>

namespace vouchly::services {

// Returns one object's plaintext for in-app previews: fetches the object's key from the
// service, then reads and decrypts the object's byte range of the container. When the
// entry carries the registered digest (`FileModel::hash`) the plaintext is verified and a
// mismatch throws instead of returning bytes. Saving to disk streams instead
// (VekObjectReader::saveTo), since previews hold the whole plaintext in memory.
class VekFileExtractor {
public:
    VekFileExtractor(CryptoService crypto, ObjectKeySource& keys);

    // Uses the entry's objectId, offset, size (the stored length), compressed and hash.
    // A key answer without "key" or "iv" fails before the container file is touched.
    QCoro::Task<QByteArray> extractFileContent(models::FileModel file, QString vekId, QString vekPath);

private:
    CryptoService _crypto;
    ObjectKeySource& _keys;
};

} // namespace vouchly::services
