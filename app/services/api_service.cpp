/*
 * Holds the session half of ApiService and the single path every REST operation takes. Session
 * values are read and written straight through SessionStorage under fixed keys. _sendRequest wraps
 * _exchange, so any exception from reading the token, sending the request, reading the answer or
 * the 401 sign-out becomes a PlainException "Request failed: …". _exchange attaches the stored
 * token and a user agent, uses a fresh proxy-aware client per request and reads the whole answer.
 * login depends on its order: the token is saved before getMyOrgs so that request carries it, and
 * the organisation and user identifiers are saved before getUserPermissions reads them back.
 */
#include "services/api_service.h"

#include "core/error_scope.h"
#include "core/navigator_key.h"
#include "core/platform_details.h"
#include "exceptions/plain_exception.h"
#include "models/login_response.h"
#include "platform/platform.h"
#include "services/environment_proxy_factory.h"
#include "services/jwt_payload.h"
#include "services/network_reply_reading.h"
#include "services/server_address.h"
#include "services/user_agent.h"

#include <QCoroNetworkReply>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace vouchly::services {

namespace {
// Written by setServerUrl and read once, in the constructor.
const QString kServerUrlPreference = u"server_url"_s;

// Session keys; the other source file reads the organisation and user identifiers by the literal
// texts "orgId" and "userId", so those two must stay equal to kOrgIdKey and kUserIdKey.
const QString kTokenKey = u"token"_s;
const QString kSessionIdKey = u"sessionId"_s;
const QString kUserIdKey = u"userId"_s;
const QString kEmailKey = u"email"_s;
const QString kFirstNameKey = u"firstName"_s;
const QString kLastNameKey = u"lastName"_s;
const QString kOrgIdKey = u"orgId"_s;
const QString kOrgNameKey = u"orgName"_s;

// The session list that holds the user's permissions in an organisation.
QString permissionsKey(const QString& orgId) { return orgId + u"_permissions"_s; }
} // namespace

// The stored text passes through resolveBaseUrl here, while setServerUrl uses and stores the text
// unchanged, so the resolution applies only from the next construction.
ApiService::ApiService(SessionStorage& sessionStorage, QObject* parent)
    : QObject(parent), _sessionStorage(sessionStorage),
      _baseUrl(resolveBaseUrl(platform::current().preferences->getString(kServerUrlPreference))) {}

void ApiService::setServerUrl(const QString& url) {
    _baseUrl = url;
    platform::current().preferences->setString(kServerUrlPreference, url);
}

// Each getter is a fresh storage lookup with no caching, so values saved by login are seen by the
// next call.
QCoro::Task<std::optional<QString>> ApiService::getToken() { return _sessionStorage.get(kTokenKey); }
QCoro::Task<std::optional<QString>> ApiService::getSessionId() { return _sessionStorage.get(kSessionIdKey); }
QCoro::Task<std::optional<QString>> ApiService::getUserId() { return _sessionStorage.get(kUserIdKey); }
// getUserName answers the first name, not a full name.
QCoro::Task<std::optional<QString>> ApiService::getUserName() { return _sessionStorage.get(kFirstNameKey); }
QCoro::Task<std::optional<QString>> ApiService::getUserLastName() { return _sessionStorage.get(kLastNameKey); }
QCoro::Task<std::optional<QString>> ApiService::getOrgId() { return _sessionStorage.get(kOrgIdKey); }
QCoro::Task<std::optional<QString>> ApiService::getOrgName() { return _sessionStorage.get(kOrgNameKey); }

// An empty orgId, which login stores when the user has no organisation, is not nullopt, so this
// reads the list "_permissions"; login saves permissions only for a non-empty organisation, e.g.
// orgId "42" gives "42_permissions".
QCoro::Task<std::optional<QStringList>> ApiService::getOrgPermissions() {
    const std::optional<QString> orgId = co_await getOrgId();
    if (!orgId) {
        co_return std::nullopt;
    }
    co_return co_await _sessionStorage.getList(permissionsKey(*orgId));
}

// Keys are deleted one after another, so a failing deletion leaves the later keys in place.
QCoro::Task<> ApiService::logout() {
    for (const QString& key : {kTokenKey, kSessionIdKey, kUserIdKey, kEmailKey, kOrgIdKey, kOrgNameKey, kFirstNameKey,
                               kLastNameKey}) {
        co_await _sessionStorage.deleteKey(key);
    }
}

QCoro::Task<models::ResetPasswordChallengeResponse> ApiService::requestPasswordResetChallenge() {
    const ApiResponse response = co_await _sendRequest(HttpMethod::Get, _url(u"/api/v1/auth/work-challenge"_s));
    response.expectStatus({200}, u"Failed to request password reset challenge"_s);
    co_return models::ResetPasswordChallengeResponse::fromJson(response.json());
}

QCoro::Task<> ApiService::login(models::LoginRequest request) {
    const ApiResponse response =
        co_await _sendRequest(HttpMethod::Post, _url(u"/api/v1/auth/login"_s), request.toJson());
    // A non-200 answer raises before anything is stored, so the previous session stays intact.
    response.expectStatus({200}, u"Failed to login"_s);

    const models::Json answer = response.json();
    // A non-object answer fails both checks, and so does a key present with the value null.
    const auto isPresent = [&answer](const char* key) {
        return answer.is_object() && answer.contains(key) && !answer[key].is_null();
    };
    if (!isPresent("jwt") || !isPresent("user_id")) {
        throw exceptions::PlainException(u"Invalid response data: Missing required fields"_s);
    }
    // The answer's "user_id" is only required to be there: the session's user identifier
    // is the one the token names.
    const models::LoginResponse loginResponse = models::LoginResponse::fromJson(answer);
    // Saved first because every later request in this method reads the token for its Authorization
    // header.
    co_await _saveToken(loginResponse.jwt);
    co_await _saveUserData(decodeJwtPayload(loginResponse.jwt));

    // Only the first page of up to 50 organisations is fetched.
    const models::PaginatedDto<models::OrgDto> orgs = co_await getMyOrgs();
    // Empty texts when the user belongs to no organisation; later organisations are not used.
    QString orgIdToSave = u""_s;
    QString orgNameToSave = u""_s;
    if (!orgs.data.isEmpty()) {
        orgIdToSave = orgs.data.first().orgId;
        orgNameToSave = orgs.data.first().name;
    }
    // Saved even when empty, which overwrites the organisation of an earlier session.
    co_await _saveOrgId(orgIdToSave);
    co_await _saveOrgName(orgNameToSave);
    // A new identifier on every sign-in, as 36 characters without braces.
    const QString sessionId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    co_await _saveSessionId(sessionId);

    // Reads back the value just saved; getUserPermissions reads both identifiers from storage, not
    // from local variables.
    const std::optional<QString> orgId = co_await getOrgId();
    if (orgId && !orgId->isEmpty()) {
        const models::UserPermissionsDto permissions = co_await getUserPermissions();
        co_await _sessionStorage.saveList(permissionsKey(*orgId), permissions.permissions);
    }
    // Reached only when every step above succeeded.
    Q_EMIT changed();
}

QCoro::Task<> ApiService::_saveUserData(models::Json claims) {
    // Claims are read one by one, so a claim of the wrong type fails after the ones
    // before it were stored.
    const models::JsonObjectReader reader(claims);
    // Session key on the left, JWT claim name on the right.
    const std::pair<QString, const char*> claimKeys[] = {
        {kUserIdKey, "UserId"}, {kFirstNameKey, "FirstName"}, {kLastNameKey, "LastName"}};
    for (const auto& [sessionKey, claim] : claimKeys) {
        // An absent claim is stored as an empty text, not left unset.
        const QString value = reader.optionalText(claim).value_or(u""_s);
        co_await _sessionStorage.save(sessionKey, value);
    }
}

QCoro::Task<> ApiService::_saveToken(QString token) { return _sessionStorage.save(kTokenKey, token); }
QCoro::Task<> ApiService::_saveOrgId(QString orgId) { return _sessionStorage.save(kOrgIdKey, orgId); }
QCoro::Task<> ApiService::_saveOrgName(QString orgName) { return _sessionStorage.save(kOrgNameKey, orgName); }
QCoro::Task<> ApiService::_saveSessionId(QString sessionId) { return _sessionStorage.save(kSessionIdKey, sessionId); }

// The manager is deleted later through DeleteLater; QNetworkAccessManager takes ownership of the
// proxy factory.
ApiService::HttpClient ApiService::_createProxyAwareHttpClient() {
    HttpClient client(new QNetworkAccessManager());
    client->setProxyFactory(new EnvironmentProxyFactory());
    return client;
}

// Computed anew for each request.
QString ApiService::_getUserAgent() const {
    const auto& packageInfo = platform::current().packageInfo;
    return formatUserAgent(packageInfo->version(), packageInfo->buildNumber(), core::getPlatformDetails());
}

QUrl ApiService::_url(const QString& pathAndQuery) const { return QUrl(_baseUrl + pathAndQuery); }

QCoro::Task<ApiResponse> ApiService::_sendRequest(HttpMethod method, QUrl url,
                                                  std::optional<nlohmann::ordered_json> body) {
    // Empty while the exchange fails. The caught text is kept and the new exception is raised
    // after the handler, so every failure type, ApiServiceException included, reaches callers as a
    // PlainException.
    std::optional<ApiResponse> response;
    QString failure;
    try {
        response = co_await _exchange(method, url, std::move(body));
    } catch (...) {
        failure = core::currentExceptionText();
    }
    if (!response) {
        throw exceptions::PlainException(u"Request failed: "_s + failure);
    }
    co_return std::move(*response);
}

QCoro::Task<ApiResponse> ApiService::_exchange(HttpMethod method, QUrl url,
                                               std::optional<nlohmann::ordered_json> body) {
    // Read on every request, so a token saved by login applies at once.
    const std::optional<QString> token = co_await getToken();
    const QString userAgent = _getUserAgent();

    QNetworkRequest request(url);
    // Set for every method; Post and Put replace it below with the charset form.
    request.setRawHeader("Content-Type", "application/json");
    // Without a stored token the header becomes "Bearer null".
    request.setRawHeader("Authorization", "Bearer " + token.value_or(u"null"_s).toUtf8());
    request.setRawHeader("User-Agent", userAgent.toUtf8());

    // The client lives until this coroutine returns, past the whole read of the answer.
    HttpClient client = _createProxyAwareHttpClient();
    QNetworkReply* reply = nullptr;
    switch (method) {
    case HttpMethod::Get:
        reply = client->get(request);
        break;
    case HttpMethod::Delete:
        reply = client->deleteResource(request);
        break;
    case HttpMethod::Post:
    case HttpMethod::Put: {
        // Compact, keys in the record's order, non-ASCII written as itself.
        const QByteArray bytes = QByteArray::fromStdString(body.value_or(nullptr).dump());
        request.setRawHeader("Content-Type", "application/json; charset=utf-8");
        reply = method == HttpMethod::Post ? client->post(request, bytes) : client->put(request, bytes);
        break;
    }
    }
    ApiResponse response = co_await readWholeResponse(reply);

    // The answer is still returned after sign-out, so the caller's expectStatus raises its own
    // failure.
    if (response.statusCode == 401) {
        co_await logout();
        // With no UI context the sign-out still happens and navigation is skipped.
        if (core::UiContext* context = core::navigatorKey().currentContext()) {
            context->go(u"/login"_s);
        }
    }
    co_return response;
}

} // namespace vouchly::services
