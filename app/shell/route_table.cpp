/*
 * Builds the app's location list. Each Route pairs a path, whether it sits inside the home frame,
 * and a factory that makes its screen from the services. Unfinished locations get a
 * PlaceholderPage showing their own path. The "/feedback" factory captures the shared record, so
 * every screen built there uses the same one.
 */
#include "shell/route_table.h"

#include "screens/dashboard/dashboard_content.h"
#include "screens/feedback/general_feedback_route.h"
#include "screens/kelvarion_ai/kelvarion_lumo_ai_content.h"
#include "screens/login/login_screen.h"
#include "widgets/common/placeholder_page.h"

using namespace Qt::StringLiterals;

namespace vouchly::shell {

namespace {
Route placeholder(const QString& location, bool insideHomeFrame) {
    // location is captured by value, so the factory stays valid after the caller's string is gone.
    return Route{location, insideHomeFrame, [location](core::AppServices&) { return new widgets::PlaceholderPage(location); }};
}
} // namespace

std::vector<Route> appRoutes(std::shared_ptr<screens::PendingFeedbackRecord> feedback) {
    return {
        Route{u"/login"_s, false, [](core::AppServices& services) { return new screens::LoginScreen(services); }},
        Route{u"/dashboard"_s, true, [](core::AppServices& services) { return new screens::DashboardContent(services); }},
        placeholder(u"/my-veks"_s, true),
        placeholder(u"/create-vek"_s, true),
        placeholder(u"/veks-shared-with-me"_s, true),
        placeholder(u"/open-vek"_s, true),
        Route{u"/kelvarion-ai"_s, true, [](core::AppServices&) { return new screens::KelvarionLumoAIContent; }},
        placeholder(u"/manage-users"_s, true),
        Route{u"/feedback"_s, true,
              [feedback](core::AppServices& services) { return new screens::GeneralFeedbackRoute(services, feedback); }},
    };
}

} // namespace vouchly::shell
