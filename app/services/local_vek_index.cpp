#include "services/local_vek_index.h"

#include "exceptions/json_conversion_exception.h"
#include "platform/platform.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace vouchly::services {

QCoro::Task<QString> LocalVekIndex::_storageKey() {
    const std::optional<QString> userId = co_await _apiService.getUserId();
    co_return u"local_vek_index"_s + userId.value_or(u"null"_s);
}

QCoro::Task<QList<models::LocalVekModel>> LocalVekIndex::loadLocalVeks() {
    const QString key = co_await _storageKey();
    const QString stored = platform::current().preferences->getString(key).value_or(QString());
    if (stored.isEmpty()) {
        co_return QList<models::LocalVekModel>{};
    }
    const models::Json json = models::Json::parse(stored.toStdString());
    if (!json.is_array()) {
        throw exceptions::JsonConversionException(key, u"an array"_s, models::describeJsonValue(json));
    }
    QList<models::LocalVekModel> veks;
    for (const models::Json& element : json) {
        veks.append(models::LocalVekModel::fromJson(element));
    }
    co_return veks;
}

QCoro::Task<> LocalVekIndex::saveVeks(QList<models::LocalVekModel> veks) {
    const QString key = co_await _storageKey();
    platform::current().preferences->setString(key, QString::fromStdString(models::toJsonArray(veks).dump()));
}

QCoro::Task<> LocalVekIndex::addOrUpdateVek(models::LocalVekModel vek) {
    QList<models::LocalVekModel> veks = co_await loadLocalVeks();
    const auto known = std::find_if(veks.begin(), veks.end(),
                                    [&](const models::LocalVekModel& entry) { return entry.vekId == vek.vekId; });
    if (known == veks.end()) {
        veks.append(vek);
    } else {
        known->vekName = vek.vekName;
        known->lastTimeAccessed = vek.lastTimeAccessed;
    }
    co_await saveVeks(veks);
}

QCoro::Task<> LocalVekIndex::removeVek(QString path) {
    QList<models::LocalVekModel> veks = co_await loadLocalVeks();
    const auto found =
        std::find_if(veks.begin(), veks.end(), [&](const models::LocalVekModel& entry) { return entry.path == path; });
    if (found != veks.end()) {
        veks.erase(found);
    }
    co_await saveVeks(veks);
}

QCoro::Task<QList<models::LocalVekModel>> LocalVekIndex::getTop5Veks() {
    QList<models::LocalVekModel> veks = co_await loadLocalVeks();
    std::stable_sort(veks.begin(), veks.end(), [](const models::LocalVekModel& a, const models::LocalVekModel& b) {
        return a.lastTimeAccessed.dateTime > b.lastTimeAccessed.dateTime;
    });
    co_return veks.mid(0, 5);
}

} // namespace vouchly::services
