/*
 * Keeps the shared list of background jobs that the tasks page shows, and emits changed() after
 * every edit so the page can rebuild. Jobs are added and moved forward through _addJob and
 * _updateJob. The page reads them with jobs() and unseenJobCount(), then clears the unseen mark
 * with setSeenJobs(). The labels set by setLabels are used only to build the text passed to the
 * notification callback.
 */
#include "services/async_processor.h"

using namespace Qt::StringLiterals;

namespace vouchly::services {

int AsyncProcessor::unseenJobCount() const {
    return static_cast<int>(std::count_if(_jobs.cbegin(), _jobs.cend(), [](const AsyncJobPtr& job) { return !job->seen; }));
}

void AsyncProcessor::dismissJob(const AsyncJobPtr& job) {
    // Removes only the first entry holding this pointer. Anyone else still holding the job keeps
    // it alive.
    _jobs.removeOne(job);
    Q_EMIT changed();
}

void AsyncProcessor::dismissAll() {
    _jobs.clear();
    Q_EMIT changed();
}

void AsyncProcessor::setSeenJobs() {
    // Only a real change notifies: the tasks page marks jobs seen after each of its
    // builds and rebuilds on every notification.
    bool anyUnseen = false;
    for (const AsyncJobPtr& job : std::as_const(_jobs)) {
        anyUnseen = anyUnseen || !job->seen;
        job->seen = true;
    }
    if (anyUnseen) {
        Q_EMIT changed();
    }
}

void AsyncProcessor::setLabels(const QString& task, const QString& completedSuccessfully) {
    _labelTask = task;
    _labelCompletedSuccessfully = completedSuccessfully;
}

AsyncJobPtr AsyncProcessor::_addJob(const QString& titlePrefix, const QString& name) {
    // Only the title is given, so the job starts scheduled, at progress 0 and unseen.
    auto job = std::make_shared<AsyncJob>(AsyncJob{titlePrefix + u" - "_s + name});
    _jobs.append(job);
    Q_EMIT changed();
    return job;
}

void AsyncProcessor::_updateJob(const AsyncJobPtr& job, JobState state, double progress) {
    job->state = state;
    job->progress = progress;
    Q_EMIT changed();
}

void AsyncProcessor::_showCompletionNotification(const AsyncJobPtr& job, const QString& message) {
    if (_notificationCallback) {
        // Builds, for example, "Task 'Export - a.txt' completed successfully " with a trailing
        // space when the message is empty. Nothing happens when no callback is set.
        _notificationCallback(_labelTask + u" '"_s + job->title + u"' "_s + _labelCompletedSuccessfully + u' ' +
                              message);
    }
}

} // namespace vouchly::services
