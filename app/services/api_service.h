#pragma once

#include "services/api_response.h"
#include "services/network_reply_reading.h"
#include "services/session_storage.h"

#include <QCoroTask>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>

namespace vouchly::services {

// The app's only client of the service's REST API, and of the object storage the
// service hands out addresses for. Observable: `changed()` is emitted once at the end
// of every successful sign-in.
//
// Failures: an answer outside an operation's success set raises ApiServiceException
// with the operation's fixed text; a transport failure raises a PlainException whose
// message begins "Request failed: "; a malformed success answer fails with the JSON
// decoder's or the record conversion's own error. Nothing is retried. An HTTP 401 on any
// request of the REST API signs the user out and sends the UI to "/login" before the
// operation raises its error.
class ApiService : public QObject {
    Q_OBJECT
public:
    enum class HttpMethod { Get, Post, Put, Delete };
    using HttpClient = std::unique_ptr<QNetworkAccessManager, DeleteLater>;
    using ProgressCallback = std::function<void(double fraction)>;

    // Resolves the base URL from the "server_url" preference of the installed platform.
    explicit ApiService(SessionStorage& sessionStorage, QObject* parent = nullptr);

    // Takes effect for the next request and is remembered across runs. The text is used
    // as typed: a trailing slash stays and doubles the one before "api".
    void setServerUrl(const QString& url);
    // The base URL: scheme, host and optional port, as containers record their server.
    QString getServerName() const { return _baseUrl; }

    // Session values; each is nothing when absent.
    QCoro::Task<std::optional<QString>> getToken();
    QCoro::Task<std::optional<QString>> getSessionId();
    QCoro::Task<std::optional<QString>> getUserId();
    // The user's first name.
    QCoro::Task<std::optional<QString>> getUserName();
    QCoro::Task<std::optional<QString>> getUserLastName();
    QCoro::Task<std::optional<QString>> getOrgId();
    QCoro::Task<std::optional<QString>> getOrgName();
    // The permissions in the session's organisation; nothing without an organisation.
    QCoro::Task<std::optional<QStringList>> getOrgPermissions();

    // Removes the session values (the permission lists stay, unreachable without an
    // organisation). Neither notifies nor navigates: its callers do.
    QCoro::Task<> logout();

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<ApiResponse> _sendRequest(HttpMethod method, QUrl url,
                                          std::optional<nlohmann::ordered_json> body = std::nullopt);
    // Steps of _sendRequest whose every failure it reports as "Request failed: ".
    QCoro::Task<ApiResponse> _exchange(HttpMethod method, QUrl url, std::optional<nlohmann::ordered_json> body);
    // A new client for one request; the proxy is chosen per connection from the
    // environment, and certificates are checked against the system's trust store.
    static HttpClient _createProxyAwareHttpClient();
    QString _getUserAgent() const;
    // The base URL followed by an absolute path (and query) that begins with "/api/v1/".
    QUrl _url(const QString& pathAndQuery) const;

    QCoro::Task<> _saveToken(QString token);
    QCoro::Task<> _saveUserData(nlohmann::ordered_json claims);
    QCoro::Task<> _saveOrgId(QString orgId);
    QCoro::Task<> _saveOrgName(QString orgName);
    QCoro::Task<> _saveSessionId(QString sessionId);

    SessionStorage& _sessionStorage;
    QString _baseUrl;
};

} // namespace vouchly::services
