#pragma once

#include "services/digest.h"
#include "services/serial_worker.h"

#include <QSaveFile>
#include <QString>

namespace vouchly::services {

// Writes a container file from its header block and its objects' stored bytes, and hashes
// the file (SHA-256 and SHA-1) as it is written, so it is never read back. Writing and
// hashing run on two helper threads beside the caller's cipher work. The file is built
// under a temporary name beside the target and only takes the target's name in commit().
class ContainerWriter {
public:
    struct Digests {
        QString sha256;
        QString sha1;
    };

    // Throws exceptions::FileAccessException when the target cannot be created.
    explicit ContainerWriter(const QString& path);

    void append(const QByteArray& bytes);
    // Finishes the file, renames it into place and returns its digests.
    Digests commit();

private:
    QString _path;
    QSaveFile _file;
    Digest _sha256{Digest::Algorithm::Sha256};
    Digest _sha1{Digest::Algorithm::Sha1};
    // Declared after the state their tasks use, so they stop first.
    SerialWorker _writeAndSha256;
    SerialWorker _sha1Worker;
};

} // namespace vouchly::services
