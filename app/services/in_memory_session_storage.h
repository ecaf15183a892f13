#pragma once

#include "services/session_storage.h"

#include <QHash>

#include <memory>

namespace vouchly::services {

// The session store of the running process. Every instance reads and writes the same
// process-wide maps, so any two of them are the same store; nothing reaches the disk,
// so each run of the app starts signed out.
class InMemorySessionStorage : public SessionStorage {
public:
    InMemorySessionStorage();

    QCoro::Task<> save(QString key, QString value) override;
    QCoro::Task<std::optional<QString>> get(QString key) override;
    QCoro::Task<> deleteKey(QString key) override;
    QCoro::Task<> saveList(QString key, QStringList list) override;
    QCoro::Task<std::optional<QStringList>> getList(QString key) override;

private:
    struct Maps {
        QHash<QString, QString> values;
        QHash<QString, QStringList> lists;
    };
    static std::shared_ptr<Maps> processMaps();

    std::shared_ptr<Maps> _maps;
};

} // namespace vouchly::services
