#pragma once

#include "models/json_codec.h"

#include <QString>

namespace vouchly::models {

// One container this user opened on this machine, as the recently opened index keeps it.
struct LocalVekModel {
    QString vekId;
    QString vekName;
    QString path;
    Timestamp lastTimeAccessed; // a local time; written without a zone

    // Every key must be present and a string; the time any ISO 8601 text.
    static LocalVekModel fromJson(const Json& json);
    Json toJson() const;
};

} // namespace vouchly::models
