/*
 * Maps the single "download_url" key to and from downloadUrl in both directions.
 */
#include "models/download_link_dto.h"

namespace vouchly::models {

DownloadLinkDto DownloadLinkDto::fromJson(const Json& json) {
    return DownloadLinkDto{JsonObjectReader(json).text("download_url")};
}

Json DownloadLinkDto::toJson() const { return Json{{"download_url", downloadUrl}}; }

} // namespace vouchly::models
