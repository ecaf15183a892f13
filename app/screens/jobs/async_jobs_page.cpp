#include "screens/jobs/async_jobs_page.h"

#include "generated/intl/s.h"
#include "screens/jobs/job_tile.h"
#include "widgets/common/scrolling_page.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vouchly::screens {

AsyncJobsPage::AsyncJobsPage(services::AsyncProcessor& processor, QWidget* parent)
    : QWidget(parent), _processor(processor), _layout(new QVBoxLayout(this)) {
    setObjectName(u"asyncJobsPage"_s);
    _layout->setContentsMargins(0, 0, 0, 0);
    // Queued: a dismiss button must not delete the tile it sits on while its click runs.
    connect(&_processor, &services::AsyncProcessor::changed, this, &AsyncJobsPage::_rebuild, Qt::QueuedConnection);
    _rebuild();
}

void AsyncJobsPage::_rebuild() {
    const QList<services::AsyncJobPtr> jobs = _processor.jobs();
    if (_listLayout && jobs == _shownJobs) {
        // The same jobs, only their progress or state moved: the tiles are swapped in
        // place, so the list keeps its height and its scroll position.
        for (qsizetype i = 0; i < _tiles.size(); ++i) {
            QWidget* fresh = _tile(jobs[i]);
            delete _listLayout->replaceWidget(_tiles[i], fresh);
            delete _tiles[i];
            _tiles[i] = fresh;
        }
    } else {
        _rebuildBody(jobs);
    }
    // Marking seen notifies only when a job was still unseen, so the rebuild this causes
    // ends with nothing left to mark and the page settles.
    _processor.setSeenJobs();
}

QWidget* AsyncJobsPage::_tile(const services::AsyncJobPtr& job) {
    return new JobTile(job, [this, job] { _processor.dismissJob(job); }, _listLayout->parentWidget());
}

void AsyncJobsPage::_rebuildBody(const QList<services::AsyncJobPtr>& jobs) {
    delete _body;
    _listLayout = nullptr;
    _tiles.clear();
    _shownJobs = jobs;
    _body = new QWidget(this);
    auto* layout = new QVBoxLayout(_body);
    layout->setContentsMargins(0, 0, 0, 0);
    if (jobs.isEmpty()) {
        auto* empty = new QLabel(intl::S::of().labelNoActiveJobs(), _body);
        empty->setObjectName(u"noActiveJobs"_s);
        empty->setAlignment(Qt::AlignCenter);
        empty->setWordWrap(true);
        layout->addWidget(empty);
    } else {
        auto* list = new QWidget;
        list->setAutoFillBackground(false);
        _listLayout = new QVBoxLayout(list);
        _listLayout->setContentsMargins(0, 0, 8, 0);
        _listLayout->setSpacing(10);
        for (const services::AsyncJobPtr& job : jobs) {
            _tiles.append(_tile(job));
            _listLayout->addWidget(_tiles.last());
        }
        _listLayout->addStretch();
        QScrollArea* scroll = widgets::scrollingPage(list, _body);
        scroll->viewport()->setAutoFillBackground(false);
        layout->addWidget(scroll, 1);
        auto* dismissAll = new QPushButton(intl::S::of().labelDismissAll(), _body);
        dismissAll->setObjectName(u"jobsDismissAll"_s);
        dismissAll->setFlat(true);
        connect(dismissAll, &QPushButton::clicked, this, [this] { _processor.dismissAll(); });
        layout->addWidget(dismissAll, 0, Qt::AlignRight);
    }
    _layout->addWidget(_body);
}

} // namespace vouchly::screens
