#pragma once

#include "models/json_codec.h"

#include <QStringList>

namespace vouchly::models {

// Licences to attach to a container.
struct AddLicensesDto {
    QStringList licensesToAdd; // "license_ids"

    Json toJson() const;
};

} // namespace vouchly::models
