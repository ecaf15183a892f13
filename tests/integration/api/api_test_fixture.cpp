/*
 * ProxyVariablesGuard clears six proxy variables for its lifetime and restores them when it is
 * destroyed, and sessionValues reads eight session keys back from storage.
 */
#include "api_test_fixture.h"

using namespace Qt::StringLiterals;

namespace vouchly::testing {

namespace {
const char* const kProxyVariables[] = {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "no_proxy", "NO_PROXY"};
}

ProxyVariablesGuard::ProxyVariablesGuard() {
    for (const char* name : kProxyVariables) {
        // The guard records whether each variable was set at all, so a variable that was unset is
        // unset again rather than restored as empty.
        _saved.append({name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt});
        qunsetenv(name);
    }
}

ProxyVariablesGuard::~ProxyVariablesGuard() {
    for (const auto& [name, value] : _saved) {
        if (value) {
            qputenv(name, *value);
        } else {
            qunsetenv(name);
        }
    }
}

QMap<QString, QString> ApiServiceTest::sessionValues() {
    QMap<QString, QString> values;
    for (const QString& key : {u"token"_s, u"sessionId"_s, u"userId"_s, u"email"_s, u"orgId"_s, u"orgName"_s,
                               u"firstName"_s, u"lastName"_s}) {
        // Keys that are not stored are left out of the map, so an empty result means nothing is
        // stored, while a stored empty string still appears.
        if (const std::optional<QString> value = await(sessionStorage.get(key))) {
            values.insert(key, *value);
        }
    }
    return values;
}

} // namespace vouchly::testing
