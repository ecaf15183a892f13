#include "services/object_stream_encryptor.h"

#include "services/crypto_service.h"

namespace vouchly::services {

ObjectStreamEncryptor::ObjectStreamEncryptor(QByteArrayView key, QByteArrayView iv, ChunkSink sink)
    : _cipher(AesCbcCipher::Direction::Encrypt, key, iv), _sink(std::move(sink)) {}

void ObjectStreamEncryptor::write(QByteArrayView data) {
    constexpr qsizetype chunkSize = CryptoService::chunkSize;
    while (!data.isEmpty()) {
        if (_pending.isEmpty() && data.size() >= chunkSize) {
            encryptAndEmit(data.first(chunkSize));
            data = data.sliced(chunkSize);
            continue;
        }
        if (_pending.capacity() < chunkSize) {
            _pending.reserve(chunkSize);
        }
        const qsizetype take = std::min(chunkSize - _pending.size(), data.size());
        _pending.append(data.first(take));
        data = data.sliced(take);
        if (_pending.size() == chunkSize) {
            encryptAndEmit(_pending);
            _pending.resize(0);
        }
    }
}

void ObjectStreamEncryptor::finish() {
    if (!_pending.isEmpty()) {
        encryptAndEmit(CryptoService::_addPKCS7Padding(_pending));
        _pending = QByteArray();
    }
}

void ObjectStreamEncryptor::encryptAndEmit(QByteArrayView chunk) {
    QByteArray ciphertext(chunk.size(), Qt::Uninitialized);
    _cipher.process(chunk.data(), ciphertext.data(), chunk.size());
    _storedLength += ciphertext.size();
    _sink(ciphertext);
}

} // namespace vouchly::services
