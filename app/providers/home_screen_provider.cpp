/*
 * Holds the home frame's user card, version text and drawer state, and fills the user card by an
 * asynchronous fetch through the API service. The constructor sets the version at once and starts
 * the first fetch. refreshUserData resets the card to pending and starts another fetch; only the
 * newest fetch may store its result and emit userDataSettled.
 */
#include "providers/home_screen_provider.h"

#include "core/error_scope.h"
#include "core/navigator_key.h"
#include "platform/platform.h"

using namespace Qt::StringLiterals;

namespace vouchly::providers {

HomeScreenProvider::HomeScreenProvider(services::ApiService& apiService, QObject* parent)
    : QObject(parent), _apiService(apiService) {
    // A throw while reading package info leaves the version marked failed with the exception text,
    // so it never escapes the constructor.
    try {
        _appVersion = {Pending<QString>::Status::ready, versionText(), {}};
    } catch (...) {
        _appVersion = {Pending<QString>::Status::failed, std::nullopt, core::currentExceptionText()};
    }
    refreshUserData();
}

HomeScreenProvider::~HomeScreenProvider() { _isActive = false; }

QString HomeScreenProvider::versionText() {
    const platform::PackageInfo& package = *platform::current().packageInfo;
    const QString build = package.buildNumber();
    return build.isEmpty() ? package.version() : package.version() + u"+("_s + build + u')';
}

void HomeScreenProvider::refreshUserData() {
    // Each refresh takes a new generation number. A fetch started as generation 3 that finishes
    // after refresh 4 has begun is dropped by the check in _fetchUserData.
    const int generation = ++_generation;
    _userData = {};
    core::fireAndForget([this, generation]() -> QCoro::Task<> { co_await _fetchUserData(generation); });
}

QCoro::Task<> HomeScreenProvider::_fetchUserData(int generation) {
    Pending<UserData> result;
    try {
        const QString firstName = (co_await _apiService.getUserName()).value_or(QString());
        const QString lastName = (co_await _apiService.getUserLastName()).value_or(QString());
        // First and last name are joined with a space and trimmed, so a missing part leaves no
        // stray space. With both empty, the user id is shown instead.
        QString displayName = QString(firstName + u' ' + lastName).trimmed();
        if (displayName.isEmpty()) {
            displayName = (co_await _apiService.getUserId()).value_or(QString());
        }
        const std::optional<QString> orgName = co_await _apiService.getOrgName();
        result = {Pending<UserData>::Status::ready, UserData{displayName, orgName}, {}};
    } catch (...) {
        result = {Pending<UserData>::Status::failed, std::nullopt, core::currentExceptionText()};
    }
    // A later refresh supersedes this one.
    if (generation == _generation) {
        _userData = result;
        Q_EMIT userDataSettled();
    }
}

void HomeScreenProvider::toggleDrawer() {
    _isDrawerExpanded = !_isDrawerExpanded;
    Q_EMIT changed();
}

QCoro::Task<> HomeScreenProvider::logout() {
    co_await _apiService.logout();
    // Navigation happens only while _isActive is set and a current UI context exists; otherwise
    // the sign-out still completes without moving anywhere.
    if (_isActive) {
        if (core::UiContext* context = core::navigatorKey().currentContext()) {
            context->go(u"/login"_s);
        }
    }
}

} // namespace vouchly::providers
