#pragma once

#include "models/local_vek_model.h"
#include "services/api_service.h"

#include <QCoroTask>
#include <QList>

namespace vouchly::services {

// The containers each user opened on this machine, kept in the preferences store under
// "local_vek_index" + the user identifier. No cache: every operation reads the stored
// list afresh and every change writes the whole list back.
class LocalVekIndex {
public:
    explicit LocalVekIndex(ApiService& apiService) : _apiService(apiService) {}

    // Fails when the stored text is not a JSON array of valid entries.
    QCoro::Task<QList<models::LocalVekModel>> loadLocalVeks();
    QCoro::Task<> saveVeks(QList<models::LocalVekModel> veks);
    // Matches on vekId: a known container gets the new name and time but keeps its path
    // and place; an unknown one is appended.
    QCoro::Task<> addOrUpdateVek(models::LocalVekModel vek);
    // Removes the first entry with exactly this path; saves in any case.
    QCoro::Task<> removeVek(QString path);
    // The five most recently accessed, newest first; the stored list is not changed.
    QCoro::Task<QList<models::LocalVekModel>> getTop5Veks();

private:
    QCoro::Task<QString> _storageKey();

    ApiService& _apiService;
};

} // namespace vouchly::services
