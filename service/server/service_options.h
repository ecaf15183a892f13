#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace vouchly::service {

using Clock = std::function<std::chrono::system_clock::time_point()>;

// Everything the server is started with. The defaults are those of the command line;
// tests shorten the costs and drive the clock.
struct ServiceOptions {
    std::string databasePath = "vouchly-service.sqlite";
    // Where uploaded container files are kept; empty means the database path + ".files".
    std::string storageDirectory;
    std::string host = "127.0.0.1";
    int port = 8080;
    std::string tlsCertificateFile;
    std::string tlsKeyFile;

    int passwordIterations = 600000;
    int challengeIterations = 5000;
    std::chrono::seconds challengeLifetime{std::chrono::minutes(2)};
    std::chrono::seconds tokenLifetime{std::chrono::hours(12)};
    std::chrono::seconds uploadSlotLifetime{std::chrono::hours(1)};
    std::chrono::seconds downloadLinkLifetime{std::chrono::minutes(15)};

    Clock clock = [] { return std::chrono::system_clock::now(); };
    // Receives one line per request; never a password, token or key.
    std::function<void(const std::string& line)> accessLog;
};

} // namespace vouchly::service
