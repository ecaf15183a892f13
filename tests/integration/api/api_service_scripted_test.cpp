// ApiService against a scripted server, for requests on the wire and for answers the
// stand-in service never gives.
#include "api_test_fixture.h"
#include "scripted_http_server.h"

#include "core/platform_details.h"
#include "exceptions/api_service_exception.h"
#include "exceptions/plain_exception.h"
#include "services/challenge_helper.h"
#include "services/crypto_service.h"
#include "services/user_agent.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using namespace vouchly;
using exceptions::ApiServiceException;
using exceptions::PlainException;
using vouchly::testing::await;
namespace vt = vouchly::testing;

namespace {

// A full vek record as getVekDetails decodes it; the name holds a non-ASCII letter, so charset
// handling shows in the decoded name.
const char* const kVekJson = R"({"vek_id":"o-1.v","name":"Zoë","created_by":"ana@acme.test","description":"",
"hash":"h","is_hosted":false,"hashsha1":"s","creation_timestamp":"2025-03-01T10:00:00.000Z","name_is_public":true,
"description_is_public":false,"required_licenses":[],"downloads":0,"header_downloads":0,"object_count":0,
"object_size":0})";

// Builds an answer with a single Content-Type header; by default the type names UTF-8 explicitly,
// and the status is 200.
vt::ScriptedResponse json(QByteArray body, QByteArray contentType = "application/json; charset=utf-8",
                          int status = 200) {
    return {status, {{"Content-Type", contentType}}, std::move(body), false};
}

// Awaits the task and returns the Error it threw; an exception of any other type passes through,
// and a task that completes normally throws logic_error, so the test fails instead of reading a
// default error.
template <typename Error, typename T>
Error failureOf(QCoro::Task<T> task) {
    try {
        await(std::move(task));
    } catch (const Error& error) {
        return error;
    }
    throw std::logic_error("the operation did not fail as expected");
}

// Adds a scripted server to the ApiService fixture, plus a temporary work directory for files to
// upload or to download into.
class ScriptedTest : public vt::ApiServiceTest {
protected:
    // Serves `handler` and points the service at it.
    vt::ScriptedHttpServer& serve(vt::ScriptedHttpServer::Handler handler) {
        // Replacing the server destroys the previous one, so a requests() reference from an
        // earlier serve() call must not be used afterwards.
        server = std::make_unique<vt::ScriptedHttpServer>(std::move(handler));
        api.setServerUrl(server->baseUrl());
        return *server;
    }
    // Writes the content to a file in the work directory and returns its path; the QFile closes
    // when it goes out of scope, so the data is on disk before the caller uses it.
    QString writeFile(const QString& name, const QByteArray& content) {
        const QString path = work.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }

    std::unique_ptr<vt::ScriptedHttpServer> server;
    QTemporaryDir work;
};

// recorded refers to the server's live request list, so it also sees the second request below.
// Without a saved token the header reads "Bearer null"; once one is saved, the next request
// carries it.
TEST_F(ScriptedTest, HeadersGoInOrderWithBearerNullAndTheUserAgentOfThisBuild) {
    platform.packageInfo->versionText = u"3.1.4"_s;
    platform.packageInfo->buildNumberText = u"159"_s;
    const auto& recorded = serve(vt::ScriptedHttpServer::always(json(kVekJson))).requests();
    await(api.getVekDetails(u"o-1.v"_s));

    ASSERT_EQ(recorded.size(), 1);
    const vt::RecordedRequest& request = recorded[0];
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.target, "/api/v1/veks/o-1.v");
    EXPECT_EQ(request.header("Content-Type"), "application/json");
    EXPECT_EQ(request.header("Authorization"), "Bearer null");
    EXPECT_EQ(request.header("User-Agent"),
              services::formatUserAgent(u"3.1.4"_s, u"159"_s, core::getPlatformDetails()).toUtf8());
    // Keeps only the three headers the service sets, in arrival order, so headers Qt adds on its
    // own do not affect the comparison.
    QList<QByteArray> ours;
    for (const auto& [name, value] : request.headers) {
        if (name == "Content-Type" || name == "Authorization" || name == "User-Agent") {
            ours.append(name);
        }
    }
    EXPECT_EQ(ours, (QList<QByteArray>{"Content-Type", "Authorization", "User-Agent"}));

    await(sessionStorage.save(u"token"_s, u"t0k3n"_s));
    await(api.getVekDetails(u"o-1.v"_s));
    EXPECT_EQ(recorded[1].header("Authorization"), "Bearer t0k3n");
}

// The handler answers 202 to POST and 200 to anything else, so both codes must count as success
// for these calls.
TEST_F(ScriptedTest, BodiesAreCompactUtf8JsonInRecordOrder) {
    const auto& recorded = serve([](const vt::RecordedRequest& request) {
                               return json("{}", "application/json", request.method == "POST" ? 202 : 200);
                           }).requests();
    await(api.updateVek(models::UpdateVekDto{u"Zoë's plan"_s, u"naïve"_s, true, false}, u"o-1.v"_s));
    await(api.signLicense(u"o-1.v"_s, u"l-nda"_s, 3));

    ASSERT_EQ(recorded.size(), 2);
    EXPECT_EQ(recorded[0].method, "PUT");
    EXPECT_EQ(recorded[0].header("Content-Type"), "application/json; charset=utf-8");
    // Keys come in the record's field order with no spaces. Content-Length counts UTF-8 bytes, so
    // the non-ASCII letters make it larger than the QString's length.
    const QByteArray expected =
        QString(u"{\"name\":\"Zoë's plan\",\"description\":\"naïve\",\"name_is_public\":true,"
                u"\"description_is_public\":false}"_s)
            .toUtf8();
    EXPECT_EQ(recorded[0].body, expected);
    EXPECT_EQ(recorded[0].header("Content-Length"), QByteArray::number(expected.size()));

    EXPECT_EQ(recorded[1].method, "POST");
    EXPECT_EQ(recorded[1].target, "/api/v1/veks/o-1.v/licenses/l-nda/sign?revision=3");
    // Signing sends the JSON literal null as its body, still with the UTF-8 JSON content type.
    EXPECT_EQ(recorded[1].body, "null");
    EXPECT_EQ(recorded[1].header("Content-Type"), "application/json; charset=utf-8");
}

// One handler serves every call: a list for user lists, a key record for object keys and an empty
// page for the rest, so each call can finish and its target is recorded.
TEST_F(ScriptedTest, RequestTargets) {
    const QByteArray emptyPage = R"({"skip":0,"limit":5,"count":0,"total_count":0,"data":[]})";
    const auto& recorded = serve([&](const vt::RecordedRequest& request) {
                               if (request.target.endsWith("/users")) {
                                   return json("[]");
                               }
                               if (request.target.endsWith("/key")) {
                                   return json(R"({"encryption_type":"AES256","encryption_parameters":{}})");
                               }
                               return json(emptyPage);
                           }).requests();
    // According to the expected targets, getOwnedVeks(10) sends skip=10&limit=5 and
    // getVeksSharedWithMe(0) sends skip=0&limit=10.
    await(api.getOwnedVeks(10));
    await(api.getVeksSharedWithMe(0));
    // Each path segment is percent-encoded on its own: '/' becomes %2F, '?' %3F, '#' %23, a space
    // %20 and '%' %25.
    await(api.getObjectKey(u"a/b?c"_s, u"x#y %"_s));
    await(api.getOrgUsers());
    await(api.getOrgLicenses());
    // No orgId was stored before these saves, so the two org calls above put the text null in the
    // path; afterwards the ids appear as stored, with '+' and '@' not encoded.
    await(sessionStorage.save(u"orgId"_s, u"o-17"_s));
    await(sessionStorage.save(u"userId"_s, u"ana+1@acme.test"_s));
    // The permissions call gets the empty-page answer, which does not decode as permissions; it
    // throws, but its request is already recorded.
    EXPECT_THROW(await(api.getUserPermissions()), exceptions::JsonConversionException);
    api.setServerUrl(server->baseUrl() + u"/"_s);
    await(api.getMyOrgs());

    std::vector<std::string> targets;
    for (const vt::RecordedRequest& request : recorded) {
        targets.push_back(request.target.toStdString());
    }
    EXPECT_EQ(targets, (std::vector<std::string>{"/api/v1/veks/owned?skip=10&limit=5",
                                          "/api/v1/veks/shared?skip=0&limit=10",
                                          "/api/v1/veks/a%2Fb%3Fc/objects/x%23y%20%25/key",
                                          "/api/v1/orgs/null/users",
                                          "/api/v1/orgs/null/licenses?skip=0&limit=5000",
                                          "/api/v1/orgs/o-17/users/ana+1@acme.test/permissions",
                                          // Qt's HTTP layer collapses the doubled separator
                                          // that a base URL ending in "/" leaves.
                                          "/api/v1/orgs?skip=0&limit=50"}));
}

// A 500 becomes an ApiServiceException whose text holds the call's message, the status and the raw
// body. A 200 that is not JSON raises the parser's parse_error, and JSON of the wrong type reports
// the path of the offending value.
TEST_F(ScriptedTest, AnswersOutsideTheSuccessSetOrNotJson) {
    serve([](const vt::RecordedRequest& request) {
        if (request.target.endsWith("/objects")) {
            return json("{\"message\":\"database on fire\"}", "application/json", 500);
        }
        if (request.target.endsWith("/licenses")) {
            return json(R"([{"license":{"license_id":7}}])");
        }
        return vt::ScriptedResponse{200, {{"Content-Type", "text/html"}}, "<html>maintenance</html>", false};
    });
    const auto error = failureOf<ApiServiceException>(api.getVekObjects(u"o-1.v"_s));
    EXPECT_EQ(error.toString(),
              u"ApiServiceException: Failed to fetch VEK objects. Failed with status code 500. Body "
              u"{\"message\":\"database on fire\"}"_s);
    EXPECT_THROW(await(api.getVekDetails(u"o-1.v"_s)), nlohmann::json::parse_error);
    const auto mismatch = failureOf<exceptions::JsonConversionException>(api.getVekLicenses(u"o-1.v"_s));
    EXPECT_EQ(mismatch.path(), u"[0].license.license_id"_s);
}

// Without a charset parameter the body is decoded as Latin-1, so the two UTF-8 bytes of the
// accented letter become two characters; with charset=utf-8 the name comes back intact.
TEST_F(ScriptedTest, BodyWithoutCharsetIsReadAsLatin1) {
    serve([](const vt::RecordedRequest& request) {
        return json(kVekJson, request.target.endsWith("utf8") ? "application/json; charset=utf-8" : "application/json");
    });
    EXPECT_EQ(await(api.getVekDetails(u"latin1"_s)).name, u"ZoÃ«"_s);
    EXPECT_EQ(await(api.getVekDetails(u"utf8"_s)).name, u"Zoë"_s);
}

// A first page with total_count 0 ends paging after a single request; the service's progress lines
// on stdout are captured and dropped.
TEST_F(ScriptedTest, EventsOfAContainerWithoutEventsTakeOneRequest) {
    const auto& recorded =
        serve(vt::ScriptedHttpServer::always(json(R"({"skip":0,"limit":50,"count":0,"total_count":0,"data":[]})")))
            .requests();
    ::testing::internal::CaptureStdout();
    const auto events = await(api.getVekEvents(u"o-1.v"_s));
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(recorded.size(), 1);
    EXPECT_EQ(events.count, 0);
    EXPECT_TRUE(events.data.isEmpty());
}

// A 403 on the first page stops paging: stdout shows the one page request and the status, and the
// error carries only the generic message.
TEST_F(ScriptedTest, FailedEventPageReportsTheStatusAndDropsEarlierPages) {
    serve(vt::ScriptedHttpServer::always(json("{}", "application/json", 403)));
    ::testing::internal::CaptureStdout();
    const auto error = failureOf<ApiServiceException>(api.getVekEvents(u"o-1.v"_s));
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Fetching events: skip=0, limit=50\nAPI Error: 403\n");
    EXPECT_EQ(error.message(), u"Failed to fetch events"_s);
}

// A null jwt fails the check before any session value is written, so the session stays empty.
TEST_F(ScriptedTest, LoginAnswerWithoutTheTokenIsRejectedBeforeAnythingIsStored) {
    serve(vt::ScriptedHttpServer::always(json(R"({"jwt":null,"user_id":"ana@acme.test"})")));
    const auto error = failureOf<PlainException>(api.login(models::LoginRequest{u"a"_s, u"b"_s, u"c"_s}));
    EXPECT_EQ(error.message(), u"Invalid response data: Missing required fields"_s);
    EXPECT_TRUE(sessionValues().isEmpty());
}

// A signed-looking token whose payload is `claims`.
QByteArray tokenWithClaims(const QByteArray& claims) {
    const auto encode = [](const QByteArray& bytes) {
        return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    };
    return encode(R"({"alg":"HS256"})") + '.' + encode(claims) + ".sig";
}

// The login answer is accepted and stored, then the orgs fetch gets 503 and login fails. The
// session keeps what was already written: userId comes from the token's UserId claim, not from the
// answer's user_id, a missing LastName claim is stored as an empty string, and changed is never
// emitted.
TEST_F(ScriptedTest, LoginKeepsWhatItStoredBeforeAFailingStep) {
    int changed = 0;
    QObject::connect(&api, &services::ApiService::changed, [&changed] { ++changed; });
    const QByteArray token = tokenWithClaims(R"({"UserId":"ana@acme.test","FirstName":"Ana"})");
    serve([&](const vt::RecordedRequest& request) {
        if (request.target == "/api/v1/auth/login") {
            return json(R"({"jwt":")" + token + R"(","user_id":"someone-else"})");
        }
        return json("{}", "application/json", 503);
    });
    const auto error = failureOf<ApiServiceException>(api.login(models::LoginRequest{u"a"_s, u"b"_s, u"c"_s}));
    EXPECT_EQ(error.message(), u"Failed to fetch Orgs"_s);
    const QMap<QString, QString> expected{{u"token"_s, QString::fromLatin1(token)},
                                          {u"userId"_s, u"ana@acme.test"_s},
                                          {u"firstName"_s, u"Ana"_s},
                                          {u"lastName"_s, u""_s}};
    EXPECT_EQ(sessionValues(), expected);
    EXPECT_EQ(changed, 0);
}

// A number in FirstName throws JsonConversionException after userId has been stored, so the
// session holds userId but no firstName.
TEST_F(ScriptedTest, LoginFailsOnAClaimThatIsNotText) {
    serve(vt::ScriptedHttpServer::always(
        json(R"({"jwt":")" + tokenWithClaims(R"({"UserId":"ana@acme.test","FirstName":7})") + R"(","user_id":"x"})")));
    EXPECT_THROW(await(api.login(models::LoginRequest{u"a"_s, u"b"_s, u"c"_s})), exceptions::JsonConversionException);
    EXPECT_EQ(sessionValues().value(u"userId"_s), u"ana@acme.test"_s);
    EXPECT_FALSE(sessionValues().contains(u"firstName"_s));
}

// One case for the challenge test: the iteration count the server sends and the text the helper
// must return.
struct ChallengeCase {
    const char* name;
    qint64 iterations;
    QString expected;
    // Failure messages name the case instead of dumping its bytes.
    friend void PrintTo(const ChallengeCase& c, std::ostream* out) { *out << c.name; }
};

class ChallengeTest : public ScriptedTest, public ::testing::WithParamInterface<ChallengeCase> {};

// The helper asks the scripted server for a challenge and hashes its text; the test shows that an
// expiration already in the past does not stop it.
TEST_P(ChallengeTest, HashesTheChallengeTextTheGivenNumberOfTimes) {
    const QByteArray answer = R"({"challenge":"abc","iterations":)" + QByteArray::number(GetParam().iterations) +
                              R"(,"expiration":"2020-01-01T00:00:00Z"})";
    serve(vt::ScriptedHttpServer::always(json(answer)));
    const services::CryptoService crypto;
    services::ChallengeHelper helper(api, crypto);
    EXPECT_EQ(await(helper.requestAndResolveChallenge()), GetParam().expected);
}

// Zero or negative iterations return the challenge unchanged; the Two case builds its expected
// value by hashing the hex text of the One result.
INSTANTIATE_TEST_SUITE_P(
    Iterations, ChallengeTest,
    ::testing::Values(
        ChallengeCase{"None", 0, u"abc"_s}, ChallengeCase{"Negative", -4, u"abc"_s},
        // SHA-256 hex of "abc", then SHA-256 hex of those 64 characters.
        ChallengeCase{"One", 1, u"ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"_s},
        ChallengeCase{"Two", 2,
                      QString::fromLatin1(QCryptographicHash::hash(
                                              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad",
                                              QCryptographicHash::Sha256)
                                              .toHex())}),
    [](const auto& info) { return std::string(info.param.name); });

// A port with nothing listening and an empty server URL both fail at the transport level and
// surface as PlainException with a "Request failed: " message, to which what() adds an "Exception:
// " prefix.
TEST_F(ScriptedTest, TransportFailureIsReportedAsRequestFailed) {
    api.setServerUrl(u"http://127.0.0.1:1"_s);
    const auto error = failureOf<PlainException>(api.getMyOrgs());
    EXPECT_THAT(error.message().toStdString(), ::testing::StartsWith("Request failed: "));
    EXPECT_THAT(std::string(error.what()), ::testing::StartsWith("Exception: Request failed: "));

    api.setServerUrl(QString());
    EXPECT_THAT(failureOf<PlainException>(api.getMyOrgs()).message().toStdString(),
                ::testing::StartsWith("Request failed: "));
}

// The object store of the upload and download tests: an upload slot and a file address.
class StorageTest : public ScriptedTest {
protected:
    // An upload slot pointing at /b2/upload on the scripted server; its token must be sent as a
    // bare Authorization value.
    models::UploadUrlResponseDto slot() const {
        return {u"slot-token-42"_s, u"bucket"_s, server->baseUrl() + u"/b2/upload"_s};
    }
    // Hands out a download link to "/files/c" on the same server, which answers `file`.
    vt::ScriptedHttpServer& serveDownload(vt::ScriptedResponse file) {
        // Any target other than /files/c gets the link answer, so the first request receives the
        // link and the second, made to that link, receives file.
        return serve([this, file](const vt::RecordedRequest& request) {
            if (request.target == "/files/c") {
                return file;
            }
            return json(R"({"download_url":")" + server->baseUrl().toUtf8() + R"(/files/c"})");
        });
    }
    // Answers an upload as the object store does, echoing the body's length and the X-Bz-File-Name
    // header; the extra key shows that unknown fields do not make decoding fail.
    static vt::ScriptedResponse storedFile(const vt::RecordedRequest& request) {
        return json(R"({"accountId":"a","action":"upload","bucketId":"bucket","contentLength":)" +
                    QByteArray::number(request.body.size()) +
                    R"(,"contentMd5":"m","contentSha1":"s","contentType":"application/octet-stream",)"
                    R"("fileId":"file-7","fileName":")" +
                    request.header("X-Bz-File-Name") + R"(","extra":1})");
    }
};

// A 300 KiB body is sent in one request. The file name loses its space and gets the /incoming/
// prefix, and the slot token goes without a prefix. The registration call that follows uses the
// session token with Bearer. Progress never decreases and reaches 1.0 exactly once, as its last
// value.
TEST_F(StorageTest, UploadStreamsTheFileWithItsHeadersThenRegistersIt) {
    const QByteArray content(300 * 1024, 'v');
    const QString path = writeFile(u"my report.vek"_s, content);
    await(sessionStorage.save(u"token"_s, u"session-token"_s));
    const auto& recorded = serve([](const vt::RecordedRequest& request) {
                               return request.target == "/b2/upload" ? storedFile(request) : json("{}");
                           }).requests();
    QList<double> progress;
    await(api.uploadVek(path, u"o-1.v"_s, u"0123456789abcdef0123456789abcdef01234567"_s, slot(),
                        [&](double fraction) { progress.append(fraction); }));

    ASSERT_EQ(recorded.size(), 2);
    const vt::RecordedRequest& upload = recorded[0];
    EXPECT_EQ(upload.method, "POST");
    EXPECT_EQ(upload.header("Authorization"), "slot-token-42");
    EXPECT_EQ(upload.header("X-Bz-File-Name"), "/incoming/myreport.vek");
    EXPECT_EQ(upload.header("X-Bz-Content-Sha1"), "0123456789abcdef0123456789abcdef01234567");
    EXPECT_EQ(upload.header("Content-Type"), "application/octet-stream");
    EXPECT_EQ(upload.header("Content-Length"), QByteArray::number(content.size()));
    EXPECT_EQ(upload.body, content);
    // The request to the store does not carry the app's own User-Agent.
    EXPECT_FALSE(upload.header("User-Agent").startsWith("KelvarionVouchlyPlus"));

    const vt::RecordedRequest& registration = recorded[1];
    EXPECT_EQ(registration.target, "/api/v1/veks/o-1.v/register_upload");
    EXPECT_EQ(registration.body, R"({"file_id":"file-7","sha1":"0123456789abcdef0123456789abcdef01234567"})");
    EXPECT_EQ(registration.header("Authorization"), "Bearer session-token");

    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.value(progress.size() - 1), 1.0);
    EXPECT_EQ(progress.count(1.0), 1);
}

// An empty file sends Content-Length 0 and reports progress only once, at completion.
TEST_F(StorageTest, EmptyFileReportsOnlyCompletion) {
    const QString path = writeFile(u"empty.vek"_s, {});
    const auto& recorded = serve([](const vt::RecordedRequest& request) {
                               return request.target == "/b2/upload" ? storedFile(request) : json("{}");
                           }).requests();
    QList<double> progress;
    await(api.uploadVek(path, u"o-1.v"_s, u"sha1"_s, slot(), [&](double fraction) { progress.append(fraction); }));
    EXPECT_EQ(recorded[0].header("Content-Length"), "0");
    EXPECT_EQ(progress, QList<double>{1.0});
}

// A 401 from the upload slot is reported as an upload failure: the status is kept, the body is
// left empty, the session token stays, and no navigation reaches the UI.
TEST_F(StorageTest, UploadSlotAnswering401FailsWithoutSigningOut) {
    vt::RecordingUiContext ui;
    await(sessionStorage.save(u"token"_s, u"session-token"_s));
    serve(vt::ScriptedHttpServer::always(json(R"({"code":"unauthorized"})", "application/json", 401)));
    const auto error = failureOf<ApiServiceException>(
        api.uploadVek(writeFile(u"a.vek"_s, "data"), u"o-1.v"_s, u"sha1"_s, slot(), {}));
    EXPECT_EQ(error.message(), u"Failed to upload file to B2"_s);
    EXPECT_EQ(error.statusCode(), 401);
    EXPECT_EQ(error.responseBody(), QString());
    EXPECT_EQ(await(api.getToken()), u"session-token"_s);
    EXPECT_TRUE(ui.locations.isEmpty());
}

// The store's answer lacks required fields, so decoding throws and the registration request is
// never made: only one request is recorded.
TEST_F(StorageTest, UploadAnswerMissingAFieldFailsAndNothingIsRegistered) {
    const auto& recorded = serve(vt::ScriptedHttpServer::always(json(R"({"fileId":"f"})"))).requests();
    EXPECT_THROW(await(api.uploadVek(writeFile(u"a.vek"_s, "data"), u"o-1.v"_s, u"s"_s, slot(), {})),
                 exceptions::JsonConversionException);
    EXPECT_EQ(recorded.size(), 1);
}

// With no length in the answer there is no fraction to report, so only the final 1.0 arrives; the
// target sits in a subfolder that did not exist beforehand and is still written.
TEST_F(StorageTest, DownloadWithoutLengthReportsOnlyCompletion) {
    const QByteArray content(200 * 1024, 'd');
    serveDownload({200, {}, content, true});
    const QString target = work.filePath(u"Kelvarion Vouchly Plus/o-1.v.vek"_s);
    QList<double> progress;
    await(api.downloadVek(u"o-1.v"_s, target, [&](double fraction) { progress.append(fraction); }));
    EXPECT_EQ(progress, QList<double>{1.0});
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), content);
}

// The link request succeeds and the file request gets 404. The error has statusCode 0 and names
// the status only in its body, and no progress is reported. The file request carries no Bearer
// header, and the existing file stays unchanged with no other file left in the folder.
TEST_F(StorageTest, DownloadAnswered404KeepsTheFileInPlaceAndNamesTheStatus) {
    const QString target = writeFile(u"kept.vek"_s, "the earlier copy");
    const auto& recorded = serveDownload(json("{}", "application/json", 404)).requests();
    QList<double> progress;
    const auto error = failureOf<ApiServiceException>(
        api.downloadVek(u"o-1.v"_s, target, [&](double fraction) { progress.append(fraction); }));
    EXPECT_EQ(error.message(), u"Failed to download vek"_s);
    EXPECT_EQ(error.statusCode(), 0);
    EXPECT_TRUE(error.responseBody().contains(u"404"_s)) << error.what();
    EXPECT_TRUE(progress.isEmpty());
    ASSERT_EQ(recorded.size(), 2);
    EXPECT_FALSE(recorded[1].header("Authorization").startsWith("Bearer")) << "no header of the app's";
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "the earlier copy");
    EXPECT_EQ(QDir(work.path()).entryList(QDir::Files), QStringList{u"kept.vek"_s});
}

// An exception thrown by the progress callback fails the download with its message as the error's
// body, and no file is left at the target.
TEST_F(StorageTest, FailingProgressCallbackFailsTheDownloadAndLeavesNoFile) {
    serveDownload({200, {}, QByteArray(64 * 1024, 'x'), false});
    const QString target = work.filePath(u"never.vek"_s);
    const auto error = failureOf<ApiServiceException>(
        api.downloadVek(u"o-1.v"_s, target, [](double) { throw std::runtime_error("progress view is gone"); }));
    EXPECT_EQ(error.responseBody(), u"progress view is gone"_s);
    EXPECT_TRUE(QDir(work.path()).entryList(QDir::Files).isEmpty());
}

// A 403 on the link request is raised with its own message and status, before any file request is
// made.
TEST_F(StorageTest, DownloadLinkFailureIsRaisedAsItIs) {
    serve(vt::ScriptedHttpServer::always(json("{}", "application/json", 403)));
    const auto error = failureOf<ApiServiceException>(api.downloadVek(u"o-1.v"_s, work.filePath(u"x.vek"_s), {}));
    EXPECT_EQ(error.message(), u"Failed to get download link"_s);
    EXPECT_EQ(error.statusCode(), 403);
}

} // namespace
