/*
 * Writes a container file: the header first, then each file encrypted in turn through one
 * ContainerWriter, and it fills the registration record as it goes. Each object's offset is the
 * sum of the stored lengths before it. The record gets the objects, sharing list, UTC creation
 * time and the SHA-256 and SHA-1 digests that commit() returns for the whole file.
 */
#include "services/vek_sealer.h"

#include "models/vek_file_header.h"
#include "services/container_writer.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace vouchly::services {

VekSealer::VekSealer(CryptoService crypto, QString vekId, QString name, QString description,
                     QList<models::FileModel> files, bool namePublic, bool descriptionPublic, ProgressCallback progress,
                     QString orgId, QString outputFile, QStringList people, QString serverName, QString userId)
    : _crypto(crypto), _files(std::move(files)), _progress(std::move(progress)), _outputFile(std::move(outputFile)),
      _people(std::move(people)), _serverName(std::move(serverName)),
      _record(userId, vekId, description, name, orgId) {
    _record.isNamePublic = namePublic;
    _record.isDescriptionPublic = descriptionPublic;
}

models::RegisterVekDto VekSealer::seal() {
    models::VekFileHeader header;
    header.vekId = _record.vekId;
    header.serverUrl = _serverName;
    // The header holds the container id and server name, so the open flow can read both before any
    // key is fetched.
    const QByteArray headerBytes = header.toBytes();

    ContainerWriter output(_outputFile);
    output.append(headerBytes);

    // The total is the sum of the entries' size fields, the denominator for every progress report.
    qint64 total = 0;
    for (const models::FileModel& file : std::as_const(_files)) {
        total += file.size;
    }
    qint64 processed = 0;
    // With no source bytes at all (only empty files) there is no meaningful fraction: the
    // job's own completion reports 1.0, so nothing is reported here.
    const auto report = [this, total, &processed](qint64 count) {
        processed += count;
        if (_progress && total > 0) {
            // With 2000 source bytes and 1000 stored so far this reports 1000/2000 × 0.9 = 0.45;
            // the last 0.1 belongs to the rest of the creation job.
            _progress(static_cast<double>(processed) / static_cast<double>(total) * 0.9);
        }
    };

    QList<models::RegisterObjectDto> objects;
    qint64 offset = 0;
    for (const models::FileModel& file : std::as_const(_files)) {
        objects.append(_processFile(file, output, offset, report));
        // Offsets are relative to the body: the first object is at 0, and after a first object of
        // 160 stored bytes the second starts at 160.
        offset += objects.last().length;
    }
    // commit() finishes the file and yields its digests; an error before this point leaves the
    // target as it was.
    const ContainerWriter::Digests digests = output.commit();

    _record.objects.append(objects);
    _record.sharedWith.append(_people);
    _record.creationTimestamp = QDateTime::currentDateTimeUtc();
    _record.hash = digests.sha256;
    _record.hashSha1 = digests.sha1;
    return _record;
}

models::RegisterObjectDto VekSealer::_processFile(const models::FileModel& file, ContainerWriter& output,
                                                  qint64 offset, const std::function<void(qint64)>& report) {
    models::RegisterObjectDto object;
    object.objectId = _crypto.createId();
    object.path = file.path;
    object.name = file.name;
    object.description = file.description;
    object.mimeType = file.mimeType;
    object.isPublic = file.isPublic;
    object.allowExtraction = file.allowExtraction;
    object.compressed = file.compressed;

    // A fresh random 32-byte key and 16-byte IV per object, one key per object.
    const QByteArray key = _crypto.randomBytes(32);
    const QByteArray iv = _crypto.randomBytes(16);
    object.encryptionType = u"AES256"_s;
    // Stored as Base64 Latin-1 text, the form VekFileExtractor decodes from the key answer.
    object.encryptionParameters.insert(u"key"_s, QString::fromLatin1(key.toBase64()));
    object.encryptionParameters.insert(u"iv"_s, QString::fromLatin1(iv.toBase64()));

    // The plaintext digest comes from the same pass that encrypts: the source is read once.
    const EncryptedObject encrypted =
        _crypto.encryptFile(file.compressed, file.localPath, iv, key, [&output, &report](const QByteArray& element) {
            output.append(element);
            report(element.size());
        });
    // The stored length, not the source size, because compression and encryption change the byte
    // count; seal() adds it to the next offset.
    object.length = encrypted.storedLength;
    object.offset = offset;
    object.hash = encrypted.sha256;
    object.encryptedHash = encrypted.sha256;
    return object;
}

} // namespace vouchly::services
