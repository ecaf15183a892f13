#pragma once

#include "models/file_model.h"

#include <QList>
#include <QString>
#include <QStringList>

// The rules by which a picked file becomes a container entry: its unique name, its folder
// inside the container, its MIME type and whether it is compressed. Shared by the creation
// model and the `vek` command line so that both build the same entries.
namespace vouchly::models::file_entry_rules {

// Extensions whose files are stored without gzip (already compressed formats).
const QStringList& uncompressedExtensions();

// MIME type from the lower-cased extension of `name`; "application/octet-stream" otherwise.
QString mimeTypeForName(const QString& name);

// Lower-case extension of the file's name including its ".", "" when there is none
// (a name whose only "." is its first character has none).
QString extensionOf(const QString& localPath);

// The name unique among `files`: name, then name-before-first-dot + "(n)." + extensionPart.
QString finalName(const QString& name, const QString& extensionPart, const QList<FileModel>& files);

// The text after the name's last ".", or the whole name when it has none.
QString extensionPart(const QString& name);

// The name without its extension (text before the last "."), used as the description.
QString nameWithoutExtension(const QString& name);

// Folder of `filePath` inside a container built from the picked folder `root`:
// "/" for files directly in it, "/sub/dir" below.
QString folderPathFor(const QString& root, const QString& filePath);

// The entry of a newly picked file.
FileModel newFileModel(const QString& finalName, const QString& path, const QString& localPath,
                       const QString& description, qint64 size);

} // namespace vouchly::models::file_entry_rules
