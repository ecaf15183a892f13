#pragma once

#include "server/json_io.h"
#include "server/service_server.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace vouchly::service::testing {

// One HTTP answer, decoded when it is JSON.
struct Reply {
    int status = 0;
    std::string body;
    std::string contentType;
    Json json;
};

// Starts vouchly-service in-process on a free port with a fresh database holding two
// organisations, four users and three licences; its clock can be moved forward.
class ServiceFixture : public ::testing::Test {
protected:
    static constexpr const char* org = "o-1";

    void SetUp() override;
    void TearDown() override;

    // Starts (or restarts) the server on the same database file.
    void startServer();
    void stopServer();
    void advanceClock(std::chrono::seconds by) { _clockOffsetMs += std::chrono::milliseconds(by).count(); }

    Reply get(const std::string& path, const std::string& token = {});
    Reply send(const std::string& method, const std::string& path, const std::string& body, const std::string& token = {});
    Reply post(const std::string& path, const Json& body, const std::string& token = {}) {
        return send("POST", path, body.dump(), token);
    }
    Reply put(const std::string& path, const Json& body, const std::string& token = {}) {
        return send("PUT", path, body.dump(), token);
    }
    Reply del(const std::string& path, const std::string& token = {}) { return send("DELETE", path, "", token); }

    // Asks for a work challenge and solves it the way the client does.
    std::string solvedChallenge();
    // Signs in and returns the bearer token; fails the test when sign-in fails.
    std::string signIn(const std::string& userId, const std::string& password);
    std::string signInAna() { return signIn("ana@acme.test", "ana-secret"); }
    std::string signInBen() { return signIn("ben@acme.test", "ben-secret"); }
    std::string signInCara() { return signIn("cara@example.test", "cara-secret"); }

    // A registration as the sealer builds it, with two objects ("o-pub" public, "o-priv" not).
    static Json registration(const std::string& vekId, const std::vector<std::string>& sharedWith = {},
                             const std::string& creator = "ana@acme.test");
    // Registers as Ana and fails the test unless it succeeded.
    void registerVek(const std::string& token, const std::string& vekId, const std::vector<std::string>& sharedWith = {});

    httplib::Client client() const;
    ServiceServer& server() { return *_server; }
    std::vector<std::string> accessLog();

private:
    QTemporaryDir _directory;
    std::unique_ptr<ServiceServer> _server;
    std::atomic<std::int64_t> _clockOffsetMs{0};
    std::mutex _logMutex;
    std::vector<std::string> _accessLog;
};

// Checks that a refusal has the status and a JSON body naming it with a message.
void expectJsonError(const Reply& reply, int status);

} // namespace vouchly::service::testing
