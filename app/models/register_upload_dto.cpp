/*
 * Writes the upload registration body. There is no reading form.
 */
#include "models/register_upload_dto.h"

namespace vouchly::models {

Json RegisterUploadDto::toJson() const {
    return Json{
        {"file_id", fileId},
        {"sha1", sha1},
    };
}

} // namespace vouchly::models
