#pragma once

#include "server/service_server.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace vouchly::testing {

// vouchly-service running in-process on a free loopback port with a fresh database:
// organisation "o-1" (Acme) with the licences "l-terms" (required, revision 1) and "l-nda"
// (revision 3); users ana@acme.test (create_vek, manage_users), ben@acme.test (list_org_veks) and
// cara@example.test (no organisation), each with the password "<first name>-secret".
class StandInService {
public:
    enum class Transport { Http, HttpsSelfSigned };

    explicit StandInService(Transport transport = Transport::Http);
    ~StandInService();

    QString baseUrl() const;
    service::ServiceServer& server() { return *_server; }
    // The paths of the requests served so far, as "METHOD /path STATUS".
    std::vector<std::string> requestsServed();

private:
    QTemporaryDir _directory;
    std::mutex _logMutex;
    std::vector<std::string> _requests;
    std::unique_ptr<service::ServiceServer> _server;
};

} // namespace vouchly::testing
