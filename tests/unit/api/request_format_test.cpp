#include "services/api_path.h"
#include "services/api_response.h"
#include "services/server_address.h"
#include "services/user_agent.h"

#include "support/qt_test_helpers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace vouchly::services;

namespace {

struct SegmentCase {
    const char* name;
    QString value;
    QString segment;
    // Failure messages name the case instead of dumping its bytes.
    friend void PrintTo(const SegmentCase& c, std::ostream* out) { *out << c.name; }
};

class PathSegmentTest : public ::testing::TestWithParam<SegmentCase> {};

TEST_P(PathSegmentTest, EncodesEverythingThatCouldLeaveTheSegment) {
    EXPECT_EQ(pathSegment(GetParam().value), GetParam().segment);
}

INSTANTIATE_TEST_SUITE_P(
    Values, PathSegmentTest,
    ::testing::Values(
        SegmentCase{"ContainerId", u"o-17.3f2a9c0d1e4b4a6f8e2d7c5b9a1f0e3d"_s, u"o-17.3f2a9c0d1e4b4a6f8e2d7c5b9a1f0e3d"_s},
        SegmentCase{"EmailAddress", u"ana.kovacs+test_1@acme.example"_s, u"ana.kovacs+test_1@acme.example"_s},
        SegmentCase{"Slash", u"a/b"_s, u"a%2Fb"_s}, SegmentCase{"Query", u"a?skip=1"_s, u"a%3Fskip=1"_s},
        SegmentCase{"Fragment", u"x#frag"_s, u"x%23frag"_s}, SegmentCase{"Percent", u"100%"_s, u"100%25"_s},
        SegmentCase{"Blank", u"two words"_s, u"two%20words"_s}, SegmentCase{"Colon", u"host:80"_s, u"host%3A80"_s},
        SegmentCase{"NonAscii", u"Zoë"_s, u"Zo%C3%AB"_s}, SegmentCase{"ManyDots", u"...."_s, u"...."_s},
        SegmentCase{"Empty", QString(), QString()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PathSegment, RefusesDotSegmentsThatWouldClimbOutOfThePath) {
    EXPECT_THROW(pathSegment(u"."_s), std::invalid_argument);
    EXPECT_THROW(pathSegment(u".."_s), std::invalid_argument);
}

TEST(UserAgent, NamesAppVersionBuildAndPlatform) {
    EXPECT_EQ(formatUserAgent(u"2.4.1"_s, u"37"_s, {u"macos"_s, u"14.2.1"_s, u"x86_64"_s}),
              u"KelvarionVouchlyPlus/2.4.1.37 (macos; \"14.2.1\"; x86_64)"_s);
}

TEST(BaseUrl, StoredAddressIsUsedUnlessAbsentOrRetired) {
    const QString fallback = u"https://"_s + QString::fromLatin1(kDefaultApiHost);
    EXPECT_EQ(defaultBaseUrl(), fallback);
    EXPECT_EQ(resolveBaseUrl(std::nullopt), fallback);
    EXPECT_EQ(resolveBaseUrl(u"http://10.0.0.5:8080/"_s), u"http://10.0.0.5:8080/"_s);
    EXPECT_EQ(resolveBaseUrl(u"https://"_s + QString::fromLatin1(kRetiredEnvironmentMarker) + u"example.com"_s),
              fallback);
}

struct DecodingCase {
    const char* name;
    QByteArray body;
    QByteArray contentType;
    QString text;
    // Failure messages name the case instead of dumping its bytes.
    friend void PrintTo(const DecodingCase& c, std::ostream* out) { *out << c.name; }
};

class BodyDecodingTest : public ::testing::TestWithParam<DecodingCase> {};

TEST_P(BodyDecodingTest, UsesTheNamedCharsetOrLatin1) {
    EXPECT_EQ(decodeBodyText(GetParam().body, GetParam().contentType), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Charsets, BodyDecodingTest,
    ::testing::Values(
        DecodingCase{"Utf8Named", "{\"n\":\"Zo\xC3\xAB\"}", "application/json; charset=utf-8", u"{\"n\":\"Zoë\"}"_s},
        DecodingCase{"QuotedUpperCaseName", "Zo\xC3\xAB", "text/plain;CHARSET=\"UTF-8\"", u"Zoë"_s},
        DecodingCase{"NoCharsetReadsUtf8AsLatin1", "Zo\xC3\xAB", "application/json", u"ZoÃ«"_s},
        DecodingCase{"NoContentType", "Zo\xEB", "", u"Zoë"_s},
        DecodingCase{"UnknownCharset", "Zo\xC3\xAB", "application/json; charset=no-such-set", u"ZoÃ«"_s},
        DecodingCase{"OtherParametersOnly", "Zo\xEB", "text/plain; format=flowed", u"Zoë"_s}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ApiResponse, HeaderLookupIgnoresCase) {
    ApiResponse response;
    response.headers = {{"content-type", "text/plain; charset=utf-8"}, {"Content-Type", "ignored"}};
    response.body = "Zo\xC3\xAB";
    EXPECT_EQ(response.header("CONTENT-TYPE"), "text/plain; charset=utf-8");
    EXPECT_EQ(response.text(), u"Zoë"_s);
}

} // namespace
