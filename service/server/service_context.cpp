/*
 * Builds the shared service state at start-up and answers two questions per request: whom the
 * bearer token belongs to, and which base URL the client reached.
 */
#include "server/service_context.h"

#include "server/crypto.h"
#include "server/http_error.h"
#include "server/schema.h"

#include <httplib.h>

#include <regex>

namespace vouchly::service {

namespace {

constexpr const char* secretSetting = "token_signing_secret";

// An empty storageDirectory yields the database path plus ".files", which is
// "vouchly-service.sqlite.files" with the default options.
std::filesystem::path storageFolder(const ServiceOptions& options) {
    return options.storageDirectory.empty() ? std::filesystem::path(options.databasePath + ".files")
                                            : std::filesystem::path(options.storageDirectory);
}

} // namespace

// _options is declared first, so it has already been moved in when _database, _events and
// _passwords read from it in this list.
ServiceContext::ServiceContext(ServiceOptions options)
    : _options(std::move(options)),
      _database(_options.databasePath),
      _events(_database, _options.clock),
      _passwords(_options.passwordIterations),
      _storageDirectory(storageFolder(_options)) {
    // The schema must exist before ensureLoopbackPlace runs and before loadOrCreateSecret reads
    // settings, which is why the token issuer is built here and not in the list.
    createSchema(_database);
    _events.ensureLoopbackPlace();
    _tokens = std::make_unique<TokenIssuer>(loadOrCreateSecret(), _options.tokenLifetime, _options.clock);
    std::filesystem::create_directories(_storageDirectory);
}

// The secret is written to settings on first start and read back on later starts, so tokens signed
// before a restart still verify.
std::string ServiceContext::loadOrCreateSecret() {
    auto row = _database.prepare("SELECT value FROM settings WHERE key = ?");
    if (row.bind(1, secretSetting).step()) {
        return row.text(0);
    }
    const std::string secret = randomHex(32);
    _database.prepare("INSERT INTO settings (key, value) VALUES (?, ?)").bind(1, secretSetting).bind(2, secret).run();
    return secret;
}

TokenClaims ServiceContext::authenticate(const httplib::Request& request) {
    static const std::string prefix = "Bearer ";
    const std::string header = request.get_header_value("Authorization");
    if (header.compare(0, prefix.size(), prefix) != 0) {
        throw HttpError(401, "A bearer token is required");
    }
    const auto claims = _tokens->verify(header.substr(prefix.size()));
    if (!claims) {
        throw HttpError(401, "The token is invalid or has expired");
    }
    // A valid signature is not enough: the user must still exist and have a password hash.
    auto user = _database.prepare("SELECT user_id FROM users WHERE user_id = ? AND password_hash IS NOT NULL");
    if (!user.bind(1, claims->userId).step()) {
        throw HttpError(401, "The token's user no longer exists");
    }
    return *claims;
}

std::string ServiceContext::publicBaseUrl(const httplib::Request& request) const {
    static const std::regex hostPattern(R"(^[A-Za-z0-9.\-]+(:\d{1,5})?$|^\[[0-9A-Fa-f:.]+\](:\d{1,5})?$)");
    const std::string scheme = _options.tlsCertificateFile.empty() ? "http://" : "https://";
    const std::string host = request.get_header_value("Host");
    if (std::regex_match(host, hostPattern)) {
        return scheme + host;
    }
    const bool ipv6 = _listeningHost.find(':') != std::string::npos;
    return scheme + (ipv6 ? "[" + _listeningHost + "]" : _listeningHost) + ":" + std::to_string(_listeningPort);
}

} // namespace vouchly::service
