#pragma once

#include "models/json_codec.h"

#include <QString>

namespace vouchly::models {

// Changed properties of one existing object.
struct UpdateObjectDto {
    QString name;
    QString description;
    QString path;
    QString mimeType;
    bool isPublic = false;
    bool allowExtraction = false;

    Json toJson() const;
};

} // namespace vouchly::models
