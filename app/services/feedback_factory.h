#pragma once

#include "models/feedback_model.h"
#include "services/api_service.h"

#include <QCoroTask>

namespace vouchly::services {

// Builds feedback records for this app, this machine and the current session.
class FeedbackFactory {
public:
    explicit FeedbackFactory(ApiService& apiService) : _apiService(apiService) {}

    // Rated 5 with an empty comment until the page fills them in.
    QCoro::Task<models::FeedbackModel> createFeedbackModel(QString context, QString flow);

private:
    ApiService& _apiService;
};

} // namespace vouchly::services
