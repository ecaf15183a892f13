/*
 * Checks the demo data end to end. SetUp loads demoSeed into a fresh service, starts it, and has
 * DemoContainers write sealed container files into a temporary folder registered with that server.
 * The tests sign in over HTTP the way a client does, solving the work challenge by repeated
 * SHA-256. They then compare what the API reports with the files on disk and with the seeded
 * users, licences and events.
 */
#include "demo/demo_containers.h"
#include "server/crypto.h"
#include "server/demo_data.h"
#include "server/seed_loader.h"
#include "server/service_server.h"

#include "services/crypto_service.h"
#include "services/vek_inspector.h"
#include "services/vek_object_reader.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <httplib.h>

#include <set>

namespace vouchly::service::testing {
namespace {

// The demo data as --demo loads it, with its containers sealed by the engine.
class DemoTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(_directory.isValid());
        ServiceOptions options;
        options.databasePath = _directory.filePath(QStringLiteral("demo.sqlite")).toStdString();
        options.port = 0;
        options.passwordIterations = 1000;
        // One challenge iteration keeps signIn's hashing loop to a single step.
        options.challengeIterations = 1;
        server = std::make_unique<ServiceServer>(options);
        SeedLoader(server->context()).load(demoSeed());
        server->start();
        folder = _directory.filePath(QStringLiteral("containers")).toStdString();
        // Containers are created after start, because they record the server's base URL, with its
        // chosen port, as their server.
        demo::DemoContainers::create(server->context(), server->baseUrl(), folder);
    }
    void TearDown() override { server->stop(); }

    // Any status other than 200 is recorded as a test failure, but the body is still parsed. No
    // reply at all yields an empty Json.
    Json get(const std::string& path, const std::string& token) {
        httplib::Client http("127.0.0.1", server->port());
        auto result = http.Get(path, {{"Authorization", "Bearer " + token}});
        EXPECT_TRUE(result && result->status == 200) << path;
        return result ? Json::parse(result->body, nullptr, false) : Json();
    }

    // Solves the challenge by hashing the challenge string as many times as iterations says with
    // sha256Hex. It then posts the solution with the credentials and returns the jwt field, or an
    // empty string when there is none.
    std::string signIn(const std::string& user, const std::string& password) {
        httplib::Client http("127.0.0.1", server->port());
        const Json challenge = Json::parse(http.Get("/api/v1/auth/work-challenge")->body);
        std::string solution = challenge["challenge"].get<std::string>();
        for (int i = 0; i < challenge["iterations"].get<int>(); ++i) {
            solution = sha256Hex(solution);
        }
        auto reply = http.Post("/api/v1/auth/login",
                               Json{{"user_id", user}, {"password", password}, {"challenge", solution}}.dump(),
                               "application/json");
        EXPECT_TRUE(reply && reply->status == 200);
        return reply ? Json::parse(reply->body).value("jwt", "") : std::string();
    }

    QTemporaryDir _directory;
    std::unique_ptr<ServiceServer> server;
    std::string folder;
};

TEST_F(DemoTest, ContainersAreRegisteredHostedAndOpenWithTheirKeys) {
    const std::string ana = signIn("ana@demo.test", "demo-ana");
    const Json owned = get("/api/v1/veks/owned?skip=0&limit=5", ana);
    ASSERT_EQ(owned["total_count"], 3);
    const services::CryptoService crypto;
    for (const Json& vek : owned["data"]) {
        EXPECT_TRUE(vek["is_hosted"].get<bool>());
        const std::string name = vek["name"].get<std::string>();
        const QString path = QString::fromStdString(folder + "/" + name + ".vek");
        // The file on disk is the registered one, and its header names this server.
        EXPECT_EQ(crypto.hashFileSha256(path).toStdString(), vek["hash"].get<std::string>());
        const auto header = services::VekInspector().fromFile(path);
        EXPECT_EQ(header.vekId.toStdString(), vek["vek_id"].get<std::string>());
        EXPECT_EQ(header.serverUrl.toStdString(), server->baseUrl());

        const std::string vekId = vek["vek_id"].get<std::string>();
        const services::VekObjectReader reader(crypto, path);
        // For each object, the listing's offset, length, compression flag and hash are combined
        // with the base64-decoded key and IV from the object's key route. verify must accept them,
        // which ties every registered key to the bytes in the file.
        for (const Json& object : get("/api/v1/veks/" + vekId + "/objects", ana)) {
            const Json key = get("/api/v1/veks/" + vekId + "/objects/" + object["object_id"].get<std::string>() + "/key", ana);
            services::StoredObject stored;
            stored.offset = object["offset"].get<qint64>();
            stored.length = object["length"].get<qint64>();
            stored.compressed = object["compressed"].get<bool>();
            stored.key = QByteArray::fromBase64(QByteArray::fromStdString(key["encryption_parameters"]["key"]));
            stored.iv = QByteArray::fromBase64(QByteArray::fromStdString(key["encryption_parameters"]["iv"]));
            stored.sha256 = QString::fromStdString(object["hash"].get<std::string>());
            EXPECT_NO_THROW(reader.verify(stored)) << name << " " << object["name"];
        }
    }
}

TEST_F(DemoTest, UsersAndEventsCoverTheDemoCases) {
    const std::string ben = signIn("ben@demo.test", "demo-ben");
    // A user holding only list_org_veks sees two shared containers.
    EXPECT_EQ(get("/api/v1/veks/shared?skip=0&limit=10", ben)["count"], 2);
    EXPECT_EQ(get("/api/v1/orgs/kelvarion-demo/users/ben@demo.test/permissions", ben)["permissions"],
              Json({"list_org_veks"}));
    const std::string cara = signIn("cara@example.test", "demo-cara");
    // A user in no organisation gets an empty organisation list.
    EXPECT_EQ(get("/api/v1/orgs?skip=0&limit=50", cara)["count"], 0);
    const Json licences = get("/api/v1/orgs/kelvarion-demo/licenses?skip=0&limit=5000", ben)["data"];
    ASSERT_EQ(licences.size(), 2u);
    // Two licences with different is_required values mean one is required and one is optional.
    EXPECT_NE(licences[0]["is_required"], licences[1]["is_required"]);

    const std::string ana = signIn("ana@demo.test", "demo-ana");
    std::set<std::string> countries;
    const Json owned = get("/api/v1/veks/owned?skip=0&limit=5", ana);
    for (const Json& vek : owned["data"]) {
        const Json events = get("/api/v1/veks/" + vek["vek_id"].get<std::string>() + "/events?skip=0&limit=50", ana);
        // Each owned container has more than ten events, starting with its registration. Countries
        // come only from events whose location has a country code, and at least four distinct ones
        // are expected overall.
        EXPECT_GT(events["count"].get<int>(), 10);
        EXPECT_EQ(events["data"][0]["event_type"], "VekRegistered");
        for (const Json& event : events["data"]) {
            if (event["location"]["country_code"].is_string()) {
                countries.insert(event["location"]["country_code"].get<std::string>());
            }
        }
    }
    EXPECT_GE(countries.size(), 4u);
}

} // namespace
} // namespace vouchly::service::testing
