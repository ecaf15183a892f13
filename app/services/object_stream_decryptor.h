#pragma once

#include "services/aes_cbc_cipher.h"
#include "services/byte_sink.h"
#include "services/chunk_buffers.h"

namespace vouchly::services {

// Turns an object's stored bytes back into its data (before any gunzip), accepting them in
// pieces of any size. A final partial chunk loses its padding by the lenient rule of
// CryptoService::_removePKCS7Padding. A final whole chunk is ambiguous: it is either
// unpadded data or a padded remainder of 1,048,560 to 1,048,575 bytes. Its last block is
// therefore held back until the end and handed to the resolver given to finish(), which
// returns what to emit (the block as it is, or without its padding).
class ObjectStreamDecryptor {
public:
    using FinalBlockResolver = std::function<QByteArray(const QByteArray& lastBlock)>;

    ObjectStreamDecryptor(QByteArrayView key, QByteArrayView iv, ChunkSink sink);

    void write(QByteArrayView data);
    // Throws exceptions::ContainerDataException (Kind::Cipher) when the final chunk is not a
    // multiple of 16 bytes long. Without a resolver the ambiguous block is emitted as it is.
    void finish(const FinalBlockResolver& resolve = {});

    // The padding a writer of the format produces: 1 to 16 bytes of their own count.
    // Returns the block without it, or nothing when the block does not end in such padding.
    static std::optional<QByteArray> withoutStrictPadding(const QByteArray& block);

private:
    void decryptWholeChunk(QByteArrayView chunk);

    AesCbcCipher _cipher;
    ChunkSink _sink;
    QByteArray _pending;
    ChunkBuffers _buffers;
    QByteArray _heldBlock;
};

} // namespace vouchly::services
