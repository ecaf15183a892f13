#include "services/in_memory_session_storage.h"

namespace vouchly::services {

std::shared_ptr<InMemorySessionStorage::Maps> InMemorySessionStorage::processMaps() {
    static const std::shared_ptr<Maps> maps = std::make_shared<Maps>();
    return maps;
}

InMemorySessionStorage::InMemorySessionStorage() : _maps(processMaps()) {}

QCoro::Task<> InMemorySessionStorage::save(QString key, QString value) {
    _maps->values.insert(key, value);
    co_return;
}

QCoro::Task<std::optional<QString>> InMemorySessionStorage::get(QString key) {
    const auto found = _maps->values.constFind(key);
    if (found == _maps->values.constEnd()) {
        co_return std::nullopt;
    }
    co_return *found;
}

QCoro::Task<> InMemorySessionStorage::deleteKey(QString key) {
    _maps->values.remove(key);
    co_return;
}

QCoro::Task<> InMemorySessionStorage::saveList(QString key, QStringList list) {
    _maps->lists.insert(key, list);
    co_return;
}

QCoro::Task<std::optional<QStringList>> InMemorySessionStorage::getList(QString key) {
    const auto found = _maps->lists.constFind(key);
    if (found == _maps->lists.constEnd()) {
        co_return std::nullopt;
    }
    co_return *found;
}

} // namespace vouchly::services
