#pragma once

#include "shell/app_router.h"
#include "screens/feedback/pending_feedback_record.h"

#include <memory>
#include <vector>

namespace vouchly::shell {

// Every location of the app, in declaration order. The sign-in screen stands alone;
// the rest are shown inside the home frame. "/feedback" shows the record made at start-up.
std::vector<Route> appRoutes(std::shared_ptr<screens::PendingFeedbackRecord> feedback);

} // namespace vouchly::shell
