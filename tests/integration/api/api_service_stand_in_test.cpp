// ApiService against the stand-in service, over HTTP on loopback, fresh database per test.
#include "api_test_fixture.h"
#include "stand_in_service.h"

#include "exceptions/api_service_exception.h"
#include "exceptions/plain_exception.h"
#include "services/challenge_helper.h"
#include "services/crypto_service.h"
#include "services/features_allowed_manager.h"
#include "services/vek_file_extractor.h"
#include "services/vek_sealer.h"

#include <QDir>
#include <QFile>
#include <QUuid>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using namespace vouchly;
using exceptions::ApiServiceException;
using vouchly::testing::await;
namespace vt = vouchly::testing;

namespace {

// Runs an operation that must fail with ApiServiceException and returns the exception.
template <typename T>
ApiServiceException apiFailure(QCoro::Task<T> task) {
    // Awaits the task and hands back the ApiServiceException it throws; any other exception type
    // passes through to the test. If nothing is thrown, a non-fatal failure is recorded and a
    // placeholder with status -1 is returned so the caller's own checks still run.
    try {
        await(std::move(task));
    } catch (const ApiServiceException& error) {
        return error;
    }
    ADD_FAILURE() << "expected ApiServiceException";
    return ApiServiceException({}, -1, {});
}

// Accepts ties, so {0.2, 0.2, 1.0} passes, but {} fails, and so does {0.5, 0.9} because it never
// reaches exactly 1.0.
bool isNonDecreasingToOne(const QList<double>& fractions) {
    return !fractions.isEmpty() && std::is_sorted(fractions.begin(), fractions.end()) && fractions.last() == 1.0 &&
           fractions.first() >= 0.0;
}

class StandInTest : public vt::ApiServiceTest {
protected:
    StandInTest() { api.setServerUrl(standIn.baseUrl()); }

    void signIn(const QString& email) {
        services::ChallengeHelper challenges(api, crypto);
        const QString solution = await(challenges.requestAndResolveChallenge());
        const QString password = email.section(u'@', 0, 0) + u"-secret"_s;
        await(api.login(models::LoginRequest{email, password, solution}));
    }

    // Seals a container of one small text file into the work folder, as the creation job
    // does, and registers it.
    models::RegisterVekDto registerSealedVek(const QString& name, const QStringList& people = {}) {
        // The id carries the same "o-1" organisation that is passed to the sealer below.
        const QString vekId = u"o-1."_s + crypto.createId();
        const QString source = work.filePath(name + u".txt"_s);
        QFile file(source);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The content is "Notes for <name>" followed by 3000 'x' bytes; the extraction test
        // compares the decrypted preview with exactly this.
        file.write("Notes for " + name.toUtf8() + QByteArray(3000, 'x'));
        file.close();
        models::FileModel entry;
        entry.name = name + u".txt"_s;
        entry.localPath = source;
        entry.mimeType = u"text/plain"_s;
        entry.extension = u".txt"_s;
        // The size is read after close, once the written bytes have been flushed to disk.
        entry.size = file.size();
        // The sealed container lands at <work>/<name>.vek; the upload test renames that exact
        // path.
        services::VekSealer sealer(crypto, vekId, name, u"About "_s + name, {entry}, true, false, {}, u"o-1"_s,
                                   work.filePath(name + u".vek"_s), people, api.getServerName(),
                                   u"ana@acme.test"_s);
        models::RegisterVekDto record = sealer.seal();
        // The record is registered without invites, although the people it is shared with stay in
        // the record.
        record.sendInvites = false;
        await(api.registerVek(record));
        return record;
    }

    vt::StandInService standIn;
    services::CryptoService crypto;
    // A temporary folder per test, removed together with its files when the fixture is destroyed.
    QTemporaryDir work;
};

TEST_F(StandInTest, SignInStoresTheSessionFromTheTokenAndNotifiesOnce) {
    int changed = 0;
    // Counts every emission during both the challenge and the login, so the later check of 1 means
    // a whole sign-in notifies once.
    QObject::connect(&api, &services::ApiService::changed, [&changed] { ++changed; });
    signIn(u"ana@acme.test"_s);

    const QMap<QString, QString> session = sessionValues();
    EXPECT_EQ(session.value(u"userId"_s), u"ana@acme.test"_s);
    EXPECT_EQ(session.value(u"firstName"_s), u"Ana"_s);
    EXPECT_EQ(session.value(u"lastName"_s), u"Kovács"_s);
    EXPECT_EQ(session.value(u"orgId"_s), u"o-1"_s);
    EXPECT_EQ(session.value(u"orgName"_s), u"Acme"_s);
    // Two dots means a token in three dot-separated parts.
    EXPECT_EQ(session.value(u"token"_s).count(u'.'), 2);
    EXPECT_FALSE(session.contains(u"email"_s));
    const QUuid sessionId(session.value(u"sessionId"_s));
    // 36 characters is the hyphenated text form of a UUID, and the next line requires the random
    // variant.
    EXPECT_EQ(session.value(u"sessionId"_s).size(), 36);
    EXPECT_EQ(sessionId.version(), QUuid::Random);
    EXPECT_EQ(await(api.getOrgPermissions()), (QStringList{u"create_vek"_s, u"manage_users"_s}));
    EXPECT_EQ(changed, 1);

    services::FeaturesAllowedManager features(api);
    EXPECT_TRUE(await(features.isFeatureAllowed(u"create_vek"_s)));
    // The organisation grants manage_users, yet the feature check reports it as not allowed.
    EXPECT_FALSE(await(features.isFeatureAllowed(u"manage_users"_s))) << "the users page stays hidden";

    signIn(u"ben@acme.test"_s);
    EXPECT_NE(sessionValues().value(u"sessionId"_s), session.value(u"sessionId"_s)) << "fresh at each sign-in";
    // The same manager instance now answers for ben, who lacks create_vek, so the answer is not
    // kept from the first session.
    EXPECT_FALSE(await(features.isFeatureAllowed(u"create_vek"_s)));
}

TEST_F(StandInTest, SignInWithoutOrganisationLeavesEmptyOrgAndNoPermissions) {
    signIn(u"cara@example.test"_s);
    // The "absent" default tells a missing key apart from a stored empty string; the test requires
    // the empty string.
    EXPECT_EQ(sessionValues().value(u"orgId"_s, u"absent"_s), QString());
    EXPECT_EQ(sessionValues().value(u"orgName"_s, u"absent"_s), QString());
    EXPECT_EQ(await(api.getOrgPermissions()), std::nullopt);
    EXPECT_FALSE(await(services::FeaturesAllowedManager(api).isFeatureAllowed(u"create_vek"_s)));
    // With no organisation, the client gives its answer without ever asking the server for
    // permissions.
    EXPECT_THAT(standIn.requestsServed(), ::testing::Not(::testing::Contains(::testing::HasSubstr("/permissions"))));
}

TEST_F(StandInTest, WrongPasswordFailsWithTheStatusAndStoresNothing) {
    services::ChallengeHelper challenges(api, crypto);
    const QString solution = await(challenges.requestAndResolveChallenge());
    const ApiServiceException error =
        apiFailure(api.login(models::LoginRequest{u"ana@acme.test"_s, u"wrong"_s, solution}));
    EXPECT_EQ(error.message(), u"Failed to login"_s);
    EXPECT_EQ(error.statusCode(), 401);
    EXPECT_TRUE(sessionValues().isEmpty());
}

TEST_F(StandInTest, OrganisationsLicencesUsersAndPermissions) {
    signIn(u"ana@acme.test"_s);

    const auto orgs = await(api.getMyOrgs());
    ASSERT_EQ(orgs.data.size(), 1);
    EXPECT_EQ(orgs.count, 1);
    EXPECT_EQ(orgs.data[0].orgId, u"o-1"_s);

    const models::UserPermissionsDto permissions = await(api.getUserPermissions());
    EXPECT_EQ(permissions.userId, u"ana@acme.test"_s);
    EXPECT_EQ(permissions.orgId, u"o-1"_s);
    EXPECT_EQ(permissions.permissions, (QStringList{u"create_vek"_s, u"manage_users"_s}));

    const auto licences = await(api.getOrgLicenses());
    ASSERT_EQ(licences.data.size(), 2);
    for (const models::LicenseDto& licence : licences.data) {
        // Only l-terms is required, l-nda is at revision 3 and every other licence is at revision
        // 1.
        EXPECT_EQ(licence.isRequired, licence.licenseId == u"l-terms"_s);
        EXPECT_EQ(licence.revision, licence.licenseId == u"l-nda"_s ? 3 : 1);
        EXPECT_FALSE(licence.isSelected);
    }

    EXPECT_EQ(await(api.getUserDetails(u"ben@acme.test"_s)).lastName, u"Lopez"_s);
    // An unknown address still yields a record that echoes the queried id, with empty names and
    // both flags false.
    const models::UserDto unknown = await(api.getUserDetails(u"nobody+x@elsewhere.test"_s));
    EXPECT_EQ(unknown.userId, u"nobody+x@elsewhere.test"_s);
    EXPECT_TRUE(unknown.firstName.isEmpty() && unknown.lastName.isEmpty());
    EXPECT_FALSE(unknown.isRegistered || unknown.isInvited);

    await(api.addUser(u"dora@acme.test"_s, {u"list_org_veks"_s}, false));
    const QList<models::UserWithPermissionsDto> users = await(api.getOrgUsers());
    const auto dora = std::find_if(users.begin(), users.end(),
                                   [](const auto& user) { return user.userId == u"dora@acme.test"_s; });
    ASSERT_NE(dora, users.end());
    EXPECT_EQ(dora->permissions, QStringList{u"list_org_veks"_s});
}

TEST_F(StandInTest, SealedContainerRegisteredThenReadUpdatedSharedAndDeleted) {
    signIn(u"ana@acme.test"_s);
    const models::RegisterVekDto record = registerSealedVek(u"Quarterly"_s, {u"ben@acme.test"_s});

    const models::GetVekDto details = await(api.getVekDetails(record.vekId));
    EXPECT_EQ(details.name, u"Quarterly"_s);
    EXPECT_EQ(details.hash, record.hash.value_or(QString()));
    EXPECT_EQ(details.objectCount, 1);
    EXPECT_FALSE(details.isHosted);

    const QList<models::ObjectInfoDto> objects = await(api.getVekObjects(record.vekId));
    ASSERT_EQ(objects.size(), 1);
    EXPECT_EQ(objects[0].objectId, record.objects[0].objectId);
    EXPECT_EQ(objects[0].length, record.objects[0].length);

    // Non-ASCII names and descriptions are sent here and read back below to check the encoding in
    // both directions.
    await(api.updateVek(models::UpdateVekDto{u"Quarterly – Zoë"_s, u"Révisé"_s, true, true}, record.vekId));
    await(api.updateVekObject(
        models::UpdateObjectDto{u"renamed.txt"_s, u"d"_s, u"/docs"_s, u"text/plain"_s, true, false}, record.vekId,
        record.objects[0].objectId));
    EXPECT_EQ(await(api.getVekDetails(record.vekId)).name, u"Quarterly – Zoë"_s) << "UTF-8 both ways";
    EXPECT_EQ(await(api.getVekObjects(record.vekId))[0].name, u"renamed.txt"_s);

    EXPECT_EQ(await(api.getSharedWith(record.vekId)).users, QStringList{u"ben@acme.test"_s});
    await(api.updateSharedWith(models::UpdateSharedWithDto{{u"ben@acme.test"_s, u"cara@example.test"_s}, false},
                               record.vekId));
    EXPECT_EQ(await(api.getSharedWith(record.vekId)).users.size(), 2);
    EXPECT_EQ(await(api.getVekOwners(record.vekId)).users, QStringList{u"ana@acme.test"_s});

    await(api.deleteVek(record.vekId));
    const ApiServiceException gone = apiFailure(api.getVekDetails(record.vekId));
    EXPECT_EQ(gone.message(), u"Failed to load VEK details"_s);
    EXPECT_EQ(gone.statusCode(), 404);
    // Deleting a second time gives 404, and toString prefixes the class name and appends the
    // status and the raw body.
    const ApiServiceException again = apiFailure(api.deleteVek(record.vekId));
    EXPECT_EQ(again.toString(), u"ApiServiceException: Failed to delete VEK. Failed with status code 404. Body "_s +
                                    again.responseBody());
}

TEST_F(StandInTest, KeyOnlyAfterSigningTheAttachedLicenceAndSigningTwiceIsAccepted) {
    signIn(u"ana@acme.test"_s);
    const models::RegisterVekDto record = registerSealedVek(u"Contract"_s, {u"ben@acme.test"_s});
    // The NDA is attached while the owner is signed in; ben then sees it as unsigned.
    await(api.addLicenses(record.vekId, {u"l-nda"_s}));

    signIn(u"ben@acme.test"_s);
    const QList<models::GetVekLicenseDto> licences = await(api.getVekLicenses(record.vekId));
    ASSERT_EQ(licences.size(), 1);
    EXPECT_EQ(licences[0].license.licenseId, u"l-nda"_s);
    EXPECT_FALSE(licences[0].isSigned);

    const QString objectId = record.objects[0].objectId;
    // The server refuses the key with 403 until the attached licence is signed.
    const ApiServiceException refused = apiFailure(api.getObjectKey(record.vekId, objectId));
    EXPECT_EQ(refused.message(), u"Failed to fetch object key"_s);
    EXPECT_EQ(refused.statusCode(), 403);

    // The revision passed matches the 3 listed for l-nda.
    await(api.signLicense(record.vekId, u"l-nda"_s, 3));
    await(api.signLicense(record.vekId, u"l-nda"_s, 3)); // 202: already signed
    EXPECT_TRUE(await(api.getVekLicenses(record.vekId))[0].isSigned);
    // The served log lines end in the path and the status, so signing twice must show one 200 and
    // one 202.
    EXPECT_THAT(standIn.requestsServed(),
                ::testing::IsSupersetOf({::testing::HasSubstr("/sign 200"), ::testing::HasSubstr("/sign 202")}));

    // The key returned matches the key and IV that the sealer put into the registered record.
    const models::KeyResponseDto key = await(api.getObjectKey(record.vekId, objectId));
    EXPECT_EQ(key.encryptionType, u"AES256"_s);
    EXPECT_EQ(key.encryptionParameters.value(u"key"_s), record.objects[0].encryptionParameters.value(u"key"_s));
    EXPECT_EQ(key.encryptionParameters.value(u"iv"_s), record.objects[0].encryptionParameters.value(u"iv"_s));

    // The same key opens the object for a preview, with the service as the extractor's key source.
    const models::ObjectInfoDto object = await(api.getVekObjects(record.vekId))[0];
    models::FileModel entry;
    entry.objectId = object.objectId;
    entry.size = object.length;
    entry.offset = object.offset;
    entry.compressed = object.compressed;
    entry.hash = object.hash;
    services::VekFileExtractor extractor(crypto, api);
    // The extractor gets its key through api.getObjectKey, so this passes only after the licence
    // has been signed.
    EXPECT_EQ(await(extractor.extractFileContent(entry, record.vekId, work.filePath(u"Contract.vek"_s))),
              "Notes for Contract" + QByteArray(3000, 'x'));
}

TEST_F(StandInTest, OwnedAndSharedListsArePagedBySkip) {
    signIn(u"ana@acme.test"_s);
    for (int i = 0; i < 12; ++i) {
        registerSealedVek(u"Vek "_s + QString::number(i), {u"ben@acme.test"_s});
    }
    // Owned lists come five to a page, so skip 10 of 12 leaves 2, and count reports that page's
    // length rather than the total.
    EXPECT_EQ(await(api.getOwnedVeks(0)).data.size(), 5);
    const auto ownedTail = await(api.getOwnedVeks(10));
    EXPECT_EQ(ownedTail.data.size(), 2);
    EXPECT_EQ(ownedTail.count, 2);

    signIn(u"ben@acme.test"_s);
    // Shared lists come ten to a page: 12 containers split into 10 and 2.
    EXPECT_EQ(await(api.getVeksSharedWithMe(0)).data.size(), 10);
    EXPECT_EQ(await(api.getVeksSharedWithMe(10)).data.size(), 2);
    // Ben owns none of them, since sharing does not make him an owner.
    EXPECT_TRUE(await(api.getOwnedVeks(0)).data.isEmpty());
}

TEST_F(StandInTest, EventsAreFetchedFiftyAtATimeUntilAnEmptyPage) {
    signIn(u"ana@acme.test"_s);
    const models::RegisterVekDto record = registerSealedVek(u"Tracked"_s);
    {
        auto lock = standIn.server().context().lock();
        const auto recorded = standIn.server().context().events().page(record.vekId.toStdString(), {0, 1000});
        // Events already recorded by the registration are counted first, so the loop tops the
        // total up to exactly 120.
        for (auto i = recorded["data"].size(); i < 120; ++i) {
            standIn.server().context().events().record({.vekId = record.vekId.toStdString(),
                                                        .userId = "ana@acme.test",
                                                        .ipAddress = "127.0.0.1",
                                                        .message = "VEK accessed",
                                                        .eventType = "VekAccess"});
        }
    }

    ::testing::internal::CaptureStdout();
    // At 50 per request, 120 events take pages of 50, 50 and 20, and then an empty page ends the
    // loop, making four requests.
    const auto events = await(api.getVekEvents(record.vekId));
    const std::string console = ::testing::internal::GetCapturedStdout();

    EXPECT_EQ(events.data.size(), 120);
    // The returned count is the 20 from the last page that held events, not the total of 120.
    EXPECT_EQ(events.count, 20) << "the last non-empty page's count";
    EXPECT_EQ(console, "Fetching events: skip=0, limit=50\nFetched 50 events\n"
                       "Fetching events: skip=50, limit=50\nFetched 50 events\n"
                       "Fetching events: skip=100, limit=50\nFetched 20 events\n"
                       "Fetching events: skip=150, limit=50\nFetched 0 events\n"
                       "No more events found. Stopping fetch.\nTotal events fetched: 120\n");
    const auto served = standIn.requestsServed();
    EXPECT_EQ(std::count_if(served.begin(), served.end(),
                            [](const std::string& line) { return line.find("/events 200") != std::string::npos; }),
              4);
}

TEST_F(StandInTest, UploadThenDownloadRoundTripsTheFileWithRisingProgress) {
    signIn(u"ana@acme.test"_s);
    const models::RegisterVekDto record = registerSealedVek(u"Shipped"_s);
    const QString sealed = work.filePath(u"my report.vek"_s);
    // The renamed path contains a space, which the upload has to carry through.
    ASSERT_TRUE(QFile::rename(work.filePath(u"Shipped.vek"_s), sealed));

    QList<double> uploadProgress;
    const models::UploadUrlResponseDto slot = await(api.getUploadLink());
    // The SHA-1 of the renamed file is sent with the upload slot, which is obtained first.
    await(api.uploadVek(sealed, record.vekId, crypto.hashFileSha1(sealed), slot,
                        [&](double fraction) { uploadProgress.append(fraction); }));
    EXPECT_TRUE(isNonDecreasingToOne(uploadProgress)) << uploadProgress.size();
    EXPECT_TRUE(await(api.getVekDetails(record.vekId)).isHosted);

    QList<double> downloadProgress;
    // Inside the fresh temporary folder this directory does not exist yet, so the download has to
    // create it.
    const QString target = work.filePath(u"Downloads/Kelvarion Vouchly Plus/"_s + record.vekId + u".vek"_s);
    await(api.downloadVek(record.vekId, target, [&](double fraction) { downloadProgress.append(fraction); }));
    EXPECT_TRUE(isNonDecreasingToOne(downloadProgress));
    EXPECT_GE(downloadProgress.size(), 2) << "the stand-in names the length, so progress comes before the end";

    QFile original(sealed);
    QFile downloaded(target);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly) && downloaded.open(QIODevice::ReadOnly));
    EXPECT_EQ(downloaded.readAll(), original.readAll());
    // Only the target file may remain in that folder once the download finishes.
    EXPECT_EQ(QDir(QFileInfo(target).absolutePath()).entryList(QDir::Files),
              QStringList{record.vekId + u".vek"_s})
        << "no temporary file left beside it";
}

TEST_F(StandInTest, Http401SignsOutSendsTheUiToLoginAndRaisesTheOperationsError) {
    // While this object is alive, the navigator key routes navigation into its list of locations.
    vt::RecordingUiContext ui;
    signIn(u"ana@acme.test"_s);
    // A token the server cannot accept replaces the valid one, so the next request gets 401.
    await(sessionStorage.save(u"token"_s, u"forged.token.value"_s));

    const ApiServiceException error = apiFailure(api.getOwnedVeks(0));
    EXPECT_EQ(error.message(), u"Failed to fetch Veks"_s);
    EXPECT_EQ(error.statusCode(), 401);
    // The 401 clears the whole stored session, not just the token.
    EXPECT_TRUE(sessionValues().isEmpty());
    // The UI is sent to /login exactly once.
    EXPECT_EQ(ui.locations, QStringList{u"/login"_s});
    // After the forced sign-out there is no organisation left, so no permissions are returned.
    EXPECT_EQ(await(api.getOrgPermissions()), std::nullopt);
}

TEST_F(StandInTest, Http401WithoutAUiStillSignsOut) {
    signIn(u"ana@acme.test"_s);
    await(sessionStorage.save(u"token"_s, u"forged.token.value"_s));
    // No RecordingUiContext is attached here, yet the session is still cleared.
    EXPECT_EQ(apiFailure(api.getMyOrgs()).statusCode(), 401);
    EXPECT_TRUE(sessionValues().isEmpty());
}

TEST_F(StandInTest, SignedOutRequestsCarryBearerNullAndAreRefused) {
    const ApiServiceException error = apiFailure(api.getOrgUsers());
    EXPECT_EQ(error.statusCode(), 401);
    // With no organisation stored, the request path carries the literal text "null" where the org
    // id would go.
    EXPECT_THAT(standIn.requestsServed(), ::testing::Contains("GET /api/v1/orgs/null/users 401"));
}

// This test does not use the fixture, so it clears the proxies and installs the fake platform
// itself, in that order, before creating ApiService.
TEST(StandInOverTls, SelfSignedCertificateIsRefused) {
    vt::ProxyVariablesGuard noProxies;
    vt::InstalledFakePlatform platform;
    vt::StandInService standIn(vt::StandInService::Transport::HttpsSelfSigned);
    ASSERT_TRUE(standIn.baseUrl().startsWith(u"https://"_s));
    services::InMemorySessionStorage session;
    services::ApiService api(session);
    api.setServerUrl(standIn.baseUrl());
    try {
        await(api.requestPasswordResetChallenge());
        ADD_FAILURE() << "a self-signed certificate was accepted";
    } catch (const exceptions::PlainException& error) {
        EXPECT_TRUE(error.message().startsWith(u"Request failed: "_s)) << error.what();
        EXPECT_TRUE(error.message().contains(u"SSL"_s, Qt::CaseInsensitive)) << error.what();
    }
    EXPECT_TRUE(standIn.requestsServed().empty());
}

} // namespace
