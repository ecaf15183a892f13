#pragma once

#include "models/key_response_dto.h"

#include <QCoroTask>
#include <QString>

namespace vouchly::services {

// Whoever hands out an object's key: ApiService in the app (GET …/objects/{id}/key), a fake
// in tests. Parameters are taken by value because the call is a coroutine.
class ObjectKeySource {
public:
    virtual ~ObjectKeySource() = default;
    virtual QCoro::Task<models::KeyResponseDto> getObjectKey(QString vekId, QString objectId) = 0;
};

} // namespace vouchly::services
