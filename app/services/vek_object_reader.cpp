/*
 * Decrypts one object's byte range of a container file. A lazily opened file source yields the
 * range in chunks of at most CryptoService::chunkSize bytes. decrypt() wraps that source to count
 * bytes for progress and feeds it to CryptoService::decryptFile. readAll, verify and saveTo differ
 * only in the sink they give it: append to memory, discard, or hand to a writer thread for a
 * QSaveFile.
 */
#include "services/vek_object_reader.h"

#include "exceptions/file_access_exception.h"
#include "models/vek_file_header.h"
#include "services/chunk_buffers.h"
#include "services/serial_worker.h"

#include <QFile>
#include <QSaveFile>

#include <memory>

namespace vouchly::services {

namespace {

using exceptions::FileAccessException;

// Every read failure becomes a FileAccessException of kind Read with the path in the message.
[[noreturn]] void failToRead(const QString& path, const QString& reason) {
    throw FileAccessException(FileAccessException::Kind::Read,
                              "Cannot read " + path.toStdString() + ": " + reason.toStdString());
}

} // namespace

VekObjectReader::VekObjectReader(CryptoService crypto, QString vekPath) : _crypto(crypto), _vekPath(std::move(vekPath)) {}

ChunkSource VekObjectReader::_createLazyFileStream(const QString& path, qint64 start, qint64 end) {
    struct State {
        std::unique_ptr<QFile> file;
        qint64 position = 0;
        ChunkBuffers buffers;
    };
    // The state sits behind a shared_ptr so every copy of the returned function shares one file
    // and read position.
    auto state = std::make_shared<State>();
    state->position = start;
    return [path, end, state]() -> std::optional<QByteArray> {
        // The file is opened and checked on the first call only, so building the source touches
        // nothing on disk.
        if (!state->file) {
            state->file = std::make_unique<QFile>(path);
            if (!state->file->open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
                failToRead(path, state->file->errorString());
            }
            // The range end is checked against the file size before any byte is read; a truncated
            // container fails here rather than midway.
            if (end > state->file->size()) {
                failToRead(path, QStringLiteral("the object reaches beyond the end of the file"));
            }
            if (!state->file->seek(state->position)) {
                failToRead(path, state->file->errorString());
            }
        }
        const qint64 remaining = end - state->position;
        if (remaining <= 0) {
            return std::nullopt;
        }
        // Asks for min(remaining, chunkSize) bytes: with 10 bytes left of the range, only 10 are
        // read even when a chunk is larger.
        QByteArray& piece = state->buffers.next(std::min<qint64>(remaining, CryptoService::chunkSize));
        const qint64 count = state->file->read(piece.data(), piece.size());
        // A zero count means the file ended before the range did; a negative one is an I/O error.
        if (count <= 0) {
            failToRead(path, count < 0 ? state->file->errorString() : QStringLiteral("unexpected end of file"));
        }
        // A short read is kept, trimmed to its real size; the position advances by the same amount
        // and the next call reads the rest.
        piece.truncate(count);
        state->position += count;
        return piece;
    };
}

void VekObjectReader::decrypt(const StoredObject& object, const ChunkSink& sink, const ProgressCallback& progress) const {
    // Object offsets count from the end of the header, so an offset of 100 starts at
    // VekFileHeader::Size + 100 bytes into the file.
    const qint64 start = models::VekFileHeader::Size + object.offset;
    ChunkSource range = _createLazyFileStream(_vekPath, start, start + object.length);
    qint64 consumed = 0;
    // Captures locals by reference, which holds because decryptFile uses the source only before
    // this method returns.
    const ChunkSource reported = [&]() -> std::optional<QByteArray> {
        std::optional<QByteArray> piece = range();
        // A zero-length object reports nothing, avoiding 0/0; otherwise 250 of 1000 stored bytes
        // reports 0.25.
        if (piece && progress && object.length > 0) {
            consumed += piece->size();
            progress(static_cast<double>(consumed) / static_cast<double>(object.length));
        }
        return piece;
    };
    _crypto.decryptFile(object.compressed, reported, object.iv, object.key, sink, object.sha256);
}

QByteArray VekObjectReader::readAll(const StoredObject& object) const {
    QByteArray plaintext;
    decrypt(object, [&plaintext](const QByteArray& piece) { plaintext.append(piece); }, {});
    return plaintext;
}

void VekObjectReader::verify(const StoredObject& object, const ProgressCallback& progress) const {
    // The sink discards each piece, so only decryption and the digest check run.
    decrypt(object, [](const QByteArray&) {}, progress);
}

void VekObjectReader::saveTo(const StoredObject& object, const QString& targetPath, const ProgressCallback& progress) const {
    // QSaveFile writes to a temporary file and replaces the target only on commit(); when an
    // exception escapes first, the temporary file is dropped.
    QSaveFile target(targetPath);
    if (!target.open(QIODevice::WriteOnly)) {
        throw FileAccessException(FileAccessException::Kind::Write,
                                  "Cannot write " + targetPath.toStdString() + ": " + target.errorString().toStdString());
    }
    const auto write = [&target, &targetPath](const QByteArray& piece) {
        if (target.write(piece) != piece.size()) {
            throw FileAccessException(FileAccessException::Kind::Write, "Cannot write " + targetPath.toStdString() +
                                                                            ": " + target.errorString().toStdString());
        }
    };
    {
        // Writes run on this worker while the calling thread keeps decrypting, and each piece is
        // captured by value because the source may reuse its buffer.
        SerialWorker writer;
        decrypt(object, [&writer, &write](const QByteArray& piece) { writer.post([&write, piece] { write(piece); }); },
                progress);
        // Rethrows a write failure from the worker; the inner scope then joins the thread before
        // commit(), so no write can race the rename.
        writer.drain();
    }
    if (!target.commit()) {
        throw FileAccessException(FileAccessException::Kind::Write,
                                  "Cannot write " + targetPath.toStdString() + ": " + target.errorString().toStdString());
    }
}

} // namespace vouchly::services
