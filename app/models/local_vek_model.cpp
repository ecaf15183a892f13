/*
 * Reads and writes one entry of the recently opened index. All four keys are required, and a null
 * lastTimeAccessed would be written as null but then fail on reading.
 */
#include "models/local_vek_model.h"

namespace vouchly::models {

LocalVekModel LocalVekModel::fromJson(const Json& json) {
    const JsonObjectReader reader(json);
    return LocalVekModel{reader.text("vekId"), reader.text("vekName"), reader.text("path"),
                         reader.dateTime("lastTimeAccessed")};
}

Json LocalVekModel::toJson() const {
    Json json = Json::object();
    json["vekId"] = vekId;
    json["vekName"] = vekName;
    json["path"] = path;
    json["lastTimeAccessed"] = lastTimeAccessed;
    return json;
}

} // namespace vouchly::models
