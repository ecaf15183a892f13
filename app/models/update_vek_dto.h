#pragma once

#include "models/json_codec.h"

#include <QString>

namespace vouchly::models {

// Changed name, description and visibility of an existing container.
struct UpdateVekDto {
    QString name;
    QString description;
    bool nameIsPublic = false;
    bool descriptionIsPublic = false;

    Json toJson() const;
};

} // namespace vouchly::models
