#include "services/environment_proxy_factory.h"

#include "support/qt_test_helpers.h"

#include <QNetworkProxyQuery>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace vouchly::services;

namespace {

struct ProxyCase {
    const char* name;
    const char* url;
    ProxyEnvironment environment;
    QString expectedHost; // empty: direct
    quint16 expectedPort = 0;
    // Failure messages name the case instead of dumping its bytes.
    friend void PrintTo(const ProxyCase& c, std::ostream* out) { *out << c.name; }
};

class ProxyChoiceTest : public ::testing::TestWithParam<ProxyCase> {};

TEST_P(ProxyChoiceTest, FollowsTheSchemeAndNoProxy) {
    const ProxyCase& c = GetParam();
    const QNetworkProxy proxy = proxyFor(QUrl(QString::fromLatin1(c.url)), c.environment);
    if (c.expectedHost.isEmpty()) {
        EXPECT_EQ(proxy.type(), QNetworkProxy::NoProxy);
    } else {
        EXPECT_EQ(proxy.type(), QNetworkProxy::HttpProxy);
        EXPECT_EQ(proxy.hostName(), c.expectedHost);
        EXPECT_EQ(proxy.port(), c.expectedPort);
    }
}

const ProxyEnvironment kBoth{u"plain-proxy:3128"_s, u"http://tls-proxy.corp:8443/"_s, QString()};

INSTANTIATE_TEST_SUITE_P(
    Rules, ProxyChoiceTest,
    ::testing::Values(
        ProxyCase{"HttpUsesHttpProxy", "http://api.example.com/x", kBoth, u"plain-proxy"_s, 3128},
        ProxyCase{"HttpsUsesHttpsProxy", "https://api.example.com/x", kBoth, u"tls-proxy.corp"_s, 8443},
        ProxyCase{"HttpsNeverFallsBackToHttpProxy", "https://api.example.com/x", {u"plain-proxy:3128"_s, {}, {}},
                  {}},
        ProxyCase{"HttpNeverUsesHttpsProxy", "http://api.example.com/x", {{}, u"tls-proxy:8443"_s, {}}, {}},
        ProxyCase{"NothingSetIsDirect", "http://api.example.com/x", {}, {}},
        ProxyCase{"PortDefaultsTo1080", "http://api.example.com/x", {u"plain-proxy"_s, {}, {}}, u"plain-proxy"_s,
                  1080},
        ProxyCase{"NoProxyExactHost", "https://api.example.com/x",
                  {{}, u"tls-proxy:8443"_s, u"localhost, api.example.com"_s}, {}},
        ProxyCase{"NoProxyDomainCoversSubdomains", "http://deep.api.example.com/x",
                  {u"plain-proxy:3128"_s, {}, u"example.com"_s}, {}},
        ProxyCase{"NoProxyLeadingDot", "http://api.example.com/x", {u"plain-proxy:3128"_s, {}, u".example.com"_s},
                  {}},
        ProxyCase{"NoProxyIgnoresCase", "http://API.Example.com/x", {u"plain-proxy:3128"_s, {}, u"EXAMPLE.COM"_s},
                  {}},
        ProxyCase{"NoProxyIsNotABareSuffix", "http://badexample.com/x",
                  {u"plain-proxy:3128"_s, {}, u"example.com"_s}, u"plain-proxy"_s, 3128},
        ProxyCase{"NoProxyStar", "https://anything.test/x", {{}, u"tls-proxy:8443"_s, u"*"_s}, {}},
        ProxyCase{"NoProxyBracketedIpv6", "http://[fd00::5]:8080/x", {u"plain-proxy:3128"_s, {}, u"[fd00::5]"_s},
                  {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Restores the proxy variables a test changed.
class ProxyVariables : public ::testing::Test {
protected:
    void TearDown() override {
        for (const char* name : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "no_proxy", "NO_PROXY"}) {
            qunsetenv(name);
        }
    }
};

TEST_F(ProxyVariables, LowerCaseWinsAndUpperCaseIsTheFallback) {
    qputenv("HTTP_PROXY", "upper-http:1");
    qputenv("https_proxy", "lower-https:2");
    qputenv("HTTPS_PROXY", "upper-https:3");
    qputenv("NO_PROXY", "internal.test");
    const ProxyEnvironment environment = ProxyEnvironment::fromProcess();
    EXPECT_EQ(environment.httpProxy, u"upper-http:1"_s);
    EXPECT_EQ(environment.httpsProxy, u"lower-https:2"_s);
    EXPECT_EQ(environment.noProxy, u"internal.test"_s);
}

TEST_F(ProxyVariables, FactoryReadsTheEnvironmentOnEveryQuery) {
    EnvironmentProxyFactory factory;
    const QNetworkProxyQuery query(QUrl(u"http://api.example.com/"_s));
    EXPECT_EQ(factory.queryProxy(query).value(0).type(), QNetworkProxy::NoProxy);
    qputenv("http_proxy", "http://user:secret@proxy.corp:3128");
    const QNetworkProxy proxy = factory.queryProxy(query).value(0);
    EXPECT_EQ(proxy.hostName(), u"proxy.corp"_s);
    EXPECT_EQ(proxy.port(), 3128);
    EXPECT_EQ(proxy.user(), u"user"_s);
    EXPECT_EQ(proxy.password(), u"secret"_s);
}

} // namespace
