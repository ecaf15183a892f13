/*
 * Hands each appended block to two serial helper threads. One writes the block to the save file
 * and then adds it to the SHA-256 digest, so the file and its hash follow the order of append
 * calls. The other feeds only SHA-1. commit waits for both threads to finish before the file is
 * renamed into place and the digests are read.
 */
#include "services/container_writer.h"

#include "exceptions/file_access_exception.h"

namespace vouchly::services {

namespace {

[[noreturn]] void failToWrite(const QString& path, const QString& reason) {
    throw exceptions::FileAccessException(exceptions::FileAccessException::Kind::Write,
                                          "Cannot write " + path.toStdString() + ": " + reason.toStdString());
}

} // namespace

ContainerWriter::ContainerWriter(const QString& path) : _path(path), _file(path) {
    if (!_file.open(QIODevice::WriteOnly)) {
        failToWrite(_path, _file.errorString());
    }
}

void ContainerWriter::append(const QByteArray& bytes) {
    // The block is captured by value in both tasks, so the caller may reuse its own handle as soon
    // as this returns.
    _writeAndSha256.post([this, bytes] {
        if (_file.write(bytes) != bytes.size()) {
            failToWrite(_path, _file.errorString());
        }
        _sha256.update(bytes);
    });
    _sha1Worker.post([this, bytes] { _sha1.update(bytes); });
}

ContainerWriter::Digests ContainerWriter::commit() {
    // Both drains must finish before commit and before hex(), so no task is still writing the file
    // or updating a digest.
    _writeAndSha256.drain();
    _sha1Worker.drain();
    if (!_file.commit()) {
        failToWrite(_path, _file.errorString());
    }
    return {_sha256.hex(), _sha1.hex()};
}

} // namespace vouchly::services
