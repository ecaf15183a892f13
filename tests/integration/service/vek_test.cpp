/*
 * Integration tests for the VEK lifecycle: registration and its refusals, what owners, sharees and
 * strangers see, owner-only update and delete, object lists, replacing the share list, and paged
 * owned and shared lists. SetUp only signs in Ana, Ben and Cara, and each test registers its own
 * VEK through registerVek, so no state carries over between tests. Ana may create VEKs; the inline
 * comments mark Ben as lacking create_vek and Cara as not a member. Expected values such as "Name
 * of o-1.v1", the 64-character hash and the two objects come from the fixture's registration
 * template.
 */
#include "service_fixture.h"

#include <set>

namespace vouchly::service::testing {
namespace {

class VekTest : public ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        ana = signInAna();
        ben = signInBen();
        cara = signInCara();
    }
    std::string ana, ben, cara;
};

// The owner and a sharee must get the identical full record; the loop checks both with the same
// expectation.
TEST_F(VekTest, RegisteredVekIsDescribedInFullToOwnersAndSharees) {
    registerVek(ana, "o-1.v1", {"ben@acme.test"});
    for (const std::string& token : {ana, ben}) {
        const Reply reply = get("/api/v1/veks/o-1.v1", token);
        ASSERT_EQ(reply.status, 200) << reply.body;
        EXPECT_EQ(reply.json, (Json{{"vek_id", "o-1.v1"},
                                    {"name", "Name of o-1.v1"},
                                    {"created_by", "ana@acme.test"},
                                    {"description", "Description of o-1.v1"},
                                    {"hash", std::string(64, 'c')},
                                    {"is_hosted", false},
                                    {"hashsha1", std::string(40, 'd')},
                                    {"creation_timestamp", "2025-05-01T10:00:00.000Z"},
                                    {"name_is_public", false},
                                    {"description_is_public", true},
                                    {"required_licenses", Json::array()},
                                    {"downloads", 0},
                                    {"header_downloads", 0},
                                    {"object_count", 2},
                                    {"object_size", 8192}}));
    }
}

// A caller with no share gets a record where each field marked non-public is blanked to an empty
// string rather than left out.
TEST_F(VekTest, OthersSeeOnlyPublicNameAndDescription) {
    registerVek(ana, "o-1.v1");
    const Reply reply = get("/api/v1/veks/o-1.v1", cara);
    ASSERT_EQ(reply.status, 200);
    EXPECT_EQ(reply.json["name"], "");
    EXPECT_EQ(reply.json["description"], "Description of o-1.v1");
    // The hash stays visible to strangers no matter what the public flags say.
    EXPECT_EQ(reply.json["hash"], std::string(64, 'c'));

    // Flipping both flags reverses what Cara sees, while the owner still reads the hidden
    // description.
    ASSERT_EQ(put("/api/v1/veks/o-1.v1", Json{{"name", "Open"}, {"description", "Closed"}, {"name_is_public", true},
                                               {"description_is_public", false}}, ana)
                  .status,
              200);
    const Reply changed = get("/api/v1/veks/o-1.v1", cara);
    EXPECT_EQ(changed.json["name"], "Open");
    EXPECT_EQ(changed.json["description"], "");
    EXPECT_EQ(get("/api/v1/veks/o-1.v1", ana).json["description"], "Closed");
}

TEST_F(VekTest, RegistrationRefusals) {
    expectJsonError(post("/api/v1/veks/register", registration("o-1.v1"), ben), 403);  // no create_vek
    expectJsonError(post("/api/v1/veks/register", registration("o-1.v1"), cara), 403); // not a member
    // Ana is refused 403 when the registration's third argument names Ben.
    expectJsonError(post("/api/v1/veks/register", registration("o-1.v1", {}, "ben@acme.test"), ana), 403);
    expectJsonError(post("/api/v1/veks/register", registration("o-1.v1")), 401);
    registerVek(ana, "o-1.v1");
    // Registering an id that already exists is 409, checked after the first registration succeeds.
    expectJsonError(post("/api/v1/veks/register", registration("o-1.v1"), ana), 409);
}

TEST_F(VekTest, MalformedRegistrationsAre400) {
    std::vector<Json> bodies;
    // Each required field set to JSON null makes its own body, one body per field.
    for (const char* key : {"hash", "name", "objects", "is_name_public", "creation_timestamp", "hashsha1"}) {
        Json body = registration("o-1.v2");
        body[key] = nullptr;
        bodies.push_back(body);
    }
    Json badTime = registration("o-1.v2");
    badTime["creation_timestamp"] = "yesterday";
    bodies.push_back(badTime);
    Json noKey = registration("o-1.v2");
    // Removing only the key from the first object's encryption parameters is enough to reject the
    // whole body.
    noKey["objects"][0]["encryption_parameters"].erase("key");
    bodies.push_back(noKey);
    Json twice = registration("o-1.v2");
    // The second object takes the id "o-pub", the first object's id, which tests that duplicate
    // object ids are rejected.
    twice["objects"][1]["object_id"] = "o-pub";
    bodies.push_back(twice);
    for (const Json& body : bodies) {
        expectJsonError(post("/api/v1/veks/register", body, ana), 400);
    }
    // A truncated JSON text is 400 as well, before any field is checked.
    expectJsonError(send("POST", "/api/v1/veks/register", "{\"org_id\": ", ana), 400);
    // None of the rejected bodies may have left a VEK behind.
    expectJsonError(get("/api/v1/veks/o-1.v2", ana), 404);
}

// Ben (sharee) and Cara (stranger) must both be refused every owner-only action, so sharing gives
// read access but no rights to manage the VEK.
TEST_F(VekTest, OnlyOwnersUpdateDeleteAndSeeOwners) {
    registerVek(ana, "o-1.v1", {"ben@acme.test"});
    const Json update{{"name", "N"}, {"description", "D"}, {"name_is_public", true}, {"description_is_public", true}};
    const Json objectUpdate{{"name", "n.pdf"}, {"description", "d"}, {"path", "p"}, {"mime_type", "application/pdf"},
                            {"is_public", false}, {"allow_extraction", false}};
    for (const std::string& token : {ben, cara}) {
        expectJsonError(put("/api/v1/veks/o-1.v1", update, token), 403);
        expectJsonError(put("/api/v1/veks/o-1.v1/objects/o-pub", objectUpdate, token), 403);
        expectJsonError(get("/api/v1/veks/o-1.v1/owners", token), 403);
        expectJsonError(del("/api/v1/veks/o-1.v1", token), 403);
    }
    expectJsonError(put("/api/v1/veks/o-1.missing", update, ana), 404);
    expectJsonError(put("/api/v1/veks/o-1.v1/objects/nope", objectUpdate, ana), 404);
    // A body that does not parse is 400 even for the owner.
    expectJsonError(send("PUT", "/api/v1/veks/o-1.v1", "{{", ana), 400);
    // An object update must carry every editable field; a body with only a name is 400.
    expectJsonError(put("/api/v1/veks/o-1.v1/objects/o-pub", Json{{"name", "only"}}, ana), 400);
    expectJsonError(del("/api/v1/veks/o-1.v1"), 401);

    EXPECT_EQ(get("/api/v1/veks/o-1.v1/owners", ana).json, (Json{{"users", {"ana@acme.test"}}}));
    ASSERT_EQ(put("/api/v1/veks/o-1.v1/objects/o-pub", objectUpdate, ana).status, 200);
    const Reply objects = get("/api/v1/veks/o-1.v1/objects", ana);
    // The update replaces the six editable fields, while length, compressed, offset and hash keep
    // their registered values.
    EXPECT_EQ(objects.json[0], (Json{{"object_id", "o-pub"}, {"name", "n.pdf"}, {"description", "d"}, {"path", "p"},
                                     {"mime_type", "application/pdf"}, {"length", 4096}, {"compressed", false},
                                     {"offset", 0}, {"hash", std::string(64, 'a')}, {"is_public", false},
                                     {"allow_extraction", false}}));

    ASSERT_EQ(del("/api/v1/veks/o-1.v1", ana).status, 200);
    expectJsonError(get("/api/v1/veks/o-1.v1", ana), 404);
    // Deleting also drops the share, so Ben's shared list is empty afterwards.
    EXPECT_EQ(get("/api/v1/veks/shared?skip=0&limit=10", ben).json["total_count"], 0);
}

TEST_F(VekTest, ObjectsOfOthersAreOnlyThePublicOnes) {
    registerVek(ana, "o-1.v1", {"ben@acme.test"});
    // Ben as sharee sees both objects; Cara sees only the public one.
    EXPECT_EQ(get("/api/v1/veks/o-1.v1/objects", ben).json.size(), 2u);
    const Reply stranger = get("/api/v1/veks/o-1.v1/objects", cara);
    ASSERT_EQ(stranger.json.size(), 1u);
    EXPECT_EQ(stranger.json[0]["object_id"], "o-pub");
    expectJsonError(get("/api/v1/veks/o-1.v1/objects"), 401);
    expectJsonError(get("/api/v1/veks/o-1.none/objects", ana), 404);
}

TEST_F(VekTest, SharingIsReplacedByOwnersAndInvitesOnRequest) {
    registerVek(ana, "o-1.v1", {"ben@acme.test"});
    // The share list can be read by the owner and by sharees, but not by strangers.
    EXPECT_EQ(get("/api/v1/veks/o-1.v1/shared_with", ana).json, (Json{{"users", {"ben@acme.test"}}}));
    EXPECT_EQ(get("/api/v1/veks/o-1.v1/shared_with", ben).status, 200);
    expectJsonError(get("/api/v1/veks/o-1.v1/shared_with", cara), 403);

    // The two last addresses differ only in letter case; the list that follows shows a single
    // lowercase entry, so the addresses are treated as one.
    const Json sharing{{"users", {"cara@example.test", "new@else.test", "NEW@else.test"}}, {"send_invite", true}};
    expectJsonError(post("/api/v1/veks/o-1.v1/shared_with", sharing, ben), 403);
    // The caller is the owner, so this 400 comes from the body, not from missing rights.
    expectJsonError(post("/api/v1/veks/o-1.v1/shared_with", Json{{"users", {"x@y.z"}}}, ana), 400);
    // Posting replaces the whole share list rather than adding to it, which is why Ben drops out.
    ASSERT_EQ(post("/api/v1/veks/o-1.v1/shared_with", sharing, ana).status, 200);

    EXPECT_EQ(get("/api/v1/veks/o-1.v1/shared_with", ana).json,
              (Json{{"users", {"cara@example.test", "new@else.test"}}}));
    // With send_invite set, an address with no account becomes an invited user.
    const Reply invited = get("/api/v1/auth/users/new@else.test", ana);
    ASSERT_EQ(invited.status, 200);
    EXPECT_TRUE(invited.json["is_invited"].get<bool>());
    // Ben lost access, Cara gained it.
    EXPECT_EQ(get("/api/v1/veks/o-1.v1/objects", ben).json.size(), 1u);
    EXPECT_EQ(get("/api/v1/veks/o-1.v1/objects", cara).json.size(), 2u);
}

// Seven VEKs, with only the first three (v0 to v2) shared with Ben.
TEST_F(VekTest, OwnedAndSharedListsArePaged) {
    for (int i = 0; i < 7; ++i) {
        registerVek(ana, "o-1.v" + std::to_string(i), i < 3 ? std::vector<std::string>{"ben@acme.test"}
                                                            : std::vector<std::string>{});
    }
    const Reply first = get("/api/v1/veks/owned?skip=0&limit=5", ana);
    ASSERT_EQ(first.status, 200);
    EXPECT_EQ(first.json["skip"], 0);
    EXPECT_EQ(first.json["limit"], 5);
    // count is the size of this page and total_count the size of the whole list: 5 of 7 here, and
    // 2 on the page at skip 5.
    EXPECT_EQ(first.json["count"], 5);
    EXPECT_EQ(first.json["total_count"], 7);
    const Reply second = get("/api/v1/veks/owned?skip=5&limit=5", ana);
    EXPECT_EQ(second.json["count"], 2);
    std::set<std::string> seen;
    for (const Reply* page : {&first, &second}) {
        for (const Json& vek : page->json["data"]) {
            seen.insert(vek["vek_id"].get<std::string>());
        }
    }
    // The two pages together hold seven distinct ids, so pages neither overlap nor skip entries.
    EXPECT_EQ(seen.size(), 7u);
    // A skip past the end gives an empty data array, not an error.
    EXPECT_EQ(get("/api/v1/veks/owned?skip=10&limit=5", ana).json["data"], Json::array());

    const Reply shared = get("/api/v1/veks/shared?skip=0&limit=10", ben);
    EXPECT_EQ(shared.json["count"], 3);
    // The shared list starts with o-1.v0, the first one registered.
    EXPECT_EQ(shared.json["data"][0]["name"], "Name of o-1.v0");
    // Skipping 2 of Ben's 3 shared VEKs leaves 1.
    EXPECT_EQ(get("/api/v1/veks/shared?skip=2&limit=10", ben).json["count"], 1);
    EXPECT_EQ(get("/api/v1/veks/owned?skip=0&limit=5", ben).json["total_count"], 0);
    // An owner's own VEKs do not appear in her shared list.
    EXPECT_EQ(get("/api/v1/veks/shared?skip=0&limit=10", ana).json["total_count"], 0);
    expectJsonError(get("/api/v1/veks/owned?skip=0&limit=5"), 401);
}

} // namespace
} // namespace vouchly::service::testing
