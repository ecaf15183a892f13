/*
 * Checks that stopping and restarting the service on the same database file keeps stored data,
 * passwords and already issued tokens. A vek is registered, a licence is attached and signed, and
 * the vek and its events are read. After the restart the same reads are compared with those
 * results.
 */
#include "service_fixture.h"

namespace vouchly::service::testing {
namespace {

class PersistenceTest : public ServiceFixture {};

TEST_F(PersistenceTest, DataAndTokensSurviveARestartOnTheSameDatabase) {
    const std::string ana = signInAna();
    registerVek(ana, "o-1.v1", {"ben@acme.test"});
    ASSERT_EQ(post("/api/v1/veks/o-1.v1/licenses", Json{{"license_ids", {"l-terms"}}}, ana).status, 200);
    const std::string ben = signInBen();
    ASSERT_EQ(send("POST", "/api/v1/veks/o-1.v1/licenses/l-terms/sign?revision=1", "null", ben).status, 200);
    const Json before = get("/api/v1/veks/o-1.v1", ana).json;
    const Json eventsBefore = get("/api/v1/veks/o-1.v1/events?skip=0&limit=50", ana).json;

    // stopServer destroys the ServiceServer, and startServer builds a new one on the same file
    // path in the fixture's temporary directory.
    stopServer();
    startServer();

    // The signing secret is kept, so tokens issued before the restart still work.
    EXPECT_EQ(get("/api/v1/veks/o-1.v1", ana).json, before);
    EXPECT_EQ(get("/api/v1/veks/o-1.v1/licenses", ben).json[0]["is_signed"], true);
    const Json eventsAfter = get("/api/v1/veks/o-1.v1/events?skip=0&limit=50", ana).json;
    EXPECT_EQ(eventsAfter["total_count"], eventsBefore["total_count"].get<int>() + 1);  // plus the second opening
    EXPECT_EQ(get("/api/v1/veks/owned?skip=0&limit=5", ana).json["total_count"], 1);
    // Passwords seeded before the restart still verify.
    EXPECT_FALSE(signIn("cara@example.test", "cara-secret").empty());
}

} // namespace
} // namespace vouchly::service::testing
