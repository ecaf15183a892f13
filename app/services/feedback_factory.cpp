#include "services/feedback_factory.h"

#include "core/platform_details.h"
#include "platform/platform.h"

using namespace Qt::StringLiterals;

namespace vouchly::services {

QCoro::Task<models::FeedbackModel> FeedbackFactory::createFeedbackModel(QString context, QString flow) {
    const platform::PackageInfo& package = *platform::current().packageInfo;
    const core::PlatformDetails details = core::getPlatformDetails();
    models::FeedbackModel record;
    record.version = package.version() + u'.' + package.buildNumber();
    record.platform.version = details.version;
    record.platform.architecture = details.architecture;
    record.session = co_await _apiService.getSessionId();
    record.flow = std::move(flow);
    record.context = std::move(context);
    record.experience = 5;
    record.comment = QString();
    co_return record;
}

} // namespace vouchly::services
