#include "service_fixture.h"

#include "server/crypto.h"

#include <openssl/sha.h>

#include <algorithm>
#include <filesystem>

namespace vouchly::service::testing {
namespace {

// Hex SHA-1 of data, computed with OpenSSL and encoded with the server's hexEncode. It is used for
// the upload header, the register_upload body and the vek's hashsha1.
std::string sha1Hex(const std::string& data) {
    unsigned char digest[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char*>(data.data()), data.size(), digest);
    return hexEncode(std::string(reinterpret_cast<const char*>(digest), sizeof digest));
}

class StorageTest : public ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        ana = signInAna();
        ben = signInBen();
        // A large content with a distinct ending, so a download cut short would not compare equal.
        content = std::string(300000, 'x') + "end of container";
        Json body = registration("o-1.v1", {"ben@acme.test"});
        // Replaces the fixed hashsha1 from registration so that it matches content, which
        // register_upload later checks against.
        body["hashsha1"] = sha1Hex(content);
        ASSERT_EQ(post("/api/v1/veks/register", body, ana).status, 200);
    }

    // Sends the file to an upload slot the way the client does.
    Reply upload(const Json& slot, const std::string& data, const std::string& sha1) {
        const std::string url = slot["uploadUrl"].get<std::string>();
        const std::string base = server().baseUrl();
        // The slot URL must point at this server, and only its path is sent through client().
        EXPECT_EQ(url.rfind(base, 0), 0u) << url;
        // The slot's authorizationToken is sent as given, with no Bearer prefix added.
        httplib::Headers headers{{"Authorization", slot["authorizationToken"].get<std::string>()},
                                 {"X-Bz-File-Name", "/incoming/report.vek"},
                                 {"X-Bz-Content-Sha1", sha1}};
        auto result = client().Post(url.substr(base.size()), headers, data, "application/octet-stream");
        Reply reply;
        if (result) {
            reply.status = result->status;
            reply.body = result->body;
            reply.contentType = result->get_header_value("Content-Type");
            // The body is parsed whatever its Content-Type, with exceptions off. A failed request
            // leaves status 0.
            reply.json = Json::parse(reply.body, nullptr, false);
        }
        return reply;
    }

    Json uploadSlot() {
        const Reply slot = get("/api/v1/veks/upload_link", ana);
        EXPECT_EQ(slot.status, 200);
        return slot.json;
    }

    std::string uploadAndRegister() {
        const Reply stored = upload(uploadSlot(), content, sha1Hex(content));
        EXPECT_EQ(stored.status, 200) << stored.body;
        const std::string fileId = stored.json.value("fileId", "");
        EXPECT_EQ(post("/api/v1/veks/o-1.v1/register_upload", Json{{"file_id", fileId}, {"sha1", sha1Hex(content)}}, ana)
                      .status,
                  200);
        return fileId;
    }

    std::string ana, ben, content;
};

TEST_F(StorageTest, UploadAnswersLikeB2AndRegisteringMakesTheVekHosted) {
    const Json slot = uploadSlot();
    EXPECT_TRUE(slot["bucketId"].is_string());
    const Reply stored = upload(slot, content, sha1Hex(content));
    ASSERT_EQ(stored.status, 200) << stored.body;
    // A successful upload answers with a JSON record in which each listed field is a string.
    for (const char* key : {"accountId", "action", "bucketId", "contentMd5", "contentSha1", "contentType", "fileId",
                            "fileName"}) {
        EXPECT_TRUE(stored.json[key].is_string()) << key;
    }
    EXPECT_EQ(stored.json["contentLength"], content.size());
    EXPECT_EQ(stored.json["contentSha1"], sha1Hex(content));
    EXPECT_EQ(stored.json["fileName"], "/incoming/report.vek");
    // Uploading alone does not host the vek. Only register_upload does.
    EXPECT_FALSE(get("/api/v1/veks/o-1.v1", ana).json["is_hosted"].get<bool>());

    ASSERT_EQ(post("/api/v1/veks/o-1.v1/register_upload",
                   Json{{"file_id", stored.json["fileId"]}, {"sha1", sha1Hex(content)}}, ana)
                  .status,
              200);
    EXPECT_TRUE(get("/api/v1/veks/o-1.v1", ana).json["is_hosted"].get<bool>());
    EXPECT_TRUE(get("/api/v1/veks/shared?skip=0&limit=10", ben).json["data"][0]["is_hosted"].get<bool>());
}

TEST_F(StorageTest, WrongSha1IsRejectedAndNothingIsKept) {
    // The SHA-1 header does not match the data, so the upload is refused.
    const Reply reply = upload(uploadSlot(), content, sha1Hex("something else"));
    expectJsonError(reply, 400);
    std::size_t files = 0;
    // Counting the entries in the storage directory shows that no partial file was left behind.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(server().context().storageDirectory())) {
        ++files;
    }
    EXPECT_EQ(files, 0u);
}

TEST_F(StorageTest, UploadSlotsNeedTheirOwnUnexpiredToken) {
    Json slot = uploadSlot();
    const std::string token = slot["authorizationToken"].get<std::string>();
    // An ordinary sign-in token is not accepted in place of the slot's own token.
    slot["authorizationToken"] = "Bearer " + signInAna();
    expectJsonError(upload(slot, content, sha1Hex(content)), 401);
    slot["authorizationToken"] = token;
    // After two hours the slot's original token is refused, so slot tokens expire within that
    // time.
    advanceClock(std::chrono::hours(2));
    expectJsonError(upload(slot, content, sha1Hex(content)), 401);
    // Asking for a slot needs a signed-in user.
    expectJsonError(get("/api/v1/veks/upload_link"), 401);
}

TEST_F(StorageTest, UploadSlotIsSpentBySuccess) {
    const Json slot = uploadSlot();
    ASSERT_EQ(upload(slot, content, sha1Hex(content)).status, 200);
    // A slot that already took one successful upload gives 401 when used again.
    expectJsonError(upload(slot, content, sha1Hex(content)), 401);
}

TEST_F(StorageTest, RegisteringAnUploadNeedsTheOwnerTheirFileAndTheVeksSha1) {
    const std::string other = "another file";
    // The stranger file is stored successfully, but its SHA-1 differs from the vek's hashsha1.
    const Reply stranger = upload(uploadSlot(), other, sha1Hex(other));
    const Reply right = upload(uploadSlot(), content, sha1Hex(content));
    ASSERT_EQ(right.status, 200);
    const std::string fileId = right.json["fileId"].get<std::string>();

    // A caller who is not an owner gets 403, and an unknown file id gets 404.
    expectJsonError(post("/api/v1/veks/o-1.v1/register_upload", Json{{"file_id", fileId}, {"sha1", sha1Hex(content)}}, ben), 403);
    expectJsonError(post("/api/v1/veks/o-1.v1/register_upload", Json{{"file_id", "0123"}, {"sha1", sha1Hex(content)}}, ana), 404);
    // The given sha1 matches neither this file nor the vek, which gives 400.
    expectJsonError(post("/api/v1/veks/o-1.v1/register_upload", Json{{"file_id", fileId}, {"sha1", sha1Hex(other)}}, ana), 400);
    // The stranger file is given with its own correct SHA-1, which differs from the vek's, and
    // this gives 409.
    expectJsonError(post("/api/v1/veks/o-1.v1/register_upload",
                         Json{{"file_id", stranger.json["fileId"]}, {"sha1", sha1Hex(other)}}, ana),
                    409);
    // A missing sha1 gives 400, and no token gives 401.
    expectJsonError(post("/api/v1/veks/o-1.v1/register_upload", Json{{"file_id", fileId}}, ana), 400);
    expectJsonError(post("/api/v1/veks/o-1.v1/register_upload", Json{{"file_id", fileId}, {"sha1", sha1Hex(content)}}), 401);
}

TEST_F(StorageTest, DownloadLinkStreamsTheFileWithItsLengthAndCounts) {
    uploadAndRegister();
    const Reply link = get("/api/v1/veks/o-1.v1/downloads/download_link", ben);
    ASSERT_EQ(link.status, 200) << link.body;
    // The link is an absolute URL on this server. The download below sends no Authorization
    // header, so the link carries its own credential.
    const std::string url = link.json["download_url"].get<std::string>();
    ASSERT_EQ(url.rfind(server().baseUrl(), 0), 0u);

    auto download = client().Get(url.substr(server().baseUrl().size()));
    ASSERT_TRUE(download);
    EXPECT_EQ(download->status, 200);
    EXPECT_EQ(download->get_header_value("Content-Length"), std::to_string(content.size()));
    EXPECT_EQ(download->body, content);

    EXPECT_EQ(get("/api/v1/veks/o-1.v1", ana).json["downloads"], 1);
    const Json events = get("/api/v1/veks/o-1.v1/events?skip=0&limit=50", ana).json["data"];
    EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const Json& event) {
        return event["event_type"] == "VekDownload" && event["user_id"] == "ben@acme.test";
    }));
}

TEST_F(StorageTest, DownloadRefusals) {
    expectJsonError(get("/api/v1/veks/o-1.v1/downloads/download_link", ana), 404); // not hosted yet
    const std::string fileId = uploadAndRegister();
    expectJsonError(get("/api/v1/veks/o-1.v1/downloads/download_link", signInCara()), 403);
    expectJsonError(get("/api/v1/veks/o-1.v1/downloads/download_link"), 401);
    // Fetching the storage path directly with a guessed Authorization value, or with none, gives
    // 401.
    expectJsonError(get("/storage/files/" + fileId + "?Authorization=guess"), 401);
    expectJsonError(get("/storage/files/" + fileId), 401);

    const std::string url = get("/api/v1/veks/o-1.v1/downloads/download_link", ana).json["download_url"];
    // One hour later the link is refused, so download links expire within an hour.
    advanceClock(std::chrono::hours(1));
    expectJsonError(get(url.substr(server().baseUrl().size())), 401);
}

TEST_F(StorageTest, DeletingTheVekRemovesItsStoredFile) {
    const std::string fileId = uploadAndRegister();
    // Stored files are named by their file id inside the storage directory.
    ASSERT_TRUE(std::filesystem::exists(server().context().storageDirectory() / fileId));
    ASSERT_EQ(del("/api/v1/veks/o-1.v1", ana).status, 200);
    EXPECT_FALSE(std::filesystem::exists(server().context().storageDirectory() / fileId));
}

TEST_F(StorageTest, AccessLogNeverShowsPasswordsTokensOrKeys) {
    const std::string fileId = uploadAndRegister();
    const Json slot = uploadSlot();
    const std::string url = get("/api/v1/veks/o-1.v1/downloads/download_link", ana).json["download_url"];
    ASSERT_EQ(get(url.substr(server().baseUrl().size())).status, 200);
    ASSERT_EQ(get("/api/v1/veks/o-1.v1/objects/o-priv/key", ana).status, 200);

    // 14 is the length of "Authorization=", so this takes the token from just after that text to
    // the end of the URL.
    const std::string downloadToken = url.substr(url.find("Authorization=") + 14);
    const auto lines = accessLog();
    ASSERT_FALSE(lines.empty());
    for (const std::string& line : lines) {
        // No logged line may contain the password, the sign-in token, the slot token, the download
        // token or the private object's key built by registration.
        for (const std::string& secret : {std::string("ana-secret"), ana, slot["authorizationToken"].get<std::string>(),
                                          downloadToken, std::string("key-of-o-priv")}) {
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
    }
    // The successful download is logged as the bare path and status, without the query that holds
    // the token.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find("GET /storage/files/" + fileId + " 200") != std::string::npos;
    }));
}

} // namespace
} // namespace vouchly::service::testing
