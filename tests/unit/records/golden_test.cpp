// Every record the app writes, fully populated, against JSON written by hand from the
// record tables, byte for byte. Records that are also read must read their fixture back
// into the same value.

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
#include "models/login_response.h"
#include "models/object_info_dto.h"
#include "models/org_dto.h"
#include "models/register_object_dto.h"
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

#include "record_fixtures.h"

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace vouchly::models {
namespace {

using testing::fixtureText;
using testing::utc;

struct GoldenCase {
    QString fixture;
    std::function<Json()> write;
    std::function<void(const Json&)> expectReadBack; // empty for records that are only written
};

void PrintTo(const GoldenCase& golden, std::ostream* out) {
    *out << golden.fixture.toStdString();
}

template <typename Record> GoldenCase writtenOnly(const QString& fixture, Record record) {
    return {fixture, [record] { return record.toJson(); }, {}};
}

template <typename Record> GoldenCase readAndWritten(const QString& fixture, Record record) {
    return {fixture, [record] { return record.toJson(); },
            [record](const Json& json) { EXPECT_TRUE(Record::fromJson(json) == record); }};
}

RegisterObjectDto annualReportObject() {
    RegisterObjectDto object;
    object.objectId = u"3f2b9c1e8d7a4b6c9e0f1a2b3c4d5e6f"_s;
    object.path = u"reports/2024"_s;
    object.name = u"Éves jelentés.pdf"_s;
    object.description = u"Annual report"_s;
    object.mimeType = u"application/pdf"_s;
    object.length = 1048592;
    object.compressed = true;
    object.offset = 4096;
    object.hash = u"9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08"_s;
    object.encryptedHash = u"60303ae22b998861bce3b28f33eec1be758a213c86c93c076dbe9f558c11c752"_s;
    object.encryptionType = u"AES256"_s;
    object.encryptionParameters.insert(u"key"_s, u"AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8="_s);
    object.encryptionParameters.insert(u"iv"_s, u"AAECAwQFBgcICQoLDA0ODw=="_s);
    object.isPublic = true;
    object.allowExtraction = true;
    return object;
}

RegisterVekDto boardPack() {
    return RegisterVekDto(u"ann@example.com"_s, u"org7.0b1c2d3e4f5a46b7c8d9e0f1a2b3c4d5"_s,
                          u"Papers for the May board"_s, u"Board pack"_s, u"org7"_s);
}

RegisterVekDto sealedBoardPack() {
    RegisterVekDto vek = boardPack();
    vek.hash = u"2c26b46b68ffc68ff99b453c1d30413413422d706483bfa0f98a5e886266e7ae"_s;
    vek.creationTimestamp = Timestamp(utc(2024, 5, 1, 8, 0, 0, 123), 456);
    vek.sharedWith = {u"bob@example.com"_s, u"cleo@example.com"_s};
    vek.objects = {annualReportObject()};
    vek.isNamePublic = true;
    vek.isDescriptionPublic = false;
    vek.hashSha1 = u"3c363836cf4e16666669a25da280a1865c2d2874"_s;
    vek.sendInvites = true;
    return vek;
}

RegisterVekDto sealedBoardPackWithoutPeople() {
    RegisterVekDto vek = boardPack();
    vek.description = QString();
    vek.hash = u"2c26b46b68ffc68ff99b453c1d30413413422d706483bfa0f98a5e886266e7ae"_s;
    vek.creationTimestamp = utc(2024, 5, 1, 8, 0, 0);
    vek.isNamePublic = false;
    vek.isDescriptionPublic = false;
    vek.hashSha1 = u"3c363836cf4e16666669a25da280a1865c2d2874"_s;
    vek.sendInvites = false;
    return vek;
}

GetVekDto boardPackDetails() {
    GetVekDto vek;
    vek.vekId = u"org7.0b1c2d3e4f5a46b7c8d9e0f1a2b3c4d5"_s;
    vek.name = u"Board pack"_s;
    vek.createdBy = u"ann@example.com"_s;
    vek.description = u"Papers for the May board"_s;
    vek.hash = u"2c26b46b68ffc68ff99b453c1d30413413422d706483bfa0f98a5e886266e7ae"_s;
    vek.isHosted = true;
    vek.hashSha1 = u"3c363836cf4e16666669a25da280a1865c2d2874"_s;
    vek.creationTimestamp = Timestamp(utc(2024, 3, 14, 9, 26, 53, 589), 793);
    vek.nameIsPublic = true;
    vek.descriptionIsPublic = false;
    vek.requiredLicenses = {u"lic-nda"_s, u"lic-terms"_s};
    vek.downloads = 12;
    vek.headerDownloads = 40;
    vek.objectCount = 3;
    vek.objectSize = 5368709120;
    return vek;
}

ObjectInfoDto annualReportInfo() {
    ObjectInfoDto object;
    object.objectId = u"3f2b9c1e8d7a4b6c9e0f1a2b3c4d5e6f"_s;
    object.name = u"Éves jelentés.pdf"_s;
    object.description = u"Annual report"_s;
    object.path = u"reports/2024"_s;
    object.mimeType = u"application/pdf"_s;
    object.length = 1048592;
    object.compressed = true;
    object.offset = 4096;
    object.hash = u"9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08"_s;
    object.isPublic = false;
    object.allowExtraction = true;
    return object;
}

LicenseDto nonDisclosure(bool selected) {
    LicenseDto license;
    license.licenseId = u"lic-nda"_s;
    license.revision = 3;
    license.title = u"Non-disclosure"_s;
    license.body = u"You will not share \"these\" papers.\nSigned below."_s;
    license.hash = u"b5bb9d8014a0f9b1d61e21e796d78dccdf1352f23cd32812f4850b878ae4944c"_s;
    license.creator = u"legal@example.com"_s;
    license.timestamp = u"2024-01-02 10:11:12"_s;
    license.isRequired = true;
    license.isSelected = selected;
    return license;
}

KeyResponseDto objectKey() {
    return KeyResponseDto{u"AES256"_s, TextMap{{u"key"_s, u"AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8="_s},
                                               {u"iv"_s, u"AAECAwQFBgcICQoLDA0ODw=="_s}}};
}

PlatformDto macPlatform() {
    PlatformDto platform;
    platform.version = u"Version 14.4.1 (Build 23E224)"_s;
    platform.architecture = u"x86_64"_s;
    return platform;
}

FeedbackModel feedbackAfterCreation() {
    FeedbackModel feedback;
    feedback.version = u"1.0.0.42"_s;
    feedback.platform = macPlatform();
    feedback.session = u"5d41402abc4b2a76b9719d911017c592"_s;
    feedback.flow = u"CreateVek"_s;
    feedback.context = u"org7.0b1c2d3e4f5a46b7c8d9e0f1a2b3c4d5"_s;
    feedback.experience = 4;
    feedback.comment = u"Smooth, but slow on large folders."_s;
    return feedback;
}

FeedbackModel feedbackBeforeSignIn() {
    FeedbackModel feedback;
    feedback.version = u"1.0.0.42"_s;
    feedback.platform = macPlatform();
    feedback.flow = u"GeneralFeedback"_s;
    return feedback;
}

EventModel keyAccessInBudapest() {
    EventModel event;
    event.eventId = u"ev-0001"_s;
    event.timestamp = u"2024-05-02T14:00:00.250Z"_s;
    event.vekId = u"org7.0b1c2d3e4f5a46b7c8d9e0f1a2b3c4d5"_s;
    event.objectId = u"3f2b9c1e8d7a4b6c9e0f1a2b3c4d5e6f"_s;
    event.userId = u"bob@example.com"_s;
    event.ipAddress = u"203.0.113.7"_s;
    event.message = u"Key requested//pdf"_s;
    event.severity = VekEventSeverity::Warning;
    event.eventType = VekEventType::KeyAccess;
    event.location = Location{u"203.0.113.7"_s, u"HU"_s, u"Hungary"_s, u"Budapest"_s,
                              u"Budapest"_s,    47.4979, 19.0402,      u"1051"_s};
    event.fileType = u"pdf"_s;
    return event;
}

EventModel sparseEvent() {
    EventModel event;
    event.severity = VekEventSeverity::Critical;
    event.eventType = VekEventType::LicenseSigned;
    event.location.latitude = -33.5;
    return event;
}

std::string caseName(const ::testing::TestParamInfo<GoldenCase>& info) {
    return info.param.fixture.toStdString();
}

const std::vector<GoldenCase> readRecords{
    readAndWritten(u"get_vek_dto"_s, boardPackDetails()),
    readAndWritten(u"object_info_dto"_s, annualReportInfo()),
    readAndWritten(u"license_dto"_s, nonDisclosure(true)),
    readAndWritten(u"get_vek_license_dto"_s,
                   GetVekLicenseDto{nonDisclosure(false), true, u"2024-05-02T14:00:00Z"_s}),
    readAndWritten(u"key_response_dto"_s, objectKey()),
    readAndWritten(u"shared_with_dto"_s, SharedWithDto{{u"bob@example.com"_s, u"cleo@example.com"_s}}),
    readAndWritten(
        u"login_response"_s,
        LoginResponse{u"eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiJhbm4ifQ.c2lnbmF0dXJl"_s, u"ann@example.com"_s}),
    readAndWritten(u"reset_password_challenge_response"_s,
                   ResetPasswordChallengeResponse{u"9b74c9897bac770ffc029102a200c5de"_s, 100000,
                                                  utc(2024, 5, 1, 8, 5, 0)}),
    readAndWritten(u"org_dto"_s, OrgDto{u"org7"_s, u"Kelvarion Demo"_s, u"Demonstration organisation"_s}),
    readAndWritten(u"user_dto"_s, UserDto{u"bob@example.com"_s, u"Bob"_s, u"Kovács"_s, true, false}),
    readAndWritten(u"user_permissions_dto"_s,
                   UserPermissionsDto{u"ann@example.com"_s, u"org7"_s, {u"CreateVek"_s, u"ManageUsers"_s}}),
    readAndWritten(
        u"user_with_permissions_dto"_s,
        UserWithPermissionsDto{{u"cleo@example.com"_s, u"Cleo"_s, u"Ruiz"_s, false, true}, {u"ViewVek"_s}}),
    readAndWritten(u"upload_url_response_dto"_s,
                   UploadUrlResponseDto{u"4_0022upload-token"_s, u"e73ede9c9c8412db49f60715"_s,
                                        u"https://pod-000-1005-03.backblaze.com/b2api/v2/b2_upload_file/"
                                        u"e73ede9c9c8412db49f60715/c001_v0001005_t0014"_s}),
    readAndWritten(u"b2_file_info_dto"_s,
                   B2FileInfoDto{u"7eecc42b9675"_s, u"upload"_s, u"e73ede9c9c8412db49f60715"_s, 5368713216,
                                 u"d41d8cd98f00b204e9800998ecf8427e"_s,
                                 u"3c363836cf4e16666669a25da280a1865c2d2874"_s, u"application/octet-stream"_s,
                                 u"4_ze73ede9c9c8412db49f60715_f1005"_s,
                                 u"org7.0b1c2d3e4f5a46b7c8d9e0f1a2b3c4d5.vek"_s}),
    readAndWritten(u"download_link_dto"_s,
                   DownloadLinkDto{u"https://f000.backblazeb2.com/file/veks/"
                                   u"org7.0b1c2d3e4f5a46b7c8d9e0f1a2b3c4d5.vek?Authorization=token"_s}),
    readAndWritten(u"event_model"_s, keyAccessInBudapest()),
    readAndWritten(u"event_model_sparse"_s, sparseEvent()),
};

const std::vector<GoldenCase> writtenOnlyRecords{
    writtenOnly(u"register_object_dto"_s, annualReportObject()),
    writtenOnly(u"register_vek_dto"_s, sealedBoardPack()),
    writtenOnly(u"register_vek_dto_without_people"_s, sealedBoardPackWithoutPeople()),
    writtenOnly(u"register_vek_dto_as_constructed"_s, boardPack()),
    writtenOnly(u"update_vek_dto"_s,
                UpdateVekDto{u"Board pack (final)"_s, u"Papers for the June board"_s, false, true}),
    writtenOnly(u"update_object_dto"_s, UpdateObjectDto{u"summary.txt"_s, u"Short summary"_s, u"reports"_s,
                                                        u"text/plain"_s, true, false}),
    writtenOnly(u"add_licenses_dto"_s, AddLicensesDto{{u"lic-nda"_s, u"lic-terms"_s}}),
    writtenOnly(u"update_shared_with_dto"_s,
                UpdateSharedWithDto{{u"bob@example.com"_s, u"dora@example.com"_s}, true}),
    writtenOnly(u"login_request"_s, LoginRequest{u" Ann@Example.com"_s, u"pa ss\"word"_s, u"c0ffee:1234"_s}),
    writtenOnly(u"set_permissions_dto"_s, SetPermissionsDto{{u"ViewVek"_s, u"CreateVek"_s}, true}),
    writtenOnly(u"register_upload_dto"_s, RegisterUploadDto{u"4_ze73ede9c9c8412db49f60715_f1005"_s,
                                                            u"3c363836cf4e16666669a25da280a1865c2d2874"_s}),
    writtenOnly(u"feedback_model"_s, feedbackAfterCreation()),
    writtenOnly(u"feedback_model_before_sign_in"_s, feedbackBeforeSignIn()),
};

class RecordGoldenTest : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(RecordGoldenTest, WritesTheFixtureExactly) {
    EXPECT_EQ(GetParam().write().dump(), fixtureText(GetParam().fixture));
}

INSTANTIATE_TEST_SUITE_P(WrittenOnly, RecordGoldenTest, ::testing::ValuesIn(writtenOnlyRecords), caseName);
INSTANTIATE_TEST_SUITE_P(ReadAndWritten, RecordGoldenTest, ::testing::ValuesIn(readRecords), caseName);

class ReadRecordGoldenTest : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(ReadRecordGoldenTest, ReadsTheFixtureBackIntoTheSameRecord) {
    GetParam().expectReadBack(Json::parse(fixtureText(GetParam().fixture)));
}

INSTANTIATE_TEST_SUITE_P(ReadAndWritten, ReadRecordGoldenTest, ::testing::ValuesIn(readRecords), caseName);

} // namespace
} // namespace vouchly::models
