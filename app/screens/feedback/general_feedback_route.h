#pragma once

#include "core/app_services.h"
#include "screens/feedback/pending_feedback_record.h"

#include <QWidget>

#include <memory>

namespace vouchly::screens {

// The "/feedback" location: waits for the record made at start-up, then shows the
// feedback page for it; once sent, thanks the user and goes to the dashboard.
class GeneralFeedbackRoute : public QWidget {
    Q_OBJECT
public:
    GeneralFeedbackRoute(core::AppServices& services, std::shared_ptr<PendingFeedbackRecord> pending,
                         QWidget* parent = nullptr);

private:
    void _show();

    core::AppServices& _services;
    std::shared_ptr<PendingFeedbackRecord> _pending;
    QWidget* _body = nullptr;
};

} // namespace vouchly::screens
