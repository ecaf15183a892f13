#include "services/object_stream_decryptor.h"

#include "exceptions/container_data_exception.h"
#include "services/chunk_gatherer.h"
#include "services/crypto_service.h"

#include <cstring>

namespace vouchly::services {

namespace {
constexpr qsizetype chunkSize = CryptoService::chunkSize;
constexpr qsizetype blockSize = CryptoService::blockSize;
} // namespace

ObjectStreamDecryptor::ObjectStreamDecryptor(QByteArrayView key, QByteArrayView iv, ChunkSink sink)
    : _cipher(AesCbcCipher::Direction::Decrypt, key, iv), _sink(std::move(sink)) {}

void ObjectStreamDecryptor::write(QByteArrayView data) {
    gatherWholeChunks(_pending, data, chunkSize,
                      [this](QByteArrayView chunk) { decryptWholeChunk(chunk); });
}

// Emits the block held from the previous chunk followed by this chunk, except this chunk's
// last block, which is held in turn: only the end of the input tells whether it is padding.
void ObjectStreamDecryptor::decryptWholeChunk(QByteArrayView chunk) {
    const qsizetype held = _heldBlock.size();
    QByteArray& plaintext = _buffers.next(held + chunk.size());
    std::memcpy(plaintext.data(), _heldBlock.constData(), static_cast<size_t>(held));
    _cipher.process(chunk.data(), plaintext.data() + held, chunk.size());
    _heldBlock = plaintext.right(blockSize);
    plaintext.truncate(plaintext.size() - blockSize);
    _sink(plaintext);
}

void ObjectStreamDecryptor::finish(const FinalBlockResolver& resolve) {
    if (!_pending.isEmpty()) {
        if (_pending.size() % blockSize != 0) {
            throw exceptions::ContainerDataException(
                exceptions::ContainerDataException::Kind::Cipher,
                "Input data length must be a multiple of the cipher's block size (truncated container or wrong length)");
        }
        QByteArray lastChunk(_pending.size(), Qt::Uninitialized);
        _cipher.process(_pending.constData(), lastChunk.data(), _pending.size());
        _pending = QByteArray();
        _sink(_heldBlock + CryptoService::_removePKCS7Padding(lastChunk));
    } else if (!_heldBlock.isEmpty()) {
        _sink(resolve ? resolve(_heldBlock) : _heldBlock);
    }
    _heldBlock = QByteArray();
}

std::optional<QByteArray> ObjectStreamDecryptor::withoutStrictPadding(const QByteArray& block) {
    if (block.isEmpty()) {
        return std::nullopt;
    }
    const auto count = static_cast<unsigned char>(block.back());
    if (count == 0 || count > blockSize || count > block.size()) {
        return std::nullopt;
    }
    for (qsizetype i = block.size() - count; i < block.size(); ++i) {
        if (static_cast<unsigned char>(block.at(i)) != count) {
            return std::nullopt;
        }
    }
    return block.first(block.size() - count);
}

} // namespace vouchly::services
