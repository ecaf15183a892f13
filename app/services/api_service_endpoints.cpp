// The operations of ApiService on containers, objects, licences, users and organisations.
#include "services/api_service.h"

#include "services/api_path.h"

#include <iostream>

using namespace Qt::StringLiterals;

namespace vouchly::services {

using models::Json;

namespace {
// The trailing slash lets "owned", "shared" and "register" be appended directly; vekPath puts the
// identifier after it as one encoded segment.
const QString kVeks = u"/api/v1/veks/"_s;

// The identifier is percent-encoded by pathSegment before it is joined, so it forms a single path
// segment.
QString vekPath(const QString& vekId) { return kVeks + pathSegment(vekId); }

// E.g. skip 10, limit 5 gives "?skip=10&limit=5".
QString pageQuery(qint64 skip, qint64 limit) {
    return u"?skip="_s + QString::number(skip) + u"&limit="_s + QString::number(limit);
}

// std::endl flushes, so each progress line appears at once.
void printConsoleLine(const QString& line) { std::cout << line.toStdString() << std::endl; }
} // namespace

// Each call is a fresh storage read. An absent value yields the literal segment "null", so the
// request still goes out, e.g. "/api/v1/orgs/null/users", and the server's answer decides the
// outcome.
QCoro::Task<QString> ApiService::_sessionSegment(QString key) {
    const std::optional<QString> value = co_await _sessionStorage.get(key);
    QString segment = u"null"_s;
    if (value) {
        segment = pathSegment(*value);
    }
    co_return segment;
}

// Decoded as one object; a non-200 answer raises ApiServiceException with this text.
QCoro::Task<models::GetVekDto> ApiService::getVekDetails(QString vekId) {
    const ApiResponse response = co_await _sendRequest(HttpMethod::Get, _url(vekPath(vekId)));
    response.expectStatus({200}, u"Failed to load VEK details"_s);
    co_return models::GetVekDto::fromJson(response.json());
}

// decodeList requires a top-level array; a failing element is named by its index, e.g. "[2].name".
QCoro::Task<QList<models::ObjectInfoDto>> ApiService::getVekObjects(QString vekId) {
    const ApiResponse response = co_await _sendRequest(HttpMethod::Get, _url(vekPath(vekId) + u"/objects"_s));
    response.expectStatus({200}, u"Failed to fetch VEK objects"_s);
    co_return decodeList<models::ObjectInfoDto>(response.json());
}

QCoro::Task<QList<models::GetVekLicenseDto>> ApiService::getVekLicenses(QString vekId) {
    const ApiResponse response = co_await _sendRequest(HttpMethod::Get, _url(vekPath(vekId) + u"/licenses"_s));
    response.expectStatus({200}, u"Failed to fetch VEK licenses"_s);
    co_return decodeList<models::GetVekLicenseDto>(response.json());
}

// Revision is a number in the query, e.g. revision 3 gives "…/sign?revision=3".
QCoro::Task<> ApiService::signLicense(QString vekId, QString licenseId, qint64 revision) {
    const QUrl url = _url(vekPath(vekId) + u"/licenses/"_s + pathSegment(licenseId) + u"/sign?revision="_s +
                          QString::number(revision));
    // The body is the JSON literal null: the revision travels in the query only.
    const ApiResponse response = co_await _sendRequest(HttpMethod::Post, url, Json(nullptr));
    // 202 also counts as success, for a license that is already signed.
    response.expectStatus({200, 202}, u"Failed to sign the license"_s);
}

// Serves the ObjectKeySource interface; the object identifier is encoded as its own segment after
// "/objects/".
QCoro::Task<models::KeyResponseDto> ApiService::getObjectKey(QString vekId, QString objectId) {
    const QUrl url = _url(vekPath(vekId) + u"/objects/"_s + pathSegment(objectId) + u"/key"_s);
    const ApiResponse response = co_await _sendRequest(HttpMethod::Get, url);
    response.expectStatus({200}, u"Failed to fetch object key"_s);
    co_return models::KeyResponseDto::fromJson(response.json());
}

// Page size 5, so skip 0, 5, 10 step through owned containers.
QCoro::Task<models::PaginatedDto<models::GetVekDto>> ApiService::getOwnedVeks(qint64 skip) {
    constexpr qint64 kPageSize = 5;
    const ApiResponse response =
        co_await _sendRequest(HttpMethod::Get, _url(kVeks + u"owned"_s + pageQuery(skip, kPageSize)));
    response.expectStatus({200}, u"Failed to fetch Veks"_s);
    co_return models::PaginatedDto<models::GetVekDto>::fromJson(response.json());
}

// Page size 10, unlike the 5 of getOwnedVeks; callers must advance skip by 10.
QCoro::Task<models::PaginatedDto<models::GetVekDto>> ApiService::getVeksSharedWithMe(qint64 skip) {
    constexpr qint64 kPageSize = 10;
    const ApiResponse response =
        co_await _sendRequest(HttpMethod::Get, _url(kVeks + u"shared"_s + pageQuery(skip, kPageSize)));
    response.expectStatus({200}, u"Failed to fetch Veks"_s);
    co_return models::PaginatedDto<models::GetVekDto>::fromJson(response.json());
}

QCoro::Task<models::SharedWithDto> ApiService::getSharedWith(QString vekId) {
    const ApiResponse response = co_await _sendRequest(HttpMethod::Get, _url(vekPath(vekId) + u"/shared_with"_s));
    response.expectStatus({200}, u"Failed to get shared with"_s);
    co_return models::SharedWithDto::fromJson(response.json());
}

// Decodes owners into the same SharedWithDto and raises with the same failure text as
// getSharedWith.
QCoro::Task<models::SharedWithDto> ApiService::getVekOwners(QString vekId) {
    const ApiResponse response = co_await _sendRequest(HttpMethod::Get, _url(vekPath(vekId) + u"/owners"_s));
    response.expectStatus({200}, u"Failed to get shared with"_s);
    co_return models::SharedWithDto::fromJson(response.json());
}

// Sent as POST to the same path that getSharedWith reads with GET.
QCoro::Task<> ApiService::updateSharedWith(models::UpdateSharedWithDto record, QString vekId) {
    const ApiResponse response =
        co_await _sendRequest(HttpMethod::Post, _url(vekPath(vekId) + u"/shared_with"_s), record.toJson());
    response.expectStatus({200}, u"Failed to update shared with"_s);
}

// PUT to the container's own path with the whole record as body.
QCoro::Task<> ApiService::updateVek(models::UpdateVekDto record, QString vekId) {
    const ApiResponse response = co_await _sendRequest(HttpMethod::Put, _url(vekPath(vekId)), record.toJson());
    response.expectStatus({200}, u"Failed to update VEK"_s);
}

QCoro::Task<> ApiService::updateVekObject(models::UpdateObjectDto record, QString vekId, QString objectId) {
    const QUrl url = _url(vekPath(vekId) + u"/objects/"_s + pathSegment(objectId));
    const ApiResponse response = co_await _sendRequest(HttpMethod::Put, url, record.toJson());
    response.expectStatus({200}, u"Failed to update VEK object"_s);
}

// No identifier in the path; the container is described entirely by the record.
QCoro::Task<> ApiService::registerVek(models::RegisterVekDto record) {
    const ApiResponse response = co_await _sendRequest(HttpMethod::Post, _url(kVeks + u"register"_s), record.toJson());
    response.expectStatus({200}, u"Failed to register VEK"_s);
}

// The identifiers are wrapped in AddLicensesDto for the body.
QCoro::Task<> ApiService::addLicenses(QString vekId, QStringList licenseIds) {
    const models::AddLicensesDto record{licenseIds};
    const ApiResponse response =
        co_await _sendRequest(HttpMethod::Post, _url(vekPath(vekId) + u"/licenses"_s), record.toJson());
    response.expectStatus({200}, u"Failed to set licenses"_s);
}

QCoro::Task<> ApiService::deleteVek(QString vekId) {
    const ApiResponse response = co_await _sendRequest(HttpMethod::Delete, _url(vekPath(vekId)));
    response.expectStatus({200}, u"Failed to delete VEK"_s);
}

// Trace with 120 events: skip 0 gives 50, skip 50 gives 50, skip 100 gives 20, skip 150 gives 0
// and stops, so four requests return 120 events with the count taken from the skip-100 page. A
// short page does not stop the loop; only an empty one does. A failing page raises, and the pages
// gathered before it are lost.
QCoro::Task<models::PaginatedDto<models::EventModel>> ApiService::getVekEvents(QString vekId) {
    constexpr qint64 kPageSize = 50;
    models::PaginatedDto<models::EventModel> all;
    for (qint64 skip = 0;; skip += kPageSize) {
        printConsoleLine(u"Fetching events: skip="_s + QString::number(skip) + u", limit="_s +
                         QString::number(kPageSize));
        const ApiResponse response =
            co_await _sendRequest(HttpMethod::Get, _url(vekPath(vekId) + u"/events"_s + pageQuery(skip, kPageSize)));
        // The status line is printed just before expectStatus raises for the same answer.
        if (response.statusCode != 200) {
            printConsoleLine(u"API Error: "_s + QString::number(response.statusCode));
        }
        response.expectStatus({200}, u"Failed to fetch events"_s);
        const auto page = models::PaginatedDto<models::EventModel>::fromJson(response.json());
        printConsoleLine(u"Fetched "_s + QString::number(page.data.size()) + u" events"_s);
        if (page.data.isEmpty()) {
            printConsoleLine(u"No more events found. Stopping fetch."_s);
            printConsoleLine(u"Total events fetched: "_s + QString::number(all.data.size()));
            co_return all;
        }
        all.data.append(page.data);
        // Overwritten on each non-empty page, so the result keeps the last page's count.
        all.count = page.count;
    }
}

QCoro::Task<models::UserDto> ApiService::getUserDetails(QString userId) {
    const ApiResponse response =
        co_await _sendRequest(HttpMethod::Get, _url(u"/api/v1/auth/users/"_s + pathSegment(userId)));
    // Checked before expectStatus, so 404 never raises; a 401 has already signed the user out
    // inside _exchange.
    if (response.statusCode == 404) {
        models::UserDto unknownUser; // empty names, neither registered nor invited
        // Only the identifier is filled, with the text the caller passed.
        unknownUser.userId = userId;
        co_return unknownUser;
    }
    response.expectStatus({200}, u"Failed to load user"_s);
    co_return models::UserDto::fromJson(response.json());
}

QCoro::Task<models::PaginatedDto<models::OrgDto>> ApiService::getMyOrgs() {
    // One page of at most 50 organisations; login uses only its first entry.
    const ApiResponse response = co_await _sendRequest(HttpMethod::Get, _url(u"/api/v1/orgs"_s + pageQuery(0, 50)));
    response.expectStatus({200}, u"Failed to fetch Orgs"_s);
    co_return models::PaginatedDto<models::OrgDto>::fromJson(response.json());
}

// A single page with limit 5000; licences beyond that are not fetched.
QCoro::Task<models::PaginatedDto<models::LicenseDto>> ApiService::getOrgLicenses() {
    const QString orgId = co_await _sessionSegment(u"orgId"_s);
    const ApiResponse response =
        co_await _sendRequest(HttpMethod::Get, _url(u"/api/v1/orgs/"_s + orgId + u"/licenses"_s + pageQuery(0, 5000)));
    response.expectStatus({200}, u"Failed to fetch org licenses"_s);
    co_return models::PaginatedDto<models::LicenseDto>::fromJson(response.json());
}

QCoro::Task<models::UserPermissionsDto> ApiService::getUserPermissions() {
    // Both identifiers are read before the request; login depends on having saved them first.
    const QString orgId = co_await _sessionSegment(u"orgId"_s);
    const QString userId = co_await _sessionSegment(u"userId"_s);
    const ApiResponse response = co_await _sendRequest(
        HttpMethod::Get, _url(u"/api/v1/orgs/"_s + orgId + u"/users/"_s + userId + u"/permissions"_s));
    response.expectStatus({200}, u"Failed to load user permissions"_s);
    co_return models::UserPermissionsDto::fromJson(response.json());
}

// Expects a bare JSON array, not the paginated form used by the other organisation lists.
QCoro::Task<QList<models::UserWithPermissionsDto>> ApiService::getOrgUsers() {
    const QString orgId = co_await _sessionSegment(u"orgId"_s);
    const ApiResponse response =
        co_await _sendRequest(HttpMethod::Get, _url(u"/api/v1/orgs/"_s + orgId + u"/users"_s));
    response.expectStatus({200}, u"Failed to fetch org users"_s);
    co_return decodeList<models::UserWithPermissionsDto>(response.json());
}

// The e-mail address becomes the last path segment, encoded by pathSegment, and the request is a
// PUT.
QCoro::Task<> ApiService::addUser(QString email, QStringList permissions, bool sendInvite) {
    const QString orgId = co_await _sessionSegment(u"orgId"_s);
    const models::SetPermissionsDto record{permissions, sendInvite};
    const ApiResponse response = co_await _sendRequest(
        HttpMethod::Put, _url(u"/api/v1/orgs/"_s + orgId + u"/users/"_s + pathSegment(email)), record.toJson());
    response.expectStatus({200}, u"Failed to register user in org"_s);
}

// Posted with no identifiers; the session shows only in the Authorization header.
QCoro::Task<> ApiService::submitFeedback(models::FeedbackModel record) {
    const ApiResponse response =
        co_await _sendRequest(HttpMethod::Post, _url(u"/api/v1/feedback"_s), record.toJson());
    response.expectStatus({200}, u"Failed to submit feedback"_s);
}

} // namespace vouchly::services
