#pragma once

#include "services/api_service.h"

#include <QObject>
#include <QString>

#include <optional>

namespace vouchly::providers {

// The signed-in user as the home frame and the dashboard show them.
struct UserData {
    QString displayName;
    std::optional<QString> orgName;
};

// A value that is being fetched: pending, failed with a text, or there (possibly empty).
template <typename T>
struct Pending {
    enum class Status { pending, failed, ready };
    Status status = Status::pending;
    std::optional<T> value;
    QString error;
};

// The home frame's state: the user card, the app's version and whether the side drawer
// is expanded. Lives from its first lookup to the end of the process, so the drawer keeps
// its width across sign-out and the next sign-in.
class HomeScreenProvider : public QObject {
    Q_OBJECT
public:
    explicit HomeScreenProvider(services::ApiService& apiService, QObject* parent = nullptr);
    ~HomeScreenProvider() override;

    bool isDrawerExpanded() const { return _isDrawerExpanded; }
    bool isActive() const { return _isActive; }
    const Pending<UserData>& userData() const { return _userData; }
    const Pending<QString>& appVersion() const { return _appVersion; }

    // Fetches the user data again from the session. Does not notify changed(): views that
    // wait for the pending value hear userDataSettled().
    void refreshUserData();
    void toggleDrawer();
    // Signs out, then goes to "/login" in the current UI context while this model is active.
    QCoro::Task<> logout();

    // The version text of the installed package: "2.3.0+(41)", or the version alone
    // without a build number.
    static QString versionText();

Q_SIGNALS:
    void changed();
    void userDataSettled();

private:
    QCoro::Task<> _fetchUserData(int generation);

    services::ApiService& _apiService;
    bool _isDrawerExpanded = true;
    bool _isActive = true;
    Pending<UserData> _userData;
    Pending<QString> _appVersion;
    int _generation = 0;
};

} // namespace vouchly::providers
