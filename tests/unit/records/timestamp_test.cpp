#include "models/text_map.h"
#include "models/timestamp.h"

#include "record_fixtures.h"

using namespace Qt::StringLiterals;

namespace vouchly::models {
namespace {

using testing::utc;

class Iso8601RejectionTest : public ::testing::TestWithParam<QString> {};

TEST_P(Iso8601RejectionTest, IsNoTimestamp) {
    EXPECT_EQ(Timestamp::parseIso8601(GetParam()), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Timestamp, Iso8601RejectionTest,
                         ::testing::Values(u""_s, u"2024-13-01T00:00:00Z"_s, u"2024-02-30"_s,
                                           u"2024-05-01T24:00:00Z"_s, u"2024-05-01T10:60:00Z"_s,
                                           u"2024-5-1T10:00:00Z"_s, u"2024-05-01T10:00:00+2"_s,
                                           u"2024-05-01Z"_s, u"2024-05-01T10:00:00 Z"_s,
                                           u"2024-05-01T10:00:00."_s, u"May 1, 2024"_s,
                                           u"2024-05-01T10:00:00Zjunk"_s));

TEST(TimestampTest, ReadsZonesAsUtcAndNoZoneAsLocalTime) {
    const auto utcTime = Timestamp::parseIso8601(u"2024-05-01T10:00:00+02:00"_s);
    ASSERT_TRUE(utcTime);
    EXPECT_EQ(utcTime->dateTime.timeSpec(), Qt::UTC);
    EXPECT_EQ(utcTime->dateTime, utc(2024, 5, 1, 8, 0, 0));

    const auto localTime = Timestamp::parseIso8601(u"2024-05-01 10:00:00.25"_s);
    ASSERT_TRUE(localTime);
    EXPECT_EQ(localTime->dateTime.timeSpec(), Qt::LocalTime);
    EXPECT_EQ(localTime->dateTime.time(), QTime(10, 0, 0, 250));
    EXPECT_EQ(localTime->extraMicroseconds, 0);
}

TEST(TimestampTest, WritesOtherZonesAsTheSameInstantInUtc) {
    const QDateTime inBudapestSummer(QDate(2024, 5, 1), QTime(10, 0, 0, 7), QTimeZone(7200));
    EXPECT_EQ(Timestamp(inBudapestSummer).toIso8601(), u"2024-05-01T08:00:00.007Z"_s);
    EXPECT_EQ(Timestamp(utc(987, 1, 2, 3, 4, 5, 60), 9).toIso8601(), u"0987-01-02T03:04:05.060009Z"_s);
}

TEST(TextMapTest, KeepsInsertionOrderAndReplacesInPlace) {
    TextMap map{{u"key"_s, u"k1"_s}, {u"iv"_s, u"v1"_s}};
    map.insert(u"key"_s, u"k2"_s);
    map.insert(u"mode"_s, u"CBC"_s);

    QStringList order;
    for (const auto& [key, value] : map) {
        order << key + u'=' + value;
    }
    EXPECT_EQ(order, QStringList({u"key=k2"_s, u"iv=v1"_s, u"mode=CBC"_s}));
    EXPECT_EQ(map.value(u"iv"_s), u"v1"_s);
    EXPECT_TRUE(map.value(u"salt"_s).isNull());
}

} // namespace
} // namespace vouchly::models
