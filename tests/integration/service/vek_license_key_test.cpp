/*
 * Integration tests for licence attachment, per-person licence signing and release of object keys
 * on the VEK "o-1.v1", which Ana registers and shares with Ben only, so Cara counts as neither
 * owner nor sharee. SetUp attaches "l-terms" and "l-nda", so every test starts with two required
 * licences that nobody has signed. The helpers sign() and key() build the signing and key URLs on
 * that one VEK. Together the tests fix which callers get encryption parameters, when they get
 * them, and how each key request is logged.
 */
#include "service_fixture.h"

namespace vouchly::service::testing {
namespace {

class VekLicenseKeyTest : public ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        ana = signInAna();
        ben = signInBen();
        cara = signInCara();
        // Ben is the only sharee; Cara is left out on purpose, so she stays a stranger to this
        // VEK.
        registerVek(ana, "o-1.v1", {"ben@acme.test"});
        // Attach order matters, because the listing in the first test reports "l-terms" at index 0
        // and "l-nda" at index 1.
        const Reply attached = post("/api/v1/veks/o-1.v1/licenses", Json{{"license_ids", {"l-terms", "l-nda"}}}, ana);
        // A fatal failure here skips the test body, and the reply body is printed to show why the
        // attach failed.
        ASSERT_EQ(attached.status, 200) << attached.body;
    }
    // Sends the literal JSON body "null" with the revision in the query; a body that does not
    // parse ("nul") or a missing or non-numeric revision is answered 400.
    Reply sign(const std::string& licence, int revision, const std::string& token) {
        return send("POST", "/api/v1/veks/o-1.v1/licenses/" + licence + "/sign?revision=" + std::to_string(revision),
                    "null", token);
    }
    Reply key(const std::string& object, const std::string& token) {
        return get("/api/v1/veks/o-1.v1/objects/" + object + "/key", token);
    }
    std::string ana, ben, cara;
};

// "l-terms" is at revision 1 and "l-nda" at revision 3, the revisions these tests sign.
TEST_F(VekLicenseKeyTest, AttachedLicencesAreListedWithTheCallersSigningState) {
    EXPECT_EQ(get("/api/v1/veks/o-1.v1", ana).json["required_licenses"], Json({"l-terms", "l-nda"}));
    ASSERT_EQ(sign("l-nda", 3, ben).status, 200);

    const Reply licences = get("/api/v1/veks/o-1.v1/licenses", ben);
    ASSERT_EQ(licences.status, 200);
    ASSERT_EQ(licences.json.size(), 2u);
    EXPECT_EQ(licences.json[0]["license"]["license_id"], "l-terms");
    EXPECT_FALSE(licences.json[0]["is_signed"].get<bool>());
    // An unsigned licence reports an empty signature_date rather than leaving the field out.
    EXPECT_EQ(licences.json[0]["signature_date"], "");
    EXPECT_EQ(licences.json[1]["license"]["revision"], 3);
    EXPECT_TRUE(licences.json[1]["is_signed"].get<bool>());
    // Once signed, the date must parse as ISO 8601.
    EXPECT_TRUE(parseIso8601(licences.json[1]["signature_date"].get<std::string>()).has_value());
    // Signing state is per person.
    EXPECT_FALSE(get("/api/v1/veks/o-1.v1/licenses", cara).json[1]["is_signed"].get<bool>());
}

// A repeat signature of the same revision is accepted but answered 202 instead of 200, so clients
// can tell it apart from a first signature.
TEST_F(VekLicenseKeyTest, SigningTwiceAnswers202) {
    EXPECT_EQ(sign("l-terms", 1, ben).status, 200);
    EXPECT_EQ(sign("l-terms", 1, ben).status, 202);
}

TEST_F(VekLicenseKeyTest, SigningRefusals) {
    // Each line checks one cause: a stale revision (2 instead of 3) is 409, and an unknown licence
    // is 404.
    expectJsonError(sign("l-nda", 2, ben), 409);      // not the current revision
    expectJsonError(sign("l-other", 1, ben), 404);    // not attached
    expectJsonError(send("POST", "/api/v1/veks/o-1.v1/licenses/l-nda/sign", "null", ben), 400);
    expectJsonError(send("POST", "/api/v1/veks/o-1.v1/licenses/l-nda/sign?revision=x", "null", ben), 400);
    expectJsonError(send("POST", "/api/v1/veks/o-1.v1/licenses/l-nda/sign?revision=3", "nul", ben), 400);
    // With an empty token the call is 401, which comes before any licence check.
    expectJsonError(sign("l-nda", 3, ""), 401);
    // An unknown VEK id gives 404 even with a valid licence and revision.
    expectJsonError(send("POST", "/api/v1/veks/o-1.none/licenses/l-nda/sign?revision=3", "null", ben), 404);
}

TEST_F(VekLicenseKeyTest, AttachingRefusals) {
    // Ben is a sharee but not an owner, so he may not attach licences.
    expectJsonError(post("/api/v1/veks/o-1.v1/licenses", Json{{"license_ids", {"l-terms"}}}, ben), 403);
    expectJsonError(post("/api/v1/veks/o-1.v1/licenses", Json{{"license_ids", {"l-other"}}}, ana), 404);
    // license_ids must be an array; a single string is a malformed body.
    expectJsonError(post("/api/v1/veks/o-1.v1/licenses", Json{{"license_ids", "l-terms"}}, ana), 400);
    expectJsonError(send("POST", "/api/v1/veks/o-1.v1/licenses", "{", ana), 400);
    expectJsonError(post("/api/v1/veks/o-1.v1/licenses", Json{{"license_ids", {"l-terms"}}}), 401);
    // Attaching again keeps one entry.
    ASSERT_EQ(post("/api/v1/veks/o-1.v1/licenses", Json{{"license_ids", {"l-terms"}}}, ana).status, 200);
    EXPECT_EQ(get("/api/v1/veks/o-1.v1/licenses", ana).json.size(), 2u);
}

// Ana owns the VEK, so she gets keys even though neither licence is signed; the key and iv strings
// come from the fixture's registration.
TEST_F(VekLicenseKeyTest, OwnersGetKeysWithoutSigning) {
    const Reply reply = key("o-priv", ana);
    ASSERT_EQ(reply.status, 200) << reply.body;
    EXPECT_EQ(reply.json, (Json{{"encryption_type", "AES256"},
                                {"encryption_parameters", Json{{"key", "key-of-o-priv"}, {"iv", "iv-of-o-priv"}}}}));
}

TEST_F(VekLicenseKeyTest, ShareesGetKeysOnlyAfterSigningEveryLicence) {
    // Before any signature, Ben is refused 403 despite being a sharee.
    expectJsonError(key("o-priv", ben), 403);
    ASSERT_EQ(sign("l-terms", 1, ben).status, 200);
    // One of the two licences is not enough; the refusal holds until the last one is signed.
    expectJsonError(key("o-priv", ben), 403);
    ASSERT_EQ(sign("l-nda", 3, ben).status, 200);
    EXPECT_EQ(key("o-priv", ben).status, 200);
}

// Signing both licences gives Cara keys for public objects only.
TEST_F(VekLicenseKeyTest, OthersGetOnlyPublicObjectKeysAfterSigning) {
    ASSERT_EQ(sign("l-terms", 1, cara).status, 200);
    ASSERT_EQ(sign("l-nda", 3, cara).status, 200);
    expectJsonError(key("o-priv", cara), 403);
    EXPECT_EQ(key("o-pub", cara).status, 200);
    // An unknown object is 404 even for the owner.
    expectJsonError(key("o-nothing", ana), 404);
    // Without a token the call is 401 before the object's visibility is checked.
    expectJsonError(key("o-pub", ""), 401);
}

// Both a granted and a refused request must be logged, so the owner's success and Ben's unsigned
// 403 each add one KeyAccess event.
TEST_F(VekLicenseKeyTest, KeyRequestsAreRecordedWithTheMimeTypeAfterDoubleSlash) {
    ASSERT_EQ(key("o-pub", ana).status, 200);
    ASSERT_EQ(key("o-priv", ben).status, 403);
    // Registration and attaching also write events, so a limit of 50 fetches the whole log and the
    // loop below keeps only the KeyAccess entries.
    const Json events = get("/api/v1/veks/o-1.v1/events?skip=0&limit=50", ana).json["data"];
    std::vector<Json> keyEvents;
    for (const Json& event : events) {
        if (event["event_type"] == "KeyAccess") {
            keyEvents.push_back(event);
        }
    }
    ASSERT_EQ(keyEvents.size(), 2u);
    // Entries keep log order: Ana's granted request first, logged as Information.
    EXPECT_EQ(keyEvents[0]["severity"], "Information");
    EXPECT_EQ(keyEvents[0]["object_id"], "o-pub");
    EXPECT_EQ(keyEvents[0]["user_id"], "ana@acme.test");
    EXPECT_TRUE(keyEvents[0]["message"].get<std::string>().ends_with("//application/pdf"));
    EXPECT_EQ(keyEvents[0]["file_type"], "application/pdf");
    // The refused request is logged as Warning, and its message still ends with the object's MIME
    // type.
    EXPECT_EQ(keyEvents[1]["severity"], "Warning");
    EXPECT_TRUE(keyEvents[1]["message"].get<std::string>().ends_with("//image/png"));
}

} // namespace
} // namespace vouchly::service::testing
