#include "shell/route_table.h"

#include "screens/kelvarion_ai/kelvarion_lumo_ai_content.h"
#include "widgets/common/placeholder_page.h"

using namespace Qt::StringLiterals;

namespace vouchly::shell {

namespace {
Route placeholder(const QString& location, bool insideHomeFrame) {
    return Route{location, insideHomeFrame, [location] { return new widgets::PlaceholderPage(location); }};
}
} // namespace

std::vector<Route> appRoutes() {
    return {
        placeholder(u"/login"_s, false),
        placeholder(u"/dashboard"_s, true),
        placeholder(u"/my-veks"_s, true),
        placeholder(u"/create-vek"_s, true),
        placeholder(u"/veks-shared-with-me"_s, true),
        placeholder(u"/open-vek"_s, true),
        Route{u"/kelvarion-ai"_s, true, [] { return new screens::KelvarionLumoAIContent; }},
        placeholder(u"/manage-users"_s, true),
        placeholder(u"/feedback"_s, true),
    };
}

} // namespace vouchly::shell
