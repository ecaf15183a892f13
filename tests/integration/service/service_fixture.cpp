/*
 * Implements the test fixture. Each test gets an in-process ServiceServer whose database file sits
 * in a temporary directory and is seeded with fixed organisations, users, licences and a loopback
 * place. Helpers send HTTP requests through a new httplib client without keep-alive and decode the
 * reply. The clock and the access log reach the server through ServiceOptions as lambdas: one
 * reads the fixture's atomic offset and the other appends under a mutex. This lets tests move time
 * forward and read logged lines while server threads run. Sign-in first fetches and solves the
 * work challenge that goes with each login.
 */
#include "service_fixture.h"

#include "server/crypto.h"
#include "server/seed_loader.h"

namespace vouchly::service::testing {

void ServiceFixture::SetUp() {
    // QTemporaryDir can fail to create its directory, and without it there is no place for the
    // database file.
    ASSERT_TRUE(_directory.isValid());
    // The server has to be running before seeding, because SeedLoader works on the server's
    // context.
    startServer();
    const Json seed = Json::parse(R"({
      "orgs": [{"org_id": "o-1", "name": "Acme", "description": "Demo org"},
               {"org_id": "o-2", "name": "Other", "description": "Another org"}],
      "users": [
        {"user_id": "ana@acme.test", "password": "ana-secret", "first_name": "Ana", "last_name": "Kovacs",
         "orgs": {"o-1": ["create_vek", "manage_users"]}},
        {"user_id": "ben@acme.test", "password": "ben-secret", "first_name": "Ben", "last_name": "Lopez",
         "orgs": {"o-1": ["list_org_veks"]}},
        {"user_id": "cara@example.test", "password": "cara-secret", "first_name": "Cara", "last_name": "Smith",
         "orgs": {}},
        {"user_id": "olga@other.test", "password": "olga-secret", "first_name": "Olga", "last_name": "Berg",
         "orgs": {"o-2": ["create_vek"]}}],
      "licenses": [
        {"org_id": "o-1", "license_id": "l-terms", "revision": 1, "title": "Terms", "body": "Be nice.",
         "is_required": true, "creator": "ana@acme.test", "timestamp": "2025-01-01T00:00:00Z"},
        {"org_id": "o-1", "license_id": "l-nda", "revision": 3, "title": "NDA", "body": "Keep quiet.",
         "is_required": false, "creator": "ana@acme.test", "timestamp": "2025-01-02T00:00:00Z"},
        {"org_id": "o-2", "license_id": "l-other", "revision": 1, "title": "Other", "body": "Elsewhere.",
         "is_required": true, "creator": "olga@other.test", "timestamp": "2025-01-03T00:00:00Z"}],
      "places": [{"ip": "127.0.0.1", "country_code": "HU", "country_name": "Hungary", "region_name": "Budapest",
                  "city_name": "Budapest", "latitude": 47.4979, "longitude": 19.0402, "zip_code": "1051"}]
    })");
    SeedLoader loader(_server->context());
    // Each test starts from a new file, so this check must pass before the single load below.
    ASSERT_TRUE(loader.databaseIsEmpty());
    loader.load(seed);
}

// Stopping here ends the server before the fixture's members are destroyed, including the
// directory that holds its database.
void ServiceFixture::TearDown() { stopServer(); }

void ServiceFixture::startServer() {
    ServiceOptions options;
    // The same file name is used on every start, which is what lets a restart keep the data.
    options.databasePath = _directory.filePath(QStringLiteral("service.sqlite")).toStdString();
    // Port 0 lets the server pick a free port, and client() asks the server which port it got.
    options.port = 0;
    // Low iteration counts keep password hashing and challenge solving fast in tests.
    options.passwordIterations = 1000;
    options.challengeIterations = 3;
    // The lambda captures this, so the fixture must outlive the server. advanceClock changes only
    // the offset, and the server sees the new time on its next read.
    options.clock = [this] {
        return std::chrono::system_clock::now() + std::chrono::milliseconds(_clockOffsetMs.load());
    };
    // The server calls this from its own threads, which is why it shares _logMutex with
    // accessLog().
    options.accessLog = [this](const std::string& line) {
        std::lock_guard lock(_logMutex);
        _accessLog.push_back(line);
    };
    _server = std::make_unique<ServiceServer>(std::move(options));
    _server->start();
}

void ServiceFixture::stopServer() {
    // The null check lets stopServer run twice, once in a test and again in TearDown, and reset
    // lets startServer create a new instance.
    if (_server) {
        _server->stop();
        _server.reset();
    }
}

httplib::Client ServiceFixture::client() const {
    httplib::Client http("127.0.0.1", _server->port());
    // Each helper call builds a new client that closes its connection after the request, so no
    // connection is carried over between requests or across a restart.
    http.set_keep_alive(false);
    return http;
}

std::vector<std::string> ServiceFixture::accessLog() {
    std::lock_guard lock(_logMutex);
    return _accessLog;
}

namespace {

// When the request fails at the transport level, a non-fatal test failure is recorded and status 0
// with empty fields is returned. Callers' status checks then fail without crashing.
Reply toReply(const httplib::Result& result) {
    Reply reply;
    if (!result) {
        ADD_FAILURE() << "request failed: " << httplib::to_string(result.error());
        return reply;
    }
    reply.status = result->status;
    reply.body = result->body;
    reply.contentType = result->get_header_value("Content-Type");
    // Only bodies whose Content-Type starts with application/json are parsed. Parsing runs with
    // exceptions off, so invalid JSON gives a discarded value instead of throwing.
    if (reply.contentType.rfind("application/json", 0) == 0) {
        reply.json = Json::parse(reply.body, nullptr, false);
    }
    return reply;
}

httplib::Headers authorization(const std::string& token) {
    // An empty token sends no Authorization header, which is how the tests make unauthenticated
    // requests.
    return token.empty() ? httplib::Headers{} : httplib::Headers{{"Authorization", "Bearer " + token}};
}

} // namespace

Reply ServiceFixture::get(const std::string& path, const std::string& token) {
    return toReply(client().Get(path, authorization(token)));
}

Reply ServiceFixture::send(const std::string& method, const std::string& path, const std::string& body,
                           const std::string& token) {
    auto http = client();
    const auto headers = authorization(token);
    const char* type = "application/json; charset=utf-8";
    // POST and PUT send the body as UTF-8 JSON. Any other method is sent as DELETE without a body.
    if (method == "POST") {
        return toReply(http.Post(path, headers, body, type));
    }
    if (method == "PUT") {
        return toReply(http.Put(path, headers, body, type));
    }
    return toReply(http.Delete(path, headers));
}

std::string ServiceFixture::solvedChallenge() {
    const Reply challenge = get("/api/v1/auth/work-challenge");
    EXPECT_EQ(challenge.status, 200);
    // Missing fields fall back to an empty challenge and zero iterations, and then the value is
    // not hashed at all.
    std::string value = challenge.json.value("challenge", "");
    // Each round hashes the previous hex string. With the 3 challenge iterations set in
    // startServer, the answer is sha256Hex(sha256Hex(sha256Hex(challenge))).
    for (int i = 0; i < challenge.json.value("iterations", 0); ++i) {
        value = sha256Hex(value);
    }
    return value;
}

std::string ServiceFixture::signIn(const std::string& userId, const std::string& password) {
    const Reply reply = post("/api/v1/auth/login",
                             Json{{"user_id", userId}, {"password", password}, {"challenge", solvedChallenge()}});
    EXPECT_EQ(reply.status, 200) << reply.body;
    // The token is the jwt field. A failed sign-in returns an empty string, and later requests
    // then go out with no Authorization header.
    return reply.json.value("jwt", "");
}

Json ServiceFixture::registration(const std::string& vekId, const std::vector<std::string>& sharedWith,
                                  const std::string& creator) {
    // Builds one object entry. The key and iv contain the object id, so a test can search the log
    // for a specific object's key.
    auto object = [](const char* id, const char* name, const char* mime, bool isPublic, std::int64_t offset) {
        return Json{{"object_store_id", ""},
                    {"object_id", id},
                    {"path", "docs"},
                    {"name", name},
                    {"description", std::string("About ") + name},
                    {"mime_type", mime},
                    {"length", 4096},
                    {"compressed", false},
                    {"offset", offset},
                    {"hash", std::string(64, 'a')},
                    {"encrypted_hash", std::string(64, 'b')},
                    {"encryption_type", "AES256"},
                    {"encryption_parameters", Json{{"key", std::string("key-of-") + id}, {"iv", std::string("iv-of-") + id}}},
                    {"is_public", isPublic},
                    {"allow_extraction", true},
                    {"key_requests", 0},
                    {"counters", Json::object()},
                    {"metadata", Json::object()}};
    };
    // The vek always belongs to o-1 with the creator as its only owner. The objects lie back to
    // back: o-priv starts at offset 4096, where the 4096 bytes of o-pub end.
    return Json{{"org_id", "o-1"},
                {"vek_id", vekId},
                {"name", "Name of " + vekId},
                {"description", "Description of " + vekId},
                {"hash", std::string(64, 'c')},
                {"created_by", creator},
                {"owners", Json::array({creator})},
                {"storage_id", nullptr},
                {"creation_timestamp", "2025-05-01T10:00:00.000Z"},
                {"shared_with", sharedWith},
                {"objects", Json::array({object("o-pub", "public.pdf", "application/pdf", true, 0),
                                         object("o-priv", "secret.png", "image/png", false, 4096)})},
                {"downloads", nullptr},
                {"header_downloads", nullptr},
                {"is_name_public", false},
                {"is_description_public", true},
                {"counters", nullptr},
                {"metadata", nullptr},
                {"hashsha1", std::string(40, 'd')},
                {"send_invites", false}};
}

void ServiceFixture::registerVek(const std::string& token, const std::string& vekId,
                                 const std::vector<std::string>& sharedWith) {
    const Reply reply = post("/api/v1/veks/register", registration(vekId, sharedWith), token);
    // An ASSERT inside a helper only leaves this helper, so callers carry on after a failed
    // registration.
    ASSERT_EQ(reply.status, 200) << reply.body;
}

// The status and content type use EXPECT so that every mismatch is reported. The object check uses
// ASSERT because value() below needs an object.
void expectJsonError(const Reply& reply, int status) {
    EXPECT_EQ(reply.status, status) << reply.body;
    EXPECT_EQ(reply.contentType, "application/json; charset=utf-8");
    ASSERT_TRUE(reply.json.is_object()) << reply.body;
    EXPECT_EQ(reply.json.value("status", 0), status);
    EXPECT_FALSE(reply.json.value("message", "").empty());
}

} // namespace vouchly::service::testing
