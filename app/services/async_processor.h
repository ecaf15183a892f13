#pragma once

#include "services/async_job.h"

#include <QList>
#include <QObject>

#include <functional>

namespace vouchly::services {

// Runs the app's long operations as background jobs and keeps the job list the tasks
// page shows. Every change of the list or of a job ends with changed().
class AsyncProcessor : public QObject {
    Q_OBJECT
public:
    using NotificationCallback = std::function<void(const QString& text)>;

    // A copy of the list, oldest first. The jobs themselves are shared: a dismissed
    // job's work may still update it.
    QList<AsyncJobPtr> jobs() const { return _jobs; }
    int unseenJobCount() const;

    void dismissJob(const AsyncJobPtr& job);
    void dismissAll();
    void setSeenJobs();
    void setLabels(const QString& task, const QString& completedSuccessfully);
    void setNotificationCallback(NotificationCallback callback) { _notificationCallback = std::move(callback); }

    // Adds a new scheduled, unseen job titled "<titlePrefix> - <name>".
    AsyncJobPtr _addJob(const QString& titlePrefix, const QString& name);
    // Moves a job on and notifies.
    void _updateJob(const AsyncJobPtr& job, JobState state, double progress);
    void _showCompletionNotification(const AsyncJobPtr& job, const QString& message = {});

Q_SIGNALS:
    void changed();

private:
    QList<AsyncJobPtr> _jobs;
    NotificationCallback _notificationCallback;
    QString _labelTask;
    QString _labelCompletedSuccessfully;
};

} // namespace vouchly::services
