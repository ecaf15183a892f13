#pragma once

#include "services/async_processor.h"

#include <QWidget>

class QVBoxLayout;

namespace vouchly::screens {

// The list of background jobs, oldest first, with "Dismiss all"; rebuilt whenever the
// processor notifies (only the tiles, while the same jobs are listed). Every build marks
// the listed jobs seen.
class AsyncJobsPage : public QWidget {
    Q_OBJECT
public:
    explicit AsyncJobsPage(services::AsyncProcessor& processor, QWidget* parent = nullptr);

private:
    void _rebuild();
    void _rebuildBody(const QList<services::AsyncJobPtr>& jobs);
    QWidget* _tile(const services::AsyncJobPtr& job);

    services::AsyncProcessor& _processor;
    QWidget* _body = nullptr;
    QVBoxLayout* _layout;
    // The jobs listed, their tiles and the list's layout; no layout while none are listed.
    QList<services::AsyncJobPtr> _shownJobs;
    QList<QWidget*> _tiles;
    QVBoxLayout* _listLayout = nullptr;
};

} // namespace vouchly::screens
