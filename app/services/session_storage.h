#pragma once

#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <optional>

namespace vouchly::services {

// The session values of the signed-in user: texts under keys, plus lists of texts
// (the organisation permissions). Every operation completes and never fails.
class SessionStorage {
public:
    virtual ~SessionStorage() = default;

    virtual QCoro::Task<> save(QString key, QString value) = 0;
    virtual QCoro::Task<std::optional<QString>> get(QString key) = 0;
    // Removes a text value; the lists are not touched. (Named for `delete`, which C++ reserves.)
    virtual QCoro::Task<> deleteKey(QString key) = 0;
    virtual QCoro::Task<> saveList(QString key, QStringList list) = 0;
    virtual QCoro::Task<std::optional<QStringList>> getList(QString key) = 0;
};

} // namespace vouchly::services
