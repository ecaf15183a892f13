/*
 * Runs the vouchly service in-process for the API tests. The constructor fills ServiceOptions with
 * a database in a temporary directory and a system-chosen port, and for HTTPS it writes a
 * self-signed certificate. It then loads a fixed seed and starts the server. The access-log
 * callback trims each line and stores it under a mutex, and requestsServed returns a copy taken
 * under the same mutex.
 */
#include "stand_in_service.h"

#include "self_signed_certificate.h"

#include "server/seed_loader.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace vouchly::testing {

namespace {
const char* const kSeed = R"({
  "orgs": [{"org_id": "o-1", "name": "Acme", "description": "Demo org"}],
  "users": [
    {"user_id": "ana@acme.test", "password": "ana-secret", "first_name": "Ana", "last_name": "Kovács",
     "orgs": {"o-1": ["create_vek", "manage_users"]}},
    {"user_id": "ben@acme.test", "password": "ben-secret", "first_name": "Ben", "last_name": "Lopez",
     "orgs": {"o-1": ["list_org_veks"]}},
    {"user_id": "cara@example.test", "password": "cara-secret", "first_name": "Cara", "last_name": "Smith",
     "orgs": {}}],
  "licenses": [
    {"org_id": "o-1", "license_id": "l-terms", "revision": 1, "title": "Terms", "body": "Be nice.",
     "is_required": true, "creator": "ana@acme.test", "timestamp": "2025-01-01T00:00:00Z"},
    {"org_id": "o-1", "license_id": "l-nda", "revision": 3, "title": "NDA", "body": "Keep quiet.",
     "is_required": false, "creator": "ana@acme.test", "timestamp": "2025-01-02T00:00:00Z"}]
})";
} // namespace

StandInService::StandInService(Transport transport) {
    service::ServiceOptions options;
    options.databasePath = _directory.filePath(u"service.sqlite"_s).toStdString();
    options.port = 0;
    options.passwordIterations = 1000;
    options.challengeIterations = 7;
    options.accessLog = [this](const std::string& line) {
        // "<time> <address> <METHOD> <path> <status>": keep what the tests compare.
        const auto methodStart = line.find(' ', line.find(' ') + 1) + 1;
        std::lock_guard lock(_logMutex);
        _requests.push_back(line.substr(methodStart));
    };
    if (transport == Transport::HttpsSelfSigned) {
        const QString certificate = _directory.filePath(u"service.crt"_s);
        const QString key = _directory.filePath(u"service.key"_s);
        writeSelfSignedCertificate(certificate, key);
        options.tlsCertificateFile = certificate.toStdString();
        options.tlsKeyFile = key.toStdString();
    }
    // The options are moved into the server, so the certificate and key paths must be set before
    // this point.
    _server = std::make_unique<service::ServiceServer>(std::move(options));
    // Seeding happens before start, so no request can reach an empty database.
    service::SeedLoader(_server->context()).load(service::Json::parse(kSeed));
    _server->start();
}

StandInService::~StandInService() {
    // Clients released with deleteLater still hold kept-alive connections, which the
    // server would wait out before it stops.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    _server->stop();
}

QString StandInService::baseUrl() const { return QString::fromStdString(_server->baseUrl()); }

std::vector<std::string> StandInService::requestsServed() {
    std::lock_guard lock(_logMutex);
    return _requests;
}

} // namespace vouchly::testing
