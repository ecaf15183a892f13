#pragma once

#include "models/add_licenses_dto.h"
#include "models/b2_file_info_dto.h"
#include "models/download_link_dto.h"
#include "models/event_model.h"
#include "models/feedback_model.h"
#include "models/get_vek_dto.h"
#include "models/get_vek_license_dto.h"
#include "models/key_response_dto.h"
#include "models/license_dto.h"
#include "models/login_request.h"
#include "models/object_info_dto.h"
#include "models/org_dto.h"
#include "models/paginated_dto.h"
#include "models/register_upload_dto.h"
#include "models/register_vek_dto.h"
#include "models/reset_password_challenge_response.h"
#include "models/set_permissions_dto.h"
#include "models/shared_with_dto.h"
#include "models/update_object_dto.h"
#include "models/update_shared_with_dto.h"
#include "models/update_vek_dto.h"
#include "models/upload_url_response_dto.h"
#include "models/user_dto.h"
#include "models/user_permissions_dto.h"
#include "models/user_with_permissions_dto.h"
#include "services/api_response.h"
#include "services/network_reply_reading.h"
#include "services/object_key_source.h"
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
//
// Identifiers are placed in request paths as single percent-encoded segments; the
// session's organisation and user identifiers are read when an operation starts, and
// "null" takes their place when there are none.
class ApiService : public QObject, public ObjectKeySource {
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

    // Sign-in --------------------------------------------------------------------------
    QCoro::Task<models::ResetPasswordChallengeResponse> requestPasswordResetChallenge();
    // Stores the token, the identity read from it, the first organisation, a fresh
    // session identifier and the permissions there, then notifies. What was stored before
    // a failure stays stored.
    QCoro::Task<> login(models::LoginRequest request);

    // Containers, objects and licences -------------------------------------------------
    QCoro::Task<models::GetVekDto> getVekDetails(QString vekId);
    QCoro::Task<QList<models::ObjectInfoDto>> getVekObjects(QString vekId);
    QCoro::Task<QList<models::GetVekLicenseDto>> getVekLicenses(QString vekId);
    // 200 and 202 (already signed) both count as success.
    QCoro::Task<> signLicense(QString vekId, QString licenseId, qint64 revision);
    QCoro::Task<models::KeyResponseDto> getObjectKey(QString vekId, QString objectId) override;
    // Pages of 5 owned and 10 shared containers, after `skip` entries.
    QCoro::Task<models::PaginatedDto<models::GetVekDto>> getOwnedVeks(qint64 skip);
    QCoro::Task<models::PaginatedDto<models::GetVekDto>> getVeksSharedWithMe(qint64 skip);
    QCoro::Task<models::SharedWithDto> getSharedWith(QString vekId);
    QCoro::Task<models::SharedWithDto> getVekOwners(QString vekId);
    QCoro::Task<> updateSharedWith(models::UpdateSharedWithDto record, QString vekId);
    QCoro::Task<> updateVek(models::UpdateVekDto record, QString vekId);
    QCoro::Task<> updateVekObject(models::UpdateObjectDto record, QString vekId, QString objectId);
    QCoro::Task<> registerVek(models::RegisterVekDto record);
    QCoro::Task<> addLicenses(QString vekId, QStringList licenseIds);
    QCoro::Task<> deleteVek(QString vekId);
    // Every event, fetched 50 at a time until a page comes back empty, with progress lines
    // on standard output. The count is that of the last non-empty page.
    QCoro::Task<models::PaginatedDto<models::EventModel>> getVekEvents(QString vekId);

    // Users and organisations ----------------------------------------------------------
    // A user the service does not know (404) comes back as an unregistered, uninvited
    // placeholder with empty names.
    QCoro::Task<models::UserDto> getUserDetails(QString userId);
    QCoro::Task<models::PaginatedDto<models::OrgDto>> getMyOrgs();
    QCoro::Task<models::PaginatedDto<models::LicenseDto>> getOrgLicenses();
    QCoro::Task<models::UserPermissionsDto> getUserPermissions();
    QCoro::Task<QList<models::UserWithPermissionsDto>> getOrgUsers();
    QCoro::Task<> addUser(QString email, QStringList permissions, bool sendInvite);
    QCoro::Task<> submitFeedback(models::FeedbackModel record);

    // Object storage -------------------------------------------------------------------
    QCoro::Task<models::UploadUrlResponseDto> getUploadLink();
    // Streams the file to the upload slot, then registers it with the container. Progress
    // counts bytes handed to the connection and reaches 1.0 before the store answers. The
    // store's own answers never sign the user out; its transport failures arrive as
    // TransportError, not as "Request failed: ".
    QCoro::Task<> uploadVek(QString filePath, QString vekId, QString sha1, models::UploadUrlResponseDto slot,
                            ProgressCallback onUploadProgress = {});
    QCoro::Task<models::DownloadLinkDto> getDownloadLink(QString vekId);
    // Streams the container file into a temporary file beside `targetPath` (its folders
    // are created) and renames it to `targetPath` once complete, so a failed download
    // never leaves a partial file under the final name nor holds the file in memory.
    // Progress is reported when the answer names its length, and 1.0 at the end. A failure
    // of the download link is raised as it is; any later one as ApiServiceException
    // "Failed to download vek" with status 0 and the failure's text as body.
    QCoro::Task<> downloadVek(QString vekId, QString targetPath, ProgressCallback onProgress);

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

    QCoro::Task<models::B2FileInfoDto> _uploadFile(QString filePath, QString sha1, models::UploadUrlResponseDto slot,
                                                   ProgressCallback onUploadProgress);
    QCoro::Task<> _downloadFile(QString url, QString targetPath, ProgressCallback onProgress);
    // The session's organisation (or user) identifier as a path segment, "null" when absent.
    QCoro::Task<QString> _sessionSegment(QString key);

    QCoro::Task<> _saveToken(QString token);
    QCoro::Task<> _saveUserData(models::Json claims);
    QCoro::Task<> _saveOrgId(QString orgId);
    QCoro::Task<> _saveOrgName(QString orgName);
    QCoro::Task<> _saveSessionId(QString sessionId);

    SessionStorage& _sessionStorage;
    QString _baseUrl;
};

} // namespace vouchly::services
