#pragma once

#include "server/database.h"
#include "server/event_log.h"
#include "server/password_hasher.h"
#include "server/service_options.h"
#include "server/token_issuer.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

namespace httplib {
struct Request;
}

namespace vouchly::service {

// What every route shares: the database (behind one lock), the token issuer, the event
// log and the storage folder. Routes take the lock for their database work only, never
// while a body streams.
class ServiceContext {
public:
    explicit ServiceContext(ServiceOptions options);

    const ServiceOptions& options() const { return _options; }
    std::unique_lock<std::mutex> lock() { return std::unique_lock<std::mutex>(_mutex); }
    Database& database() { return _database; }
    EventLog& events() { return _events; }
    const PasswordHasher& passwords() const { return _passwords; }
    const TokenIssuer& tokens() const { return *_tokens; }
    const std::filesystem::path& storageDirectory() const { return _storageDirectory; }
    TimePoint now() const { return _options.clock(); }

    // The signed-in user of a request with a valid bearer token (lock held); 401 otherwise.
    TokenClaims authenticate(const httplib::Request& request);
    // "http(s)://host:port" as the client reached us, for the storage addresses we hand out.
    std::string publicBaseUrl(const httplib::Request& request) const;
    void setListeningAddress(const std::string& host, int port) {
        _listeningHost = host;
        _listeningPort = port;
    }

private:
    std::string loadOrCreateSecret();

    ServiceOptions _options;
    std::mutex _mutex;
    Database _database;
    EventLog _events;
    PasswordHasher _passwords;
    std::unique_ptr<TokenIssuer> _tokens;
    std::filesystem::path _storageDirectory;
    std::string _listeningHost;
    int _listeningPort = 0;
};

} // namespace vouchly::service
