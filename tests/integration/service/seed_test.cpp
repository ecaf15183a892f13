/*
 * Tests SeedLoader on a database the fixture has already seeded. Loads that fail must leave it
 * unchanged, and a seed that only adds places changes the location reported for loopback events.
 * orgCount reads the orgs table directly while holding the context's lock.
 */
#include "service_fixture.h"

#include "server/database.h"
#include "server/http_error.h"
#include "server/seed_loader.h"

namespace vouchly::service::testing {
namespace {

class SeedTest : public ServiceFixture {
protected:
    std::int64_t orgCount() {
        // The context's lock is held for the whole prepare, step and read sequence, and it is
        // released when lock goes out of scope.
        auto lock = server().context().lock();
        auto count = server().context().database().prepare("SELECT COUNT(*) FROM orgs");
        count.step();
        return count.integer(0);
    }
};

TEST_F(SeedTest, AFaultySeedChangesNothing) {
    SeedLoader loader(server().context());
    EXPECT_FALSE(loader.databaseIsEmpty());
    const Json missingPassword = Json::parse(R"({
      "orgs": [{"org_id": "o-3", "name": "Third", "description": ""}],
      "users": [{"user_id": "x@third.test", "first_name": "X", "last_name": "Y", "orgs": {"o-3": []}}],
      "licenses": []})");
    // The user has no password. o-3 comes before that user in the input, so the unchanged count at
    // the end shows o-3 was not kept either.
    EXPECT_THROW(loader.load(missingPassword), HttpError);
    const Json duplicateOrg = Json::parse(R"({
      "orgs": [{"org_id": "o-3", "name": "Third", "description": ""}, {"org_id": "o-1", "name": "Again", "description": ""}],
      "users": [], "licenses": []})");
    // o-3 is new but o-1 already exists, and neither may be stored.
    EXPECT_ANY_THROW(loader.load(duplicateOrg));
    // A seed without the licenses key is refused.
    EXPECT_THROW(loader.load(Json::parse(R"({"orgs": [], "users": []})")), HttpError);
    // Only the two fixture organisations, o-1 and o-2, remain.
    EXPECT_EQ(orgCount(), 2);
}

TEST_F(SeedTest, PlacesAreOptionalAndLoopbackFollowsTheSeededPlace) {
    // This seed holds only a place for 127.0.0.1. Null region_name and zip_code are accepted.
    SeedLoader(server().context()).load(Json::parse(R"({"orgs": [], "users": [], "licenses": [],
      "places": [{"ip": "127.0.0.1", "country_code": "KE", "country_name": "Kenya", "region_name": null,
                  "city_name": "Nairobi", "latitude": -1.29, "longitude": 36.82, "zip_code": null}]})"));
    const std::string ana = signInAna();
    registerVek(ana, "o-1.v1");
    // Registering the vek records an event, and limit=1 takes the first one. Its location now
    // comes from the newly seeded place for the loopback address the test client uses.
    const Json location = get("/api/v1/veks/o-1.v1/events?skip=0&limit=1", ana).json["data"][0]["location"];
    EXPECT_EQ(location["country_code"], "KE");
    EXPECT_EQ(location["region_name"], nullptr);
    EXPECT_EQ(location["latitude"], -1.29);
}

} // namespace
} // namespace vouchly::service::testing
