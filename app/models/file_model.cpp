/*
 * Names thumbnail statuses for printing and decides, from the MIME type alone, whether a file can
 * get a thumbnail.
 */
#include "models/file_model.h"

using namespace Qt::StringLiterals;

namespace vouchly::models {

QString toString(ThumbnailStatus status) {
    switch (status) {
    case ThumbnailStatus::none:
        return u"ThumbnailStatus.none"_s;
    case ThumbnailStatus::pending:
        return u"ThumbnailStatus.pending"_s;
    case ThumbnailStatus::generated:
        return u"ThumbnailStatus.generated"_s;
    case ThumbnailStatus::failed:
        return u"ThumbnailStatus.failed"_s;
    }
    return {};
}

bool FileModel::thumbnailSupported() const {
    // Every type beginning with "image", such as "image/svg+xml", qualifies, and PDF too.
    return mimeType.startsWith(u"image"_s) || mimeType == u"application/pdf"_s;
}

} // namespace vouchly::models
