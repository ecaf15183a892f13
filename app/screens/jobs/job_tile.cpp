/*
 * Builds one card per background job from a snapshot of its title, progress and state, taken once
 * when the tile is made, so a tile never updates itself and a fresh tile has to replace it to show
 * new progress. The two static helpers turn the progress fraction and the state into the label
 * texts. The dismiss callback comes from the owner and is only wired up for finished jobs.
 */
#include "screens/jobs/job_tile.h"

#include "generated/intl/s.h"
#include "widgets/common/app_theme.h"
#include "widgets/common/plain_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vouchly::screens {

// Formats the fraction as a percentage with one decimal and does not clamp it, so 0.425 becomes
// "42.5%" and 1.2 becomes "120.0%".
QString JobTile::percentText(double progress) { return QString::number(progress * 100.0, 'f', 1) + u'%'; }

QString JobTile::stateText(services::JobState state) {
    const intl::S s = intl::S::of();
    switch (state) {
    case services::JobState::scheduled:
        return s.labelJobScheduled();
    case services::JobState::inProgress:
        return s.labelJobInProgress();
    case services::JobState::completed:
        return s.labelJobCompleted();
    case services::JobState::failed:
        return s.labelJobFailed();
    }
    // Only reached for a value outside the four enumerators, for example one cast from an
    // unchecked integer.
    return s.labelUnknown();
}

JobTile::JobTile(const services::AsyncJobPtr& job, std::function<void()> onDismiss, QWidget* parent)
    : QFrame(parent) {
    setObjectName(u"jobTile"_s);
    const widgets::ColorScheme& colors = widgets::currentColorScheme();
    // The object-name selector keeps the border and rounded background on the frame itself;
    // without it, the child labels and the bar would pick up the same border.
    setStyleSheet(u"#jobTile { background-color: %1; border: 1px solid %2; border-radius: 12px; }"_s.arg(
        colors.surfaceContainerLow.name(), colors.outlineVariant.name()));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(8);

    QLabel* title = widgets::plainLabel(job->title, this, u"jobTitle"_s);
    title->setFont(widgets::appFont(15, QFont::Bold));
    layout->addWidget(title);

    auto* bar = new QProgressBar(this);
    bar->setObjectName(u"jobProgress"_s);
    // A range of 0 to 1000 gives the bar per-mille steps, which matches the one-decimal
    // percentage. qBound keeps out-of-range progress inside the bar: 1.2 rounds to 1200 and shows
    // as 1000, and -0.1 shows as 0.
    bar->setRange(0, 1000);
    bar->setValue(qBound(0, qRound(job->progress * 1000.0), 1000));
    bar->setTextVisible(false);
    bar->setFixedHeight(6);
    layout->addWidget(bar);

    auto* row = new QHBoxLayout;
    auto* percent = new QLabel(percentText(job->progress), this);
    percent->setObjectName(u"jobPercent"_s);
    auto* state = new QLabel(stateText(job->state), this);
    state->setObjectName(u"jobState"_s);
    row->addWidget(percent);
    row->addStretch();
    row->addWidget(state);
    layout->addLayout(row);

    // Scheduled and in-progress jobs get no button, so their callback is never connected and is
    // simply dropped.
    if (job->state == services::JobState::completed || job->state == services::JobState::failed) {
        auto* dismiss = new QPushButton(intl::S::of().labelDismiss(), this);
        dismiss->setObjectName(u"jobDismiss"_s);
        dismiss->setFlat(true);
        // The callback is moved into the lambda, and the tile is the connection's context, so the
        // link is gone once the tile is deleted.
        connect(dismiss, &QPushButton::clicked, this, [onDismiss = std::move(onDismiss)] { onDismiss(); });
        layout->addWidget(dismiss, 0, Qt::AlignRight);
    }
}

} // namespace vouchly::screens
