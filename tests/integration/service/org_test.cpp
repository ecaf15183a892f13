/*
 * Integration tests for the organisation endpoints of the running service: listing organisations,
 * their licences, their members and each member's permissions, adding or changing members, and
 * posting feedback. Each test signs in one of the users that ServiceFixture::SetUp seeds, sends
 * HTTP requests through the fixture helpers and compares status codes and JSON bodies with that
 * seed. Refusals go through expectJsonError, so they also check the JSON error shape and not only
 * the status.
 */
#include "service_fixture.h"

#include "server/crypto.h"

namespace vouchly::service::testing {
namespace {

class OrgTest : public ServiceFixture {};

TEST_F(OrgTest, OrganisationsArePagedAndOnlyTheCallersOwn) {
    const Reply ana = get("/api/v1/orgs?skip=0&limit=50", signInAna());
    ASSERT_EQ(ana.status, 200);
    EXPECT_EQ(ana.json, (Json{{"skip", 0}, {"limit", 50}, {"count", 1}, {"total_count", 1},
                              {"data", Json::array({Json{{"org_id", "o-1"}, {"name", "Acme"}, {"description", "Demo org"}}})}}));

    const Reply cara = get("/api/v1/orgs?skip=0&limit=50", signInCara());
    ASSERT_EQ(cara.status, 200);
    EXPECT_EQ(cara.json["count"], 0);
    EXPECT_TRUE(cara.json["data"].empty());
}

TEST_F(OrgTest, PagingQueriesMustBeNonNegativeIntegers) {
    const std::string ana = signInAna();
    // Each query fails for a different reason: a negative value, a value that is not a number, and
    // a fractional number.
    for (const char* query : {"?skip=-1", "?limit=abc", "?skip=1.5"}) {
        expectJsonError(get(std::string("/api/v1/orgs") + query, ana), 400);
    }
}

TEST_F(OrgTest, LicencesOfTheOrganisationWithTheirTextHash) {
    const Reply reply = get("/api/v1/orgs/o-1/licenses?skip=0&limit=5000", signInBen());
    ASSERT_EQ(reply.status, 200);
    EXPECT_EQ(reply.json["total_count"], 2);
    // The listing puts l-nda at index 0 and l-terms at index 1, which is not the seed order. The
    // paged request below relies on this same order.
    const Json& nda = reply.json["data"][0];
    // hash must be the SHA-256 hex of the body text. It is computed here with the server's own
    // sha256Hex, so the digest is not hard-coded.
    EXPECT_EQ(nda, (Json{{"license_id", "l-nda"}, {"revision", 3}, {"title", "NDA"}, {"body", "Keep quiet."},
                         {"hash", sha256Hex("Keep quiet.")}, {"creator", "ana@acme.test"},
                         {"timestamp", "2025-01-02T00:00:00Z"}, {"is_required", false}}));
    EXPECT_EQ(reply.json["data"][1]["is_required"], true);

    // skip=1&limit=1 returns only the second licence: count is 1 while total_count still reports
    // both.
    const Reply page = get("/api/v1/orgs/o-1/licenses?skip=1&limit=1", signInBen());
    EXPECT_EQ(page.json["count"], 1);
    EXPECT_EQ(page.json["total_count"], 2);
    EXPECT_EQ(page.json["data"][0]["license_id"], "l-terms");
}

TEST_F(OrgTest, OutsidersAndUnknownOrganisationsAreRefused) {
    const std::string cara = signInCara();
    // For an existing organisation the caller is not in, licences and members both give 403.
    expectJsonError(get("/api/v1/orgs/o-1/licenses", cara), 403);
    expectJsonError(get("/api/v1/orgs/o-1/users", cara), 403);
    // The literal id "null" is handled as an ordinary unknown organisation and gives 404.
    expectJsonError(get("/api/v1/orgs/null/licenses", cara), 404);
    // Without any token the request gives 401.
    expectJsonError(get("/api/v1/orgs/o-1/licenses"), 401);
}

TEST_F(OrgTest, PermissionsOfSelfAndForManagersOfOthers) {
    const std::string ben = signInBen();
    const Reply own = get("/api/v1/orgs/o-1/users/ben@acme.test/permissions", ben);
    ASSERT_EQ(own.status, 200);
    EXPECT_EQ(own.json, (Json{{"user_id", "ben@acme.test"}, {"org_id", "o-1"}, {"permissions", {"list_org_veks"}}}));

    expectJsonError(get("/api/v1/orgs/o-1/users/ana@acme.test/permissions", ben), 403);
    const Reply managed = get("/api/v1/orgs/o-1/users/ben@acme.test/permissions", signInAna());
    EXPECT_EQ(managed.status, 200);
    // A user who is not a member of o-1 gives 404, even when a manager asks.
    expectJsonError(get("/api/v1/orgs/o-1/users/cara@example.test/permissions", signInAna()), 404);
    expectJsonError(get("/api/v1/orgs/o-1/users/ben@acme.test/permissions"), 401);
}

TEST_F(OrgTest, MembersListedWithStatusAndPermissions) {
    const Reply reply = get("/api/v1/orgs/o-1/users", signInBen());
    ASSERT_EQ(reply.status, 200);
    // o-1 has two members and the manager is listed first. Each entry carries the registration and
    // invitation flags next to the permissions.
    ASSERT_EQ(reply.json.size(), 2u);
    EXPECT_EQ(reply.json[0], (Json{{"user_id", "ana@acme.test"}, {"first_name", "Ana"}, {"last_name", "Kovacs"},
                                   {"is_registered", true}, {"is_invited", false},
                                   {"permissions", {"create_vek", "manage_users"}}}));
}

TEST_F(OrgTest, ManagersAddAndChangeMembers) {
    const std::string ana = signInAna();
    // Putting a new address creates a member who has not registered, and send_invite true marks
    // that member as invited, as the checks below confirm.
    const Reply added = put("/api/v1/orgs/o-1/users/dora@acme.test",
                            Json{{"permissions", {"create_vek"}}, {"send_invite", true}}, ana);
    ASSERT_EQ(added.status, 200) << added.body;
    // The same address again replaces the permissions.
    ASSERT_EQ(put("/api/v1/orgs/o-1/users/ben@acme.test", Json{{"permissions", {"create_vek"}}, {"send_invite", false}}, ana)
                  .status,
              200);

    const Reply members = get("/api/v1/orgs/o-1/users", ana);
    ASSERT_EQ(members.json.size(), 3u);
    EXPECT_EQ(members.json[1]["permissions"], Json({"create_vek"}));
    EXPECT_EQ(members.json[2]["user_id"], "dora@acme.test");
    EXPECT_FALSE(members.json[2]["is_registered"].get<bool>());
    EXPECT_TRUE(members.json[2]["is_invited"].get<bool>());
}

TEST_F(OrgTest, ChangingMembersNeedsManagerRightsAndAWellFormedBody) {
    const std::string ana = signInAna();
    expectJsonError(put("/api/v1/orgs/o-1/users/x@acme.test", Json{{"permissions", Json::array()}, {"send_invite", false}},
                        signInBen()),
                    403);
    // Malformed JSON, a permissions array holding a number, and a body without send_invite each
    // give 400.
    expectJsonError(send("PUT", "/api/v1/orgs/o-1/users/x@acme.test", "{", ana), 400);
    expectJsonError(put("/api/v1/orgs/o-1/users/x@acme.test", Json{{"permissions", {1}}, {"send_invite", false}}, ana), 400);
    expectJsonError(put("/api/v1/orgs/o-1/users/x@acme.test", Json{{"permissions", Json::array()}}, ana), 400);
    // The same valid body sent without a token gives 401.
    expectJsonError(put("/api/v1/orgs/o-1/users/x@acme.test", Json{{"permissions", Json::array()}, {"send_invite", false}}),
                    401);
}

TEST_F(OrgTest, FeedbackIsAcceptedFromSignedInUsersOnly) {
    // A complete feedback body. The checks below change one field at a time to show which rules
    // the server enforces.
    Json feedback{{"product", "KelvarionVouchlyPlus"},
                  {"version", "1.0.0.1"},
                  {"platform", Json{{"os", "macos"}, {"version", "14.4"}, {"architecture", "x86_64"}}},
                  {"session", nullptr},
                  {"flow", "GeneralFeedback"},
                  {"context", ""},
                  {"experience", 5},
                  {"comment", "Great"}};
    const std::string ben = signInBen();
    EXPECT_EQ(post("/api/v1/feedback", feedback, ben).status, 200);
    // The same body without a token gives 401.
    expectJsonError(post("/api/v1/feedback", feedback), 401);
    // 5 was accepted and 7 is refused, so 7 lies outside the accepted experience range.
    feedback["experience"] = 7;
    expectJsonError(post("/api/v1/feedback", feedback, ben), 400);
    // Setting the rating back to 4 makes the missing platform object the only cause of the next
    // refusal.
    feedback["experience"] = 4;
    feedback.erase("platform");
    expectJsonError(post("/api/v1/feedback", feedback, ben), 400);
    // A body that is not valid JSON also gives 400.
    expectJsonError(send("POST", "/api/v1/feedback", "{]", ben), 400);
}

} // namespace
} // namespace vouchly::service::testing
