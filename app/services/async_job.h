#pragma once

#include <QString>

#include <memory>

namespace vouchly::services {

enum class JobState { scheduled, inProgress, completed, failed };

// One background job as the tasks page shows it. Only the UI thread changes it.
struct AsyncJob {
    QString title;
    double progress = 0.0;
    JobState state = JobState::scheduled;
    bool seen = false;
};

using AsyncJobPtr = std::shared_ptr<AsyncJob>;

} // namespace vouchly::services
