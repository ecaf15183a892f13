#pragma once

#include <QImage>
#include <QString>

namespace vouchly::models {

enum class ThumbnailStatus { none, pending, generated, failed };

// "ThumbnailStatus." followed by the value's name.
QString toString(ThumbnailStatus status);

// One file of a container: a file picked for a new container, or an object listed from
// the server. A plain value; it is copied into background workers with their start message.
struct FileModel {
    // Folder inside the container: "/" or "/" + sub-folders joined by "/".
    QString path = QStringLiteral("/");
    QString name;
    bool isPublic = false;
    // The file on disk to store; "" for an object listed from the server.
    QString localPath;
    QString description;
    bool allowExtraction = true;
    QString mimeType;
    // Lower-case extension with its leading ".", or "".
    QString extension;
    bool compressed = true;
    // Source size for a new file; stored length for an object listed from the server.
    qint64 size = 0;
    // Offset of the object's stored bytes in the container body.
    qint64 offset = 0;
    // Null until produced.
    QImage thumbnail;
    QString objectId;
    ThumbnailStatus thumbnailStatus = ThumbnailStatus::none;
    // The registered SHA-256 of the object's plaintext when known (object records carry it);
    // extraction verifies against it. "" for a newly picked file.
    QString hash;

    bool thumbnailSupported() const;
};

} // namespace vouchly::models
