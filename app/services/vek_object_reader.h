#pragma once

#include "services/byte_sink.h"
#include "services/crypto_service.h"

#include <QString>

#include <functional>

namespace vouchly::services {

// Where one object lies in a container body and what opens it.
struct StoredObject {
    qint64 offset = 0;
    qint64 length = 0;
    bool compressed = false;
    QByteArray key;
    QByteArray iv;
    // The registered SHA-256 of the plaintext; "" when not at hand (then nothing is verified).
    QString sha256;
};

// Reads objects out of one container file, streaming the object's byte range through the
// cipher: memory stays at a few chunks whatever the object's size. Whenever the object's
// digest is known the plaintext is verified, and nothing unverified is returned or left
// under a target name.
class VekObjectReader {
public:
    // Receives the fraction of the object's stored bytes read so far.
    using ProgressCallback = std::function<void(double)>;

    VekObjectReader(CryptoService crypto, QString vekPath);

    // The whole plaintext, for in-app previews.
    QByteArray readAll(const StoredObject& object) const;

    // Streams the plaintext into a temporary file beside `targetPath` and renames it into
    // place once complete and verified; on any failure the target is left untouched.
    void saveTo(const StoredObject& object, const QString& targetPath, const ProgressCallback& progress = {}) const;

    // Decrypts and verifies without writing any plaintext.
    void verify(const StoredObject& object, const ProgressCallback& progress = {}) const;

    // Pieces of [start, end) of the file; the file is opened on the first request. Fails
    // when the range reaches beyond the end of the file.
    static ChunkSource _createLazyFileStream(const QString& path, qint64 start, qint64 end);

private:
    void decrypt(const StoredObject& object, const ChunkSink& sink, const ProgressCallback& progress) const;

    CryptoService _crypto;
    QString _vekPath;
};

} // namespace vouchly::services
