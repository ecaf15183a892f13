/*
 * Integration tests for the service's sign-in and token checks, driven through ServiceFixture's
 * HTTP helpers and its controllable clock. They cover the work challenge (single use, expiry,
 * unsolved and invented values), credential failures, malformed bodies, forged and expired tokens,
 * and the user-details lookup. tokenPayload reads the middle part of a JWT, so the tests can check
 * claims without verifying the signature.
 */
#include "service_fixture.h"

#include "server/crypto.h"
#include "server/token_issuer.h"

namespace vouchly::service::testing {
namespace {

class AuthTest : public ServiceFixture {};

// Takes the text between the first and second dots and base64url-decodes it. A decode failure is
// reported through EXPECT_TRUE.
Json tokenPayload(const std::string& token) {
    const auto first = token.find('.');
    const auto second = token.find('.', first + 1);
    std::string payload;
    EXPECT_TRUE(base64UrlDecode(token.substr(first + 1, second - first - 1), payload));
    return Json::parse(payload);
}

TEST_F(AuthTest, SignInReturnsTokenWithIdentityClaimsAndExpiry) {
    const Reply reply = post("/api/v1/auth/login", Json{{"user_id", "ana@acme.test"}, {"password", "ana-secret"},
                                                        {"challenge", solvedChallenge()}});
    ASSERT_EQ(reply.status, 200) << reply.body;
    EXPECT_EQ(reply.json["user_id"], "ana@acme.test");
    const Json claims = tokenPayload(reply.json["jwt"].get<std::string>());
    EXPECT_EQ(claims["UserId"], "ana@acme.test");
    EXPECT_EQ(claims["FirstName"], "Ana");
    EXPECT_EQ(claims["LastName"], "Kovacs");
    // Only the order of exp after iat is checked, not a particular lifetime.
    EXPECT_GT(claims["exp"].get<std::int64_t>(), claims["iat"].get<std::int64_t>());
}

TEST_F(AuthTest, ChallengeCarriesIterationsAndExpiration) {
    const Reply reply = get("/api/v1/auth/work-challenge");
    ASSERT_EQ(reply.status, 200);
    EXPECT_TRUE(reply.json["challenge"].is_string());
    EXPECT_EQ(reply.json["iterations"], 3);
    EXPECT_TRUE(parseIso8601(reply.json["expiration"].get<std::string>()).has_value());
}

TEST_F(AuthTest, WrongCredentialsAreRefusedWith401) {
    for (const auto& [user, password] : std::vector<std::pair<std::string, std::string>>{
             {"ana@acme.test", "wrong"}, {"nobody@acme.test", "ana-secret"}, {"ana@acme.test", ""}}) {
        const Reply reply = post("/api/v1/auth/login",
                                 Json{{"user_id", user}, {"password", password}, {"challenge", solvedChallenge()}});
        expectJsonError(reply, 401);
    }
}

TEST_F(AuthTest, InvitedUserWithoutPasswordCannotSignIn) {
    const std::string ana = signInAna();
    // The invitation creates the user without a password, and signing in with an empty password
    // must still be refused.
    ASSERT_EQ(put("/api/v1/orgs/o-1/users/new@acme.test", Json{{"permissions", Json::array()}, {"send_invite", true}}, ana)
                  .status,
              200);
    expectJsonError(post("/api/v1/auth/login",
                         Json{{"user_id", "new@acme.test"}, {"password", ""}, {"challenge", solvedChallenge()}}),
                    401);
}

TEST_F(AuthTest, ChallengeIsSingleUseEvenAfterAFailedAttempt) {
    const std::string solution = solvedChallenge();
    // The failed attempt uses up the challenge, so the correct password with the same solution is
    // turned away with 403.
    expectJsonError(post("/api/v1/auth/login",
                         Json{{"user_id", "ana@acme.test"}, {"password", "wrong"}, {"challenge", solution}}),
                    401);
    expectJsonError(post("/api/v1/auth/login",
                         Json{{"user_id", "ana@acme.test"}, {"password", "ana-secret"}, {"challenge", solution}}),
                    403);
}

TEST_F(AuthTest, ReusedExpiredOrUnsolvedChallengesAreRefused) {
    const std::string used = solvedChallenge();
    ASSERT_EQ(post("/api/v1/auth/login", Json{{"user_id", "ana@acme.test"}, {"password", "ana-secret"}, {"challenge", used}})
                  .status,
              200);
    const std::string expired = solvedChallenge();
    // Three minutes on, the expired solution must be refused. The unsolved challenge is fetched
    // after the jump, so only its missing solution counts against it.
    advanceClock(std::chrono::minutes(3));
    const std::string unsolved = get("/api/v1/auth/work-challenge").json["challenge"].get<std::string>();

    for (const std::string& challenge : {used, expired, unsolved, std::string("made-up")}) {
        expectJsonError(post("/api/v1/auth/login",
                             Json{{"user_id", "ana@acme.test"}, {"password", "ana-secret"}, {"challenge", challenge}}),
                        403);
    }
}

TEST_F(AuthTest, MalformedOrIncompleteSignInIs400) {
    // Not JSON, a JSON array, missing password and challenge, and a numeric password all count as
    // malformed.
    for (const std::string& body : {std::string("{not json"), std::string("[]"), std::string(R"({"user_id": "a"})"),
                                    std::string(R"({"user_id": "a", "password": 5, "challenge": "x"})")}) {
        expectJsonError(send("POST", "/api/v1/auth/login", body), 400);
    }
}

TEST_F(AuthTest, MissingForgedOrExpiredTokensAre401) {
    const std::string token = signInAna();
    ASSERT_EQ(get("/api/v1/orgs", token).status, 200);

    std::string tampered = token;
    // Flips a character near the end, inside the signature part, so the signature no longer
    // matches.
    tampered[tampered.size() - 3] = tampered[tampered.size() - 3] == 'A' ? 'B' : 'A';
    // The same claims, signed with a different secret.
    const TokenIssuer stranger("another-secret", std::chrono::hours(1), [] { return std::chrono::system_clock::now(); });
    const std::string foreign = stranger.issue({"ana@acme.test", "Ana", "Kovacs"});
    // An unsigned token claiming the same user.
    const std::string unsigned_ = base64UrlEncode(R"({"alg":"none","typ":"JWT"})") + "." +
                                  token.substr(token.find('.') + 1, token.rfind('.') - token.find('.') - 1) + ".";

    for (const std::string& bad : {std::string("null"), tampered, foreign, unsigned_}) {
        expectJsonError(get("/api/v1/orgs", bad), 401);
    }
    expectJsonError(get("/api/v1/orgs"), 401);

    // Thirteen hours on, the once-valid token is expected to be expired and refused.
    advanceClock(std::chrono::hours(13));
    expectJsonError(get("/api/v1/orgs", token), 401);
}

TEST_F(AuthTest, UserDetailsKnowRegisteredInvitedAndUnknownPeople) {
    const std::string ana = signInAna();
    ASSERT_EQ(put("/api/v1/orgs/o-1/users/invitee@acme.test",
                  Json{{"permissions", Json::array()}, {"send_invite", true}}, ana)
                  .status,
              200);

    const Reply registered = get("/api/v1/auth/users/ben@acme.test", ana);
    ASSERT_EQ(registered.status, 200);
    EXPECT_EQ(registered.json, (Json{{"user_id", "ben@acme.test"}, {"first_name", "Ben"}, {"last_name", "Lopez"},
                                     {"is_registered", true}, {"is_invited", false}}));

    const Reply invited = get("/api/v1/auth/users/invitee@acme.test", ana);
    ASSERT_EQ(invited.status, 200);
    EXPECT_FALSE(invited.json["is_registered"].get<bool>());
    EXPECT_TRUE(invited.json["is_invited"].get<bool>());

    expectJsonError(get("/api/v1/auth/users/unknown@acme.test", ana), 404);
    // Looking up a user requires a token, even for a known person.
    expectJsonError(get("/api/v1/auth/users/ben@acme.test"), 401);
}

TEST_F(AuthTest, UnknownRoutesAnswerWithAJsonError) { expectJsonError(get("/api/v1/nothing-here"), 404); }

} // namespace
} // namespace vouchly::service::testing
