// Which JSON values the records accept and which make a whole conversion fail. Each case
// starts from a golden fixture (a valid value) and changes one thing.

#include "models/b2_file_info_dto.h"
#include "models/event_model.h"
#include "models/get_vek_dto.h"
#include "models/get_vek_license_dto.h"
#include "models/key_response_dto.h"
#include "models/license_dto.h"
#include "models/login_response.h"
#include "models/object_info_dto.h"
#include "models/org_dto.h"
#include "models/paginated_dto.h"
#include "models/reset_password_challenge_response.h"
#include "models/shared_with_dto.h"
#include "models/user_with_permissions_dto.h"

#include "record_fixtures.h"

#include <gmock/gmock.h>

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;
using vouchly::exceptions::JsonConversionException;

namespace vouchly::models {
namespace {

using testing::fixtureText;

// Each fixture is a valid record, and each case below changes exactly one thing in its own copy.
Json fixture(const QString& name) {
    return Json::parse(fixtureText(name));
}

// A page of two organisations, or of two events, as the list answers carry them.
Json page(const QString& elementFixture) {
    // count and total_count are both 2, matching the two elements in data.
    return Json{{"skip", 0},
                {"limit", 50},
                {"count", 2},
                {"total_count", 2},
                {"data", Json::array({fixture(elementFixture), fixture(elementFixture)})}};
}

using Change = std::function<void(Json&)>;

// Returns a change that writes value at the JSON pointer. "/location/latitude" reaches into a
// nested object, and "/required_licenses/1" reaches an array element.
Change set(const std::string& pointer, Json value) {
    return [pointer, value](Json& json) { json[Json::json_pointer(pointer)] = value; };
}

// Returns a change that removes the pointer's last member from its parent object. "/license/title"
// removes only title from the nested license and leaves the rest.
Change erase(const std::string& pointer) {
    return [pointer](Json& json) {
        const Json::json_pointer path(pointer);
        json[path.parent_pointer()].erase(path.back());
    };
}

// Converts and throws the record away, because only whether the conversion throws matters.
template <typename Record> void readOnly(const Json& json) {
    Record::fromJson(json);
}

// Converts and writes back, so a case can inspect how a value was normalised.
template <typename Record> Json readAndWrite(const Json& json) {
    return Record::fromJson(json).toJson();
}

// ---------------------------------------------------------------- rejections

struct Rejection {
    std::string name;
    Json input;
    // The conversion under test, which must throw JsonConversionException.
    std::function<void(const Json&)> read;
    QString failingPath; // where the exception must say the fault is
};

// The change is applied when the list below is initialised, so each case keeps its altered input
// from the start.
Rejection reject(std::string name, Json base, const Change& change, std::function<void(const Json&)> read,
                 QString failingPath) {
    change(base);
    return {std::move(name), std::move(base), std::move(read), std::move(failingPath)};
}

// Lets googletest print a case by its name instead of by its bytes.
void PrintTo(const Rejection& rejection, std::ostream* out) {
    *out << rejection.name;
}

const auto readGetVek = readOnly<GetVekDto>;
const auto readEvent = readOnly<EventModel>;
// The page conversions are wrapped so that every read has the same void(const Json&) shape.
const auto readOrgPage = [](const Json& json) { PaginatedDto<OrgDto>::fromJson(json); };
const auto readEventPage = [](const Json& json) { PaginatedDto<EventModel>::fromJson(json); };

// The reported paths use dots between keys and brackets around indices, so the pointer
// "/data/1/org_id" is reported as "data[1].org_id". An array given where a record belongs fails
// with an empty path. The page's count is refused as 3.0, even though the acceptances below take
// 3.0 in a record's integer field. Severity must match one of four exact spellings, so "warning"
// fails on case alone.
const std::vector<Rejection> rejections{
    reject("NullRequiredText", fixture(u"get_vek_dto"_s), set("/description", nullptr), readGetVek,
           u"description"_s),
    reject("MissingRequiredText", fixture(u"b2_file_info_dto"_s), erase("/contentMd5"),
           readOnly<B2FileInfoDto>, u"contentMd5"_s),
    reject("NumberAsText", fixture(u"org_dto"_s), set("/name", 7), readOnly<OrgDto>, u"name"_s),
    reject("TextAsInteger", fixture(u"get_vek_dto"_s), set("/downloads", "12"), readGetVek, u"downloads"_s),
    reject("IntegerBeyond64Bits", fixture(u"object_info_dto"_s), set("/length", 1e300),
           readOnly<ObjectInfoDto>, u"length"_s),
    reject("NumberAsBoolean", fixture(u"get_vek_dto"_s), set("/is_hosted", 1), readGetVek, u"is_hosted"_s),
    reject("NumberInTextList", fixture(u"get_vek_dto"_s), set("/required_licenses/1", 5), readGetVek,
           u"required_licenses[1]"_s),
    reject("TextWhereListBelongs", fixture(u"shared_with_dto"_s), set("/users", "bob@example.com"),
           readOnly<SharedWithDto>, u"users"_s),
    reject("DateTimeNotIso8601", fixture(u"get_vek_dto"_s), set("/creation_timestamp", "14/03/2024"),
           readGetVek, u"creation_timestamp"_s),
    reject("DateTimeOutOfRange", fixture(u"reset_password_challenge_response"_s),
           set("/expiration", "2024-02-30T10:00:00Z"), readOnly<ResetPasswordChallengeResponse>,
           u"expiration"_s),
    reject("SelectionNotBoolean", fixture(u"license_dto"_s), set("/isSelected", "yes"), readOnly<LicenseDto>,
           u"isSelected"_s),
    reject("NestedLicenceIncomplete", fixture(u"get_vek_license_dto"_s), erase("/license/title"),
           readOnly<GetVekLicenseDto>, u"license.title"_s),
    reject("KeyParameterNotText", fixture(u"key_response_dto"_s), set("/encryption_parameters/iv", 16),
           readOnly<KeyResponseDto>, u"encryption_parameters.iv"_s),
    reject("MemberWithoutPermissions", fixture(u"user_with_permissions_dto"_s), erase("/permissions"),
           readOnly<UserWithPermissionsDto>, u"permissions"_s),
    reject("MemberWithoutFirstName", fixture(u"user_with_permissions_dto"_s), erase("/first_name"),
           readOnly<UserWithPermissionsDto>, u"first_name"_s),
    reject(
        "RecordNotAnObject", Json::array({fixture(u"org_dto"_s)}), [](Json&) {}, readOnly<OrgDto>, QString()),

    reject("PageCountWithFraction", page(u"org_dto"_s), set("/count", 3.0), readOrgPage, u"count"_s),
    reject("PageWithoutTotalCount", page(u"org_dto"_s), erase("/total_count"), readOrgPage, u"total_count"_s),
    reject("PageSkipNull", page(u"org_dto"_s), set("/skip", nullptr), readOrgPage, u"skip"_s),
    reject("PageLimitAsText", page(u"org_dto"_s), set("/limit", "50"), readOrgPage, u"limit"_s),
    reject("PageDataNotArray", page(u"org_dto"_s), set("/data", fixture(u"org_dto"_s)), readOrgPage,
           u"data"_s),
    reject("PageElementNotObject", page(u"org_dto"_s), set("/data/1", "org7"), readOrgPage, u"data[1]"_s),
    reject("PageElementIncomplete", page(u"org_dto"_s), erase("/data/1/org_id"), readOrgPage,
           u"data[1].org_id"_s),

    reject("SeverityOutsideTheFour", fixture(u"event_model"_s), set("/severity", "Fatal"), readEvent,
           u"severity"_s),
    reject("SeverityInOtherCase", fixture(u"event_model"_s), set("/severity", "warning"), readEvent,
           u"severity"_s),
    reject("SeverityMissing", fixture(u"event_model"_s), erase("/severity"), readEvent, u"severity"_s),
    reject("EventTypeMissing", fixture(u"event_model"_s), erase("/event_type"), readEvent, u"event_type"_s),
    reject("EventTypeNull", fixture(u"event_model"_s), set("/event_type", nullptr), readEvent,
           u"event_type"_s),
    reject("EventTextNotText", fixture(u"event_model"_s), set("/message", 42), readEvent, u"message"_s),
    reject("LocationNotAnObject", fixture(u"event_model"_s), set("/location", "Budapest"), readEvent,
           u"location"_s),
    reject("LocationMissing", fixture(u"event_model"_s), erase("/location"), readEvent, u"location"_s),
    reject("LatitudeAsText", fixture(u"event_model"_s), set("/location/latitude", "47.4979"), readEvent,
           u"location.latitude"_s),
    reject("LongitudeNull", fixture(u"event_model"_s), set("/location/longitude", nullptr), readEvent,
           u"location.longitude"_s),
    reject("OneBadEventFailsThePage", page(u"event_model"_s), set("/data/1/severity", "Fatal"), readEventPage,
           u"data[1].severity"_s),
};

class RecordRejectionTest : public ::testing::TestWithParam<Rejection> {};

// The exception must name the failing path, and its message must contain both what was expected
// and the quoted path. The quoted-path check is skipped when the path is empty.
TEST_P(RecordRejectionTest, FailsNamingWhereTheFaultIs) {
    const Rejection& rejection = GetParam();
    try {
        rejection.read(rejection.input);
        FAIL() << "accepted " << rejection.input.dump();
    } catch (const JsonConversionException& failure) {
        EXPECT_EQ(failure.path(), rejection.failingPath);
        EXPECT_THAT(std::string(failure.what()), ::testing::HasSubstr(failure.expected().toStdString()));
        if (!rejection.failingPath.isEmpty()) {
            EXPECT_THAT(std::string(failure.what()),
                        ::testing::HasSubstr('"' + rejection.failingPath.toStdString() + '"'));
        }
    }
}

// The last argument names each generated test after its case.
INSTANTIATE_TEST_SUITE_P(Records, RecordRejectionTest, ::testing::ValuesIn(rejections),
                         [](const auto& info) { return info.param.name; });

// Checks the whole message: JSON key, the path in quotes, what was expected and the kind of value
// found. Inside EXPECT_THROW the exception is inspected and then rethrown, so the macro still sees
// it.
TEST(RecordRejectionMessageTest, SaysWhatWasExpectedAndWhatCame) {
    Json events = page(u"event_model"_s);
    events[Json::json_pointer("/data/1/location/latitude")] = "47.4979";
    EXPECT_THROW(
        {
            try {
                PaginatedDto<EventModel>::fromJson(events);
            } catch (const JsonConversionException& failure) {
                EXPECT_STREQ(failure.what(),
                             "JSON key \"data[1].location.latitude\": expected a number, found a string");
                throw;
            }
        },
        JsonConversionException);

    Json event = fixture(u"event_model"_s);
    event["severity"] = "Fatal";
    try {
        EventModel::fromJson(event);
        FAIL() << "accepted severity Fatal";
    } catch (const JsonConversionException& failure) {
        EXPECT_STREQ(failure.what(), "JSON key \"severity\": expected one of \"Information\", \"Warning\", "
                                     "\"Error\", \"Critical\", found \"Fatal\"");
    }
}

// Returns the message of the JsonConversionException that read throws. If read accepts the input
// instead, the test is marked failed and an empty string comes back.
std::string failureText(const std::function<void(const Json&)>& read, const Json& json) {
    try {
        read(json);
    } catch (const JsonConversionException& failure) {
        return failure.what();
    }
    ADD_FAILURE() << "accepted " << json.dump();
    return {};
}

// The message names only the kind of value found, such as "a string" or "an object", and never its
// content.
TEST(RecordRejectionMessageTest, NeverQuotesATextFoundInTheWrongPlace) {
    // A token or key that lands in the wrong field must not reach the error dialog or the log.
    Json challenge = fixture(u"reset_password_challenge_response"_s);
    challenge["iterations"] = "s3cret-token";
    EXPECT_EQ(failureText(readOnly<ResetPasswordChallengeResponse>, challenge),
              "JSON key \"iterations\": expected an integer within 64 bits, found a string");

    Json login = fixture(u"login_response"_s);
    login["jwt"] = Json{{"token", "s3cret-token"}};
    EXPECT_EQ(failureText(readOnly<LoginResponse>, login),
              "JSON key \"jwt\": expected a string, found an object");
}

// ---------------------------------------------------------------- acceptances

struct Acceptance {
    std::string name;
    Json input;
    std::function<Json(const Json&)> readAndWrite;
    std::string pointer;  // where to look in the written record
    std::string expected; // the compact JSON expected there
};

// Like reject, applies the change to its own copy of the base and keeps the round-trip and the
// place to look.
Acceptance accept(std::string name, Json base, const Change& change,
                  std::function<Json(const Json&)> roundTrip, std::string pointer, std::string expected) {
    change(base);
    return {std::move(name), std::move(base), std::move(roundTrip), std::move(pointer), std::move(expected)};
}

void PrintTo(const Acceptance& acceptance, std::ostream* out) {
    *out << acceptance.name;
}

const auto getVekRoundTrip = readAndWrite<GetVekDto>;
const auto eventRoundTrip = readAndWrite<EventModel>;
const auto noChange = [](Json&) {};

// Each expected value is the compact dump() of the written value, and an empty pointer means the
// whole record. Integer fields take whole numbers written with a fraction and cut other fractions
// toward zero, so 3.99 becomes 3 and -2.5 becomes -2. 5e9 comes back as 5000000000, and a latitude
// read as 47 is written as 47.0. Unknown keys are dropped, so the B2 record writes back exactly as
// the fixture's text. A missing or null selection becomes false, and missing or null users become
// an empty list.
const std::vector<Acceptance> acceptances{
    accept("EmptyRequiredText", fixture(u"get_vek_dto"_s), set("/description", ""), getVekRoundTrip,
           "/description", R"("")"),
    accept("IntegerWrittenWithFraction", fixture(u"object_info_dto"_s), set("/length", 3.0),
           readAndWrite<ObjectInfoDto>, "/length", "3"),
    accept("FractionTruncatedTowardZero", fixture(u"object_info_dto"_s), set("/length", 3.99),
           readAndWrite<ObjectInfoDto>, "/length", "3"),
    accept("NegativeFractionTruncatedTowardZero", fixture(u"get_vek_dto"_s), set("/downloads", -2.5),
           getVekRoundTrip, "/downloads", "-2"),
    accept("IntegerInExponentForm", fixture(u"get_vek_dto"_s), set("/object_size", 5e9), getVekRoundTrip,
           "/object_size", "5000000000"),
    accept("UnknownKeysIgnored", fixture(u"b2_file_info_dto"_s), set("/uploadTimestamp", 1714550400000),
           readAndWrite<B2FileInfoDto>, "", fixtureText(u"b2_file_info_dto"_s)),
    accept("IntegerLatitude", fixture(u"event_model"_s), set("/location/latitude", 47), eventRoundTrip,
           "/location/latitude", "47.0"),
    accept("MissingSelectionWrittenAsFalse", fixture(u"license_dto"_s), erase("/isSelected"),
           readAndWrite<LicenseDto>, "/isSelected", "false"),
    accept("NullSelectionWrittenAsFalse", fixture(u"license_dto"_s), set("/isSelected", nullptr),
           readAndWrite<LicenseDto>, "/isSelected", "false"),
    accept("EmptyObjectSharesWithNobody", Json::object(), noChange, readAndWrite<SharedWithDto>, "",
           R"({"users":[]})"),
    accept("NullUsersSharesWithNobody", fixture(u"shared_with_dto"_s), set("/users", nullptr),
           readAndWrite<SharedWithDto>, "", R"({"users":[]})"),
    accept("UnknownEventTypeIsUnknown", fixture(u"event_model"_s), set("/event_type", "VekTeleported"),
           eventRoundTrip, "/event_type", R"("Unknown")"),
    accept(
        "MissingEventTextsWrittenAsNull", fixture(u"event_model"_s),
        [](Json& json) {
            // The texts removed here may be absent, and the sparse fixture expects them written
            // back as null. Severity and event type are moved to other accepted values, and
            // longitude is given as the integer 0.
            for (const char* key : {"event_id", "timestamp", "vek_id", "object_id", "user_id", "ip_address",
                                    "message", "file_type"}) {
                json.erase(key);
            }
            json["severity"] = "Critical";
            json["event_type"] = "LicenseSigned";
            json["location"] = Json{{"latitude", -33.5}, {"longitude", 0}};
        },
        eventRoundTrip, "", fixtureText(u"event_model_sparse"_s)),
    accept("OffsetTimeWrittenAsUtc", fixture(u"get_vek_dto"_s),
           set("/creation_timestamp", "2024-05-01T10:00:00+02:00"), getVekRoundTrip, "/creation_timestamp",
           R"("2024-05-01T08:00:00.000Z")"),
    accept("NegativeOffsetWithoutColon", fixture(u"get_vek_dto"_s),
           set("/creation_timestamp", "2024-05-01T22:45:00.5-0130"), getVekRoundTrip, "/creation_timestamp",
           R"("2024-05-02T00:15:00.500Z")"),
    accept("MicrosecondsKept", fixture(u"get_vek_dto"_s),
           set("/creation_timestamp", "2024-05-01T08:00:00.000001Z"), getVekRoundTrip, "/creation_timestamp",
           R"("2024-05-01T08:00:00.000001Z")"),
    accept("DigitsBelowMicrosecondsDropped", fixture(u"get_vek_dto"_s),
           set("/creation_timestamp", "2024-05-01T08:00:00.1234569Z"), getVekRoundTrip, "/creation_timestamp",
           R"("2024-05-01T08:00:00.123456Z")"),
    accept("NoZoneStaysLocal", fixture(u"get_vek_dto"_s), set("/creation_timestamp", "2024-05-01T10:00:00"),
           getVekRoundTrip, "/creation_timestamp", R"("2024-05-01T10:00:00.000")"),
    accept("DateOnlyIsLocalMidnight", fixture(u"reset_password_challenge_response"_s),
           set("/expiration", "2024-05-01"), readAndWrite<ResetPasswordChallengeResponse>, "/expiration",
           R"("2024-05-01T00:00:00.000")"),
    accept("BasicFormat", fixture(u"reset_password_challenge_response"_s),
           set("/expiration", "20240501T100000Z"), readAndWrite<ResetPasswordChallengeResponse>,
           "/expiration", R"("2024-05-01T10:00:00.000Z")"),
    accept(
        "ExtraKeyParametersKeptInOrder", fixture(u"key_response_dto"_s),
        set("/encryption_parameters/mode", "CBC"), readAndWrite<KeyResponseDto>, "/encryption_parameters",
        R"({"key":"AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=","iv":"AAECAwQFBgcICQoLDA0ODw==","mode":"CBC"})"),
};

class RecordAcceptanceTest : public ::testing::TestWithParam<Acceptance> {};

// In the time cases an offset is applied and the result is written in UTC with a Z. For example,
// 22:45:00.5 at -01:30 becomes 00:15:00.500 on the next day. Six fraction digits are kept and a
// seventh is cut off, not rounded. A time without a zone stays local and is written without a Z,
// and a bare date becomes local midnight. The compact form without separators is read as well.
TEST_P(RecordAcceptanceTest, ReadsAndWritesBackAsExpected) {
    const Acceptance& acceptance = GetParam();
    const Json written = acceptance.readAndWrite(acceptance.input);
    EXPECT_EQ(written[Json::json_pointer(acceptance.pointer)].dump(), acceptance.expected);
}

INSTANTIATE_TEST_SUITE_P(Records, RecordAcceptanceTest, ::testing::ValuesIn(acceptances),
                         [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------- paging envelope

TEST(PaginatedDtoTest, KeepsTheCountAndEveryElementInOrder) {
    // Changing the second element's id makes the order visible: the first keeps org7 and the
    // second has org8.
    Json json = page(u"org_dto"_s);
    json["count"] = 7; // the count is the service's, not the length of this page
    json["data"][1]["org_id"] = "org8";

    const PaginatedDto<OrgDto> orgs = PaginatedDto<OrgDto>::fromJson(json);

    EXPECT_EQ(orgs.count, 7);
    ASSERT_EQ(orgs.data.size(), 2);
    EXPECT_EQ(orgs.data[0].orgId, u"org7"_s);
    EXPECT_EQ(orgs.data[1].orgId, u"org8"_s);
}

// The given function replaces the record conversion, here reading only each name, so data becomes
// a list of strings.
TEST(PaginatedDtoTest, AppliesTheGivenElementConversion) {
    const auto orgNames = PaginatedDto<QString>::fromJson(
        page(u"org_dto"_s), [](const Json& json) { return JsonObjectReader(json).text("name"); });
    EXPECT_EQ(orgNames.data, QList<QString>({u"Kelvarion Demo"_s, u"Kelvarion Demo"_s}));
}

// An empty data array is accepted even with skip above zero and a nonzero total_count.
TEST(PaginatedDtoTest, AcceptsAnEmptyPage) {
    const Json json{
        {"skip", 100}, {"limit", 50}, {"count", 0}, {"total_count", 100}, {"data", Json::array()}};
    const auto events = PaginatedDto<EventModel>::fromJson(json);
    EXPECT_EQ(events.count, 0);
    EXPECT_TRUE(events.data.isEmpty());
}

} // namespace
} // namespace vouchly::models
