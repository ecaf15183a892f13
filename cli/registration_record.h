#pragma once

#include "services/vek_object_reader.h"

#include <QList>
#include <QString>

// The parts of a container's registration record (as `vek seal` prints it) that reading
// the container needs: its digests and, per object, where it lies and what opens it.
struct RegisteredObject {
    QString objectId;
    QString path;
    QString name;
    vouchly::services::StoredObject stored;
};

struct RegistrationRecord {
    QString vekId;
    QString sha256;
    QString sha1;
    QList<RegisteredObject> objects;

    // Throws CommandError (BadContainer) when the file is not such a record, MissingInput
    // when it cannot be read.
    static RegistrationRecord load(const QString& path);
};
