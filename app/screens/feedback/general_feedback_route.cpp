/*
 * Shows one of three bodies for the feedback location, chosen by the state of a shared pending
 * record: a spinner while it is pending, a plain-text error once it has failed, or the feedback
 * page once it holds a record. The constructor connects the record's settled signal to _show and
 * then calls _show once, so a record that has already settled is shown at once and a later settle
 * replaces the spinner.
 */
#include "screens/feedback/general_feedback_route.h"

#include "core/navigator_key.h"
#include "generated/intl/s.h"
#include "screens/feedback/feedback_page.h"
#include "widgets/common/kelvarion_progress_indicator.h"
#include "widgets/common/scrolling_page.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vouchly::screens {

GeneralFeedbackRoute::GeneralFeedbackRoute(core::AppServices& services, std::shared_ptr<PendingFeedbackRecord> pending,
                                           QWidget* parent)
    : QWidget(parent), _services(services), _pending(std::move(pending)) {
    setObjectName(u"generalFeedbackRoute"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    connect(_pending.get(), &PendingFeedbackRecord::settled, this, &GeneralFeedbackRoute::_show);
    _show();
}

void GeneralFeedbackRoute::_show() {
    // Deleting the previous body (null on the first call) keeps a single body in the layout,
    // because _show runs again on every settled signal.
    delete _body;
    if (_pending->isPending()) {
        _body = new widgets::KelvarionProgressIndicator(50, this);
        layout()->addWidget(_body);
        layout()->setAlignment(_body, Qt::AlignCenter);
        return;
    }
    if (!_pending->record()) {
        auto* error = new QLabel(u"Error: "_s + _pending->error(), this);
        error->setTextFormat(Qt::PlainText);
        error->setAlignment(Qt::AlignCenter);
        _body = error;
        layout()->addWidget(_body);
        return;
    }
    FeedbackPageOptions options;
    options.title = intl::S::of().labelGiveUsYourOpinion();
    options.onSkip = [] {};
    options.onSubmitted = [] {
        if (core::UiContext* context = core::navigatorKey().currentContext()) {
            const intl::S s = intl::S::of();
            context->showMessage(s.labelThankYouForFeedback(), s.labelThankYouForFeedback(), s.labelOk());
            context->go(u"/dashboard"_s);
        }
    };
    // The page gets the record by reference and fills it in place; its submit handler thanks the
    // user and goes to the dashboard only when a current UI context exists.
    _body = widgets::scrollingPage(new FeedbackPage(_services, *_pending->record(), std::move(options)), this);
    layout()->addWidget(_body);
}

} // namespace vouchly::screens
