#pragma once

#include "services/aes_cbc_cipher.h"
#include "services/byte_sink.h"
#include "services/chunk_buffers.h"

namespace vouchly::services {

// Turns an object's data into its stored bytes: 1 MiB chunks encrypted as one CBC chain,
// and only a final partial chunk padded (PKCS #7) before encryption. Emits one element per
// chunk: 1,048,576 bytes each, the last one 16 to 1,048,576 bytes. Data may arrive in
// pieces of any size; at most one chunk is held.
class ObjectStreamEncryptor {
public:
    ObjectStreamEncryptor(QByteArrayView key, QByteArrayView iv, ChunkSink sink);

    void write(QByteArrayView data);
    void finish();

    qint64 storedLength() const { return _storedLength; }

private:
    void encryptAndEmit(QByteArrayView chunk);

    AesCbcCipher _cipher;
    ChunkSink _sink;
    QByteArray _pending;
    ChunkBuffers _buffers;
    qint64 _storedLength = 0;
};

} // namespace vouchly::services
