#include "services/object_stream_encryptor.h"

#include "services/chunk_gatherer.h"
#include "services/crypto_service.h"

namespace vouchly::services {

ObjectStreamEncryptor::ObjectStreamEncryptor(QByteArrayView key, QByteArrayView iv, ChunkSink sink)
    : _cipher(AesCbcCipher::Direction::Encrypt, key, iv), _sink(std::move(sink)) {}

void ObjectStreamEncryptor::write(QByteArrayView data) {
    gatherWholeChunks(_pending, data, CryptoService::chunkSize,
                      [this](QByteArrayView chunk) { encryptAndEmit(chunk); });
}

void ObjectStreamEncryptor::finish() {
    if (!_pending.isEmpty()) {
        encryptAndEmit(CryptoService::_addPKCS7Padding(_pending));
        _pending = QByteArray();
    }
}

void ObjectStreamEncryptor::encryptAndEmit(QByteArrayView chunk) {
    QByteArray& ciphertext = _buffers.next(chunk.size());
    _cipher.process(chunk.data(), ciphertext.data(), chunk.size());
    _storedLength += ciphertext.size();
    _sink(ciphertext);
}

} // namespace vouchly::services
