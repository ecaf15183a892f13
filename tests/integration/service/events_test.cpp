/*
 * Tests the audit events the service records for containers. It covers what registration writes
 * and where it places the caller, how a long event list pages, who may read it, and how addresses
 * map to places. Calls go through ServiceFixture's HTTP helpers, and advanceClock spaces events
 * out so their timestamps can be compared.
 */
#include "service_fixture.h"

#include <set>

namespace vouchly::service::testing {
namespace {

class EventsTest : public ServiceFixture {};

TEST_F(EventsTest, RegistrationRecordsCreationOwnershipAndSharingWithTheLoopbackPlace) {
    const std::string ana = signInAna();
    registerVek(ana, "o-1.v1", {"ben@acme.test"});
    const Reply reply = get("/api/v1/veks/o-1.v1/events?skip=0&limit=50", ana);
    ASSERT_EQ(reply.status, 200);
    const Json& data = reply.json["data"];
    // Registering with one sharee writes three events in this order: registration, ownership,
    // sharing.
    ASSERT_EQ(data.size(), 3u);
    EXPECT_EQ(data[0]["event_type"], "VekRegistered");
    EXPECT_EQ(data[1]["event_type"], "OwnershipChanged");
    EXPECT_EQ(data[2]["event_type"], "SharedUserChanged");
    const Json& event = data[0];
    EXPECT_EQ(event["vek_id"], "o-1.v1");
    EXPECT_EQ(event["user_id"], "ana@acme.test");
    EXPECT_EQ(event["ip_address"], "127.0.0.1");
    EXPECT_EQ(event["severity"], "Information");
    EXPECT_EQ(event["object_id"], nullptr);
    EXPECT_TRUE(parseIso8601(event["timestamp"].get<std::string>()).has_value());
    // The loopback caller is placed from the service's place table, so a local test still gets a
    // full location.
    EXPECT_EQ(event["location"], (Json{{"ip_address", "127.0.0.1"}, {"country_code", "HU"}, {"country_name", "Hungary"},
                                       {"region_name", "Budapest"}, {"city_name", "Budapest"}, {"latitude", 47.4979},
                                       {"longitude", 19.0402}, {"zip_code", "1051"}}));
}

TEST_F(EventsTest, MoreThan120EventsArePagedInTimeOrderUntilAnEmptyPage) {
    const std::string ana = signInAna();
    registerVek(ana, "o-1.v1", {"ben@acme.test"});
    const std::string ben = signInBen();
    for (int i = 0; i < 120; ++i) {
        advanceClock(std::chrono::seconds(1));
        // Alternating between owner and sharee logs reads from both. Each read adds one event, one
        // second after the last.
        ASSERT_EQ(get("/api/v1/veks/o-1.v1", i % 2 ? ana : ben).status, 200);
    }
    std::vector<Json> all;
    std::vector<int> counts;
    for (int skip = 0;; skip += 50) {
        const Reply page = get("/api/v1/veks/o-1.v1/events?skip=" + std::to_string(skip) + "&limit=50", ben);
        ASSERT_EQ(page.status, 200);
        // Three registration events plus one per read give 123. Pages of 50 therefore report 50,
        // 50 and 23, then 0 for the empty page that ends the loop.
        EXPECT_EQ(page.json["total_count"], 123);
        counts.push_back(page.json["count"].get<int>());
        if (page.json["data"].empty()) {
            break;
        }
        for (const Json& event : page.json["data"]) {
            all.push_back(event);
        }
    }
    EXPECT_EQ(counts, (std::vector<int>{50, 50, 23, 0}));
    ASSERT_EQ(all.size(), 123u);
    std::set<std::string> identifiers;
    for (std::size_t i = 0; i < all.size(); ++i) {
        identifiers.insert(all[i]["event_id"].get<std::string>());
        if (i > 0) {
            // Timestamps may tie but must not go backwards across pages, and all identifiers must
            // be distinct.
            EXPECT_LE(*parseIso8601(all[i - 1]["timestamp"].get<std::string>()),
                      *parseIso8601(all[i]["timestamp"].get<std::string>()));
        }
    }
    EXPECT_EQ(identifiers.size(), 123u);
    EXPECT_EQ(all.back()["event_type"], "VekAccess");
}

TEST_F(EventsTest, EventsAreForOwnersAndShareesOnly) {
    const std::string ana = signInAna();
    registerVek(ana, "o-1.v1");
    expectJsonError(get("/api/v1/veks/o-1.v1/events?skip=0&limit=50", signInCara()), 403);
    expectJsonError(get("/api/v1/veks/o-1.v1/events?skip=0&limit=50"), 401);
    expectJsonError(get("/api/v1/veks/o-1.nothing/events?skip=0&limit=50", ana), 404);
}

TEST_F(EventsTest, AnAddressOutsideThePlaceTableHasOnlyItsAddressAndZeroCoordinates) {
    // The context lock is held while the events store is called directly instead of through HTTP.
    auto lock = server().context().lock();
    const Json location = server().context().events().locationOf("192.0.2.99");
    EXPECT_EQ(location, (Json{{"ip_address", "192.0.2.99"}, {"country_code", nullptr}, {"country_name", nullptr},
                              {"region_name", nullptr}, {"city_name", nullptr}, {"latitude", 0.0},
                              {"longitude", 0.0}, {"zip_code", nullptr}}));
    // IPv6 loopback resolves to the same place as 127.0.0.1.
    EXPECT_EQ(server().context().events().locationOf("::1")["country_code"], "HU");
}

} // namespace
} // namespace vouchly::service::testing
