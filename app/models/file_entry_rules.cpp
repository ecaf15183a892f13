/*
 * Turns a picked file into a container entry. finalName, folderPathFor and nameWithoutExtension
 * produce the name, folder and description that newFileModel takes as arguments. In newFileModel,
 * the extension of the file on disk decides compression, while the MIME type comes from the final
 * name, which may differ from it. The extension list and MIME table are function-local statics
 * built on first call.
 */
#include "models/file_entry_rules.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace vouchly::models::file_entry_rules {

// Compared against FileModel::extension, so entries carry the leading dot and are in lower case.
const QStringList& uncompressedExtensions() {
    static const QStringList extensions{
        u".jpg"_s, u".jpeg"_s, u".png"_s, u".gif"_s, u".bmp"_s, u".tiff"_s, u".webp"_s,
        u".mp3"_s, u".aac"_s, u".ogg"_s, u".flac"_s, u".wma"_s, u".opus"_s, u".mp4"_s,
        u".mkv"_s, u".avi"_s, u".mov"_s, u".webm"_s, u".flv"_s, u".zip"_s, u".rar"_s,
        u".7z"_s, u".pdf"_s, u".docx"_s, u".xlsx"_s, u".pptx"_s, u".odt"_s, u".exe"_s,
        u".dll"_s, u".bin"_s, u".iso"_s, u".dmg"_s, u".vhd"_s, u".tar"_s, u".m4v"_s};
    return extensions;
}

QString mimeTypeForName(const QString& name) {
    static const QHash<QString, QString> types{
        {u".jpg"_s, u"image/jpeg"_s},
        {u".jpeg"_s, u"image/jpeg"_s},
        {u".png"_s, u"image/png"_s},
        {u".gif"_s, u"image/gif"_s},
        {u".bmp"_s, u"image/bmp"_s},
        {u".webp"_s, u"image/webp"_s},
        {u".tiff"_s, u"image/tiff"_s},
        {u".svg"_s, u"image/svg+xml"_s},
        {u".ico"_s, u"image/vnd.microsoft.icon"_s},
        {u".mp4"_s, u"video/mp4"_s},
        {u".mkv"_s, u"video/x-matroska"_s},
        {u".webm"_s, u"video/webm"_s},
        {u".avi"_s, u"video/x-msvideo"_s},
        {u".mov"_s, u"video/quicktime"_s},
        {u".flv"_s, u"video/x-flv"_s},
        {u".wmv"_s, u"video/x-ms-wmv"_s},
        {u".mp3"_s, u"audio/mpeg"_s},
        {u".wav"_s, u"audio/wav"_s},
        {u".ogg"_s, u"audio/ogg"_s},
        {u".flac"_s, u"audio/flac"_s},
        {u".aac"_s, u"audio/aac"_s},
        {u".txt"_s, u"text/plain"_s},
        {u".html"_s, u"text/html"_s},
        {u".css"_s, u"text/css"_s},
        {u".js"_s, u"application/javascript"_s},
        {u".json"_s, u"application/json"_s},
        {u".xml"_s, u"application/xml"_s},
        {u".zip"_s, u"application/zip"_s},
        {u".rar"_s, u"application/x-rar-compressed"_s},
        {u".tar"_s, u"application/x-tar"_s},
        {u".gz"_s, u"application/gzip"_s},
        {u".pdf"_s, u"application/pdf"_s},
        {u".doc"_s, u"application/msword"_s},
        {u".docx"_s, u"application/msword"_s},
        {u".xls"_s, u"application/vnd.ms-excel"_s},
        {u".xlsx"_s, u"application/vnd.ms-excel"_s},
        {u".ppt"_s, u"application/vnd.ms-powerpoint"_s},
        {u".pptx"_s, u"application/vnd.ms-powerpoint"_s},
        {u".exe"_s, u"application/vnd.microsoft.portable-executable"_s},
        {u".apk"_s, u"application/vnd.android.package-archive"_s},
        {u".bat"_s, u"application/x-msdownload"_s},
        {u".psd"_s, u"image/vnd.adobe.photoshop"_s},
        {u".epub"_s, u"application/epub+zip"_s},
    };
    // Only the last dot counts: "archive.tar.gz" gives ".gz" and so "application/gzip"; "README"
    // has no dot and gets octet-stream.
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0) {
        return u"application/octet-stream"_s;
    }
    // mid(dot) keeps the dot and toLower lets ".PDF" match ".pdf"; a dot-leading name such as
    // ".json" still maps here, unlike in extensionOf.
    return types.value(name.mid(dot).toLower(), u"application/octet-stream"_s);
}

QString extensionOf(const QString& localPath) {
    QString normalised = localPath;
    // Backslashes become slashes so Windows-style paths split on the same separator.
    normalised.replace(u'\\', u'/');
    // lastIndexOf gives -1 when there is no slash, so adding 1 takes the whole string.
    const QString fileName = normalised.mid(normalised.lastIndexOf(u'/') + 1);
    const qsizetype dot = fileName.lastIndexOf(u'.');
    // A dot at index 0 marks a hidden name, which counts as having no extension: "C:\a\.env"
    // becomes "C:/a/.env", then ".env", then "".
    if (dot <= 0) {
        return {};
    }
    return fileName.mid(dot).toLower();
}

QString extensionPart(const QString& name) {
    // Without a dot lastIndexOf is -1, so mid(0) returns the whole name; "a.b.txt" gives "txt",
    // without the dot.
    return name.mid(name.lastIndexOf(u'.') + 1);
}

QString nameWithoutExtension(const QString& name) {
    const qsizetype dot = name.lastIndexOf(u'.');
    // Only the last extension is removed: "a.tar.gz" gives "a.tar".
    return dot < 0 ? name : name.left(dot);
}

QString finalName(const QString& name, const QString& extensionPart, const QList<FileModel>& files) {
    const auto taken = [&files](const QString& candidate) {
        return std::any_of(files.cbegin(), files.cend(),
                           [&candidate](const FileModel& file) { return file.name == candidate; });
    };
    // The stem stops at the first dot while extensionPart follows the last, so middle parts are
    // dropped: "a.tar.gz" with "gz" becomes "a(1).gz".
    const QString stem = name.section(u'.', 0, 0);
    QString candidate = name;
    // The name is kept when free; otherwise n = 1, 2, … is tried from the stem until no entry
    // matches, so with "x.txt" and "x(1).txt" taken the result is "x(2).txt".
    for (int n = 1; taken(candidate); ++n) {
        candidate = stem % u'(' % QString::number(n) % u")."_s % extensionPart;
    }
    return candidate;
}

QString folderPathFor(const QString& root, const QString& filePath) {
    QString normalisedRoot = root;
    normalisedRoot.replace(u'\\', u'/');
    QString relative = filePath;
    relative.replace(u'\\', u'/');
    // indexOf finds the root anywhere in the path, not only at its start, and only that first
    // occurrence is removed.
    const qsizetype rootAt = relative.indexOf(normalisedRoot);
    if (rootAt >= 0 && !normalisedRoot.isEmpty()) {
        relative.remove(rootAt, normalisedRoot.size());
    }
    // Keeps the text before the last slash: root "/home/u/pics" and file "/home/u/pics/sub/a.png"
    // leave "/sub/a.png", then "/sub"; ".../pics/a.png" leaves "/a.png", then "", which becomes
    // "/".
    const QString folder = relative.left(std::max<qsizetype>(relative.lastIndexOf(u'/'), 0));
    return folder.isEmpty() ? u"/"_s : folder;
}

FileModel newFileModel(const QString& finalName, const QString& path, const QString& localPath,
                       const QString& description, qint64 size) {
    FileModel file;
    file.path = path;
    file.name = finalName;
    file.localPath = localPath;
    file.description = description;
    file.extension = extensionOf(localPath);
    // An extension missing from the list, including the empty one, means the file is compressed.
    file.compressed = !uncompressedExtensions().contains(file.extension);
    file.mimeType = mimeTypeForName(finalName);
    file.size = size;
    return file;
}

} // namespace vouchly::models::file_entry_rules
