#pragma once

#include "services/async_job.h"

#include <QFrame>

#include <functional>

namespace vouchly::screens {

// One background job: its title, a progress bar, the percentage and the state, and for a
// finished job a "Dismiss" button.
class JobTile : public QFrame {
    Q_OBJECT
public:
    JobTile(const services::AsyncJobPtr& job, std::function<void()> onDismiss, QWidget* parent = nullptr);

    // "42.5%": progress x 100 with one decimal, values above 1.0 shown as they are.
    static QString percentText(double progress);
    static QString stateText(services::JobState state);
};

} // namespace vouchly::screens
