#pragma once

#include "services/byte_sink.h"

#include <QString>

namespace vouchly::services {

// The plaintext digest and stored length of one object, both produced in the pass that
// encrypts it.
struct EncryptedObject {
    qint64 storedLength = 0;
    QString sha256;
};

// Digests, identifiers and the chunked stream cipher of the container format. Stateless:
// every call has its own cipher, buffers and helper threads, so calls may run at once.
class CryptoService {
public:
    static constexpr qsizetype chunkSize = 1048576;
    static constexpr qsizetype blockSize = 16;

    // Lower-case hexadecimal digest of the file's bytes, streamed; "" when no file exists.
    QString hashFileSha256(const QString& path) const;
    QString hashFileSha1(const QString& path) const;
    QString hashData(QByteArrayView bytes) const;

    // A random version-4 UUID in lower-case hexadecimal without dashes (32 characters).
    QString createId() const;
    // Bytes from the cryptographically secure generator (keys and initialisation vectors).
    QByteArray randomBytes(qsizetype count) const;

    // Streams the stored bytes of one object made from the file at `path` into `sink`, one
    // element per chunk, in order; gzip (level 6) first when `compressed`. The plaintext
    // SHA-256 is computed beside the cipher on a helper thread. Throws when the file cannot
    // be read; an exception thrown by the sink stops the reading and propagates.
    EncryptedObject encryptFile(bool compressed, const QString& path, QByteArrayView iv, QByteArrayView key,
                                const ChunkSink& sink) const;

    // Streams the plaintext of one object from its stored bytes, taken from `input` in pieces
    // of any size. When `expectedSha256` is given, the plaintext is hashed on a helper thread
    // and checked at the end, and the digest decides an ambiguous final whole chunk; a
    // mismatch throws exceptions::ContainerDataException (Kind::DigestMismatch) after the last
    // piece reached the sink, so a sink must hold its output back until this returns. Cipher
    // and gzip failures throw the same exception type with their own kind.
    void decryptFile(bool compressed, const ChunkSource& input, QByteArrayView iv, QByteArrayView key,
                     const ChunkSink& sink, const QString& expectedSha256 = {}) const;

    // The bytes followed by n bytes of value n, n = 16 - (length mod 16).
    static QByteArray _addPKCS7Padding(QByteArrayView bytes);
    // Drops the last v bytes, v being the last byte's value, unless v is 0 or longer than the
    // bytes; nothing else is checked (lenient on purpose: readers of the format agree on it).
    static QByteArray _removePKCS7Padding(QByteArrayView bytes);
};

} // namespace vouchly::services
