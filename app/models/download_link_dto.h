#pragma once

#include "models/json_codec.h"

#include <QString>

namespace vouchly::models {

// A download address for a container file.
struct DownloadLinkDto {
    QString downloadUrl;

    static DownloadLinkDto fromJson(const Json& json);
    Json toJson() const;

    friend bool operator==(const DownloadLinkDto&, const DownloadLinkDto&) = default;
};

} // namespace vouchly::models
