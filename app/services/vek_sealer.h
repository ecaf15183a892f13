#pragma once

#include "models/file_model.h"
#include "models/register_vek_dto.h"
#include "services/crypto_service.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace vouchly::services {

class ContainerWriter;

// Writes one container file from a list of files and builds its registration record on
// the way. Runs in the creation job's background worker (or the `vek` command line), so
// seal() works synchronously on the calling thread plus a few helper threads.
class VekSealer {
public:
    // Receives the stored bytes written so far over the source bytes, times 0.9.
    using ProgressCallback = std::function<void(double)>;

    VekSealer(CryptoService crypto, QString vekId, QString name, QString description, QList<models::FileModel> files,
              bool namePublic, bool descriptionPublic, ProgressCallback progress, QString orgId, QString outputFile,
              QStringList people, QString serverName, QString userId);

    // Writes the file and returns the filled record. Call once. On failure the target is
    // left as it was (the file is built under a temporary name) and the error propagates.
    models::RegisterVekDto seal();

private:
    models::RegisterObjectDto _processFile(const models::FileModel& file, ContainerWriter& output, qint64 offset,
                                           const std::function<void(qint64)>& report);

    CryptoService _crypto;
    QList<models::FileModel> _files;
    ProgressCallback _progress;
    QString _outputFile;
    QStringList _people;
    QString _serverName;
    models::RegisterVekDto _record;
};

} // namespace vouchly::services
