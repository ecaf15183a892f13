/*
 * Turns one container entry into plaintext bytes. It fetches the object's key answer, decodes its
 * Base64 "key" and "iv" parameters, copies the entry's offset, size, compression flag and digest
 * into a StoredObject, and lets VekObjectReader decrypt the range.
 */
#include "services/vek_file_extractor.h"

#include "services/vek_object_reader.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace vouchly::services {

namespace {

// Throws when the parameter is missing or is not strict Base64: with AbortOnBase64DecodingErrors a
// stray character fails the decode instead of being skipped.
QByteArray decodedParameter(const models::KeyResponseDto& answer, const QString& name) {
    if (!answer.encryptionParameters.contains(name)) {
        throw std::runtime_error("Null value: the object key has no \"" + name.toStdString() + "\" parameter");
    }
    const auto decoded = QByteArray::fromBase64Encoding(answer.encryptionParameters.value(name).toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) {
        throw std::runtime_error("The object key's \"" + name.toStdString() + "\" parameter is not valid Base64");
    }
    return *decoded;
}

} // namespace

VekFileExtractor::VekFileExtractor(CryptoService crypto, ObjectKeySource& keys) : _crypto(crypto), _keys(keys) {}

QCoro::Task<QByteArray> VekFileExtractor::extractFileContent(models::FileModel file, QString vekId, QString vekPath) {
    const models::KeyResponseDto answer = co_await _keys.getObjectKey(vekId, file.objectId);
    StoredObject object;
    object.key = decodedParameter(answer, u"key"_s);
    object.iv = decodedParameter(answer, u"iv"_s);
    object.offset = file.offset;
    object.length = file.size;
    object.compressed = file.compressed;
    object.sha256 = file.hash;
    // The entry's hash goes into object.sha256, so a known digest is checked inside readAll and a
    // mismatch throws.
    co_return VekObjectReader(_crypto, vekPath).readAll(object);
}

} // namespace vouchly::services
