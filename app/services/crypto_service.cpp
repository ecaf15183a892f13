/*
 * Implements the container's digests, identifiers and stream cipher. encryptFile reads a file in 1
 * MiB ring buffers and sends each chunk to a helper thread for the plaintext SHA-256. The same
 * chunk goes through optional gzip into the encryptor, which emits the stored bytes to the sink.
 * decryptFile runs the reverse path: the decryptor's output goes to gunzip on a second serial
 * thread, and that output is hashed and delivered. The digest then settles an ambiguous final
 * block and is checked at the end.
 */
#include "services/crypto_service.h"


#include "exceptions/container_data_exception.h"
#include "exceptions/file_access_exception.h"
#include "services/chunk_buffers.h"
#include "services/digest.h"
#include "services/gzip_decoder.h"
#include "services/object_stream_decryptor.h"
#include "services/object_stream_encryptor.h"
#include "services/parallel_gzip_encoder.h"
#include "services/serial_worker.h"

#include <QFile>

#include <openssl/rand.h>

#include <optional>
#include <stdexcept>

namespace vouchly::services {

namespace {

QString hashFile(const QString& path, Digest::Algorithm algorithm) {
    QFile file(path);
    // A missing file yields "" without an open attempt; any other failure to open throws.
    if (!file.exists()) {
        return {};
    }
    // Unbuffered because every read already goes into a chunk-sized buffer of its own.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        throw exceptions::FileAccessException(exceptions::FileAccessException::Kind::Read,
                                              "Cannot open " + path.toStdString() + ": " + file.errorString().toStdString());
    }
    Digest digest(algorithm);
    QByteArray buffer(CryptoService::chunkSize, Qt::Uninitialized);
    for (;;) {
        const qint64 count = file.read(buffer.data(), buffer.size());
        if (count < 0) {
            throw exceptions::FileAccessException(exceptions::FileAccessException::Kind::Read,
                                                  "Cannot read " + path.toStdString() + ": " + file.errorString().toStdString());
        }
        if (count == 0) {
            return digest.hex();
        }
        digest.update(QByteArrayView(buffer.constData(), count));
    }
}

} // namespace

QString CryptoService::hashFileSha256(const QString& path) const { return hashFile(path, Digest::Algorithm::Sha256); }

QString CryptoService::hashFileSha1(const QString& path) const { return hashFile(path, Digest::Algorithm::Sha1); }

QString CryptoService::hashData(QByteArrayView bytes) const {
    Digest digest(Digest::Algorithm::Sha256);
    digest.update(bytes);
    return digest.hex();
}

QByteArray CryptoService::randomBytes(qsizetype count) const {
    QByteArray bytes(count, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) {
        throw std::runtime_error("The secure random generator failed");
    }
    return bytes;
}

QString CryptoService::createId() const {
    QByteArray uuid = randomBytes(16);
    // Forces the high nibble of byte 6 to 4 (the version) and the top two bits of byte 8 to 10
    // (the variant); the other 122 bits stay random.
    uuid[6] = static_cast<char>((uuid[6] & 0x0F) | 0x40);
    uuid[8] = static_cast<char>((uuid[8] & 0x3F) | 0x80);
    return QString::fromLatin1(uuid.toHex());
}

EncryptedObject CryptoService::encryptFile(bool compressed, const QString& path, QByteArrayView iv,
                                           QByteArrayView key, const ChunkSink& sink) const {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        throw exceptions::FileAccessException(exceptions::FileAccessException::Kind::Read,
                                              "Cannot open " + path.toStdString() + ": " + file.errorString().toStdString());
    }
    Digest plaintextDigest(Digest::Algorithm::Sha256);
    ObjectStreamEncryptor encryptor(key, iv, sink);
    // Declared after the encryptor it writes into, so it is destroyed first.
    std::optional<ParallelGzipEncoder> gzip;
    if (compressed) {
        gzip.emplace([&encryptor](const QByteArray& piece) { encryptor.write(piece); });
    }
    // Declared after plaintextDigest, so its tasks stop before the digest they reference goes
    // away.
    SerialWorker hasher;
    ChunkBuffers buffers;
    for (;;) {
        // A slot still held by an earlier hashing task is not detached, so the ring hands out a
        // fresh buffer instead of overwriting it.
        QByteArray& chunk = buffers.next(chunkSize);
        const qint64 count = file.read(chunk.data(), chunk.size());
        if (count < 0) {
            throw exceptions::FileAccessException(exceptions::FileAccessException::Kind::Read,
                                                  "Cannot read " + path.toStdString() + ": " + file.errorString().toStdString());
        }
        if (count == 0) {
            break;
        }
        // Only the last read can be short; truncating keeps the hash and cipher from seeing bytes
        // left over from earlier use.
        chunk.truncate(count);
        // The task holds its own reference to the chunk's bytes, so hashing runs beside the cipher
        // on the same data.
        hasher.post([&plaintextDigest, chunk] { plaintextDigest.update(chunk); });
        if (gzip) {
            gzip->write(chunk);
        } else {
            encryptor.write(chunk);
        }
    }
    if (gzip) {
        // gzip must flush its tail into the encryptor before the encryptor finishes, or the
        // compressed stream would be cut short.
        gzip->finish();
    }
    encryptor.finish();
    // Waits for every posted chunk before the digest is read.
    hasher.drain();
    return {encryptor.storedLength(), plaintextDigest.hex()};
}

void CryptoService::decryptFile(bool compressed, const ChunkSource& input, QByteArrayView iv, QByteArrayView key,
                                const ChunkSink& sink, const QString& expectedSha256) const {
    // Lower-cased to match hex() output; an empty value turns hashing and the final check off.
    const QString expected = expectedSha256.toLower();
    const bool verify = !expected.isEmpty();
    Digest plaintextDigest(Digest::Algorithm::Sha256);
    SerialWorker hasher;
    // Every plaintext piece is copied to the hasher before the sink sees it, so the digest covers
    // exactly what was delivered.
    const ChunkSink deliverPlaintext = [&](const QByteArray& piece) {
        if (verify) {
            hasher.post([&plaintextDigest, piece] { plaintextDigest.update(piece); });
        }
        sink(piece);
    };
    std::optional<GzipDecoder> gunzip;
    if (compressed) {
        gunzip.emplace(deliverPlaintext);
    }
    SerialWorker inflater;
    ObjectStreamDecryptor decryptor(key, iv, [&](const QByteArray& piece) {
        if (gunzip) {
            // Inflating runs on its own thread so decryption and gzip overlap; the serial worker
            // keeps the pieces in order.
            inflater.post([&gunzip, piece] { gunzip->write(piece); });
        } else {
            deliverPlaintext(piece);
        }
    });
    while (const std::optional<QByteArray> piece = input()) {
        decryptor.write(*piece);
    }
    // Bytes after the gzip member are ignored, so only uncompressed data needs the digest to
    // tell a padded remainder from a whole chunk that merely ends like padding.
    decryptor.finish([&](const QByteArray& lastBlock) {
        if (compressed || !verify) {
            return lastBlock;
        }
        // Drains first so the copies below start from a digest of everything before this block.
        hasher.drain();
        // Copies let both candidates be tried without changing the running digest; the chosen
        // block then passes through deliverPlaintext, which updates the real one.
        Digest withBlock(plaintextDigest);
        withBlock.update(lastBlock);
        if (withBlock.hex() == expected) {
            return lastBlock;
        }
        const std::optional<QByteArray> unpadded = ObjectStreamDecryptor::withoutStrictPadding(lastBlock);
        if (unpadded) {
            Digest withoutPadding(plaintextDigest);
            withoutPadding.update(*unpadded);
            if (withoutPadding.hex() == expected) {
                return *unpadded;
            }
        }
        // When neither candidate matches, the block is kept as is and the final check below
        // throws.
        return lastBlock;
    });
    if (gunzip) {
        // gunzip's finish runs on the inflater after its queued writes; its output posts to the
        // hasher, so the hasher is drained only after this.
        inflater.post([&gunzip] { gunzip->finish(); });
        inflater.drain();
    }
    hasher.drain();
    if (verify && plaintextDigest.hex() != expected) {
        throw exceptions::ContainerDataException(
            exceptions::ContainerDataException::Kind::DigestMismatch,
            "The decrypted content does not match its registered SHA-256 digest "
            "(wrong key, or a tampered or truncated container)");
    }
}

QByteArray CryptoService::_addPKCS7Padding(QByteArrayView bytes) {
    // Always pads 1 to 16 bytes: 20 bytes get 12 bytes of value 12, and 32 bytes get a full block
    // of value 16.
    const qsizetype count = blockSize - bytes.size() % blockSize;
    QByteArray padded;
    padded.reserve(bytes.size() + count);
    padded.append(bytes);
    padded.append(count, static_cast<char>(count));
    return padded;
}

QByteArray CryptoService::_removePKCS7Padding(QByteArrayView bytes) {
    if (bytes.isEmpty()) {
        return {};
    }
    const auto count = static_cast<unsigned char>(bytes.back());
    // For example, 20 bytes ending in 0x03 become their first 17 bytes. A final 0x00, or a value
    // longer than the input, returns the input unchanged.
    if (count == 0 || count > bytes.size()) {
        return bytes.toByteArray();
    }
    return bytes.first(bytes.size() - count).toByteArray();
}

} // namespace vouchly::services
