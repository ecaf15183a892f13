#pragma once

#include "services/async_processor.h"

#include <QWidget>

class QVBoxLayout;

namespace vouchly::screens {

// The list of background jobs, oldest first, with "Dismiss all"; rebuilt whenever the
// processor notifies. Every build marks the listed jobs seen.
class AsyncJobsPage : public QWidget {
    Q_OBJECT
public:
    explicit AsyncJobsPage(services::AsyncProcessor& processor, QWidget* parent = nullptr);

private:
    void _rebuild();

    services::AsyncProcessor& _processor;
    QWidget* _body = nullptr;
    QVBoxLayout* _layout;
};

} // namespace vouchly::screens
