// The proxy is chosen per request from http_proxy / https_proxy / no_proxy. Qt never
// proxies loopback, so the requests go to a host name that only the test proxy answers.
#include "api_test_fixture.h"
#include "scripted_http_server.h"

#include "exceptions/plain_exception.h"

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using namespace vouchly;
using exceptions::PlainException;
using vouchly::testing::await;
namespace vt = vouchly::testing;

namespace {

// The one-organisation page that every plain request to a test proxy receives. Because getMyOrgs
// parses it, a successful call shows that the proxy answered rather than the real host.
const QByteArray kOrgPage =
    R"({"skip":0,"limit":50,"count":1,"total_count":1,"data":[{"org_id":"o-proxied","name":"Via proxy","description":""}]})";

// Logs what it is asked for and answers every plain request with one organisation page;
// a tunnel (CONNECT) is refused.
class LoggingProxy : public vt::ScriptedHttpServer {
public:
    LoggingProxy()
        : vt::ScriptedHttpServer([](const vt::RecordedRequest& request) {
              // CONNECT is refused with 502. Any HTTPS request routed here therefore ends as a
              // client failure, while the CONNECT itself is still recorded.
              if (request.method == "CONNECT") {
                  return vt::ScriptedResponse{502, {}, {}, false};
              }
              return vt::ScriptedResponse{200, {{"Content-Type", "application/json"}}, kOrgPage, false};
          }) {}

    // A bare host:port with no scheme, the form the tests put into the proxy environment
    // variables.
    QByteArray address() const { return "127.0.0.1:" + QByteArray::number(port()); }
};

// Two separate proxies let each test tell which environment variable the client used, by seeing
// which of them recorded requests.
class ProxyTest : public vt::ApiServiceTest {
protected:
    // Runs a request that cannot succeed without the proxies and returns its failure text.
    QString failureOf(QCoro::Task<models::PaginatedDto<models::OrgDto>> task) {
        // await surfaces a failed request as a PlainException, and its message is returned.
        // Reaching ADD_FAILURE means the call produced a page instead.
        try {
            await(std::move(task));
        } catch (const PlainException& error) {
            return error.message();
        }
        ADD_FAILURE() << "the request succeeded";
        return {};
    }

    LoggingProxy plainProxy;
    LoggingProxy tlsProxy;
};

TEST_F(ProxyTest, HttpRequestGoesThroughHttpProxy) {
    qputenv("http_proxy", plainProxy.address());
    qputenv("https_proxy", tlsProxy.address());
    api.setServerUrl(u"http://vouchly-stand-in.test:8080"_s);

    const auto orgs = await(api.getMyOrgs());
    ASSERT_EQ(orgs.data.size(), 1);
    EXPECT_EQ(orgs.data[0].orgId, u"o-proxied"_s);
    ASSERT_EQ(plainProxy.requests().size(), 1);
    // A proxied plain request carries the absolute URL as its target, including the
    // skip=0&limit=50 paging that getMyOrgs sent.
    EXPECT_EQ(plainProxy.requests()[0].target, "http://vouchly-stand-in.test:8080/api/v1/orgs?skip=0&limit=50");
    // Nobody has signed in, yet the header still reaches the proxy with the literal text null as
    // its token.
    EXPECT_EQ(plainProxy.requests()[0].header("Authorization"), "Bearer null");
    EXPECT_TRUE(tlsProxy.requests().isEmpty());
}

TEST_F(ProxyTest, UpperCaseVariablesCountWhenLowerCaseAreUnset) {
    qputenv("HTTP_PROXY", plainProxy.address());
    api.setServerUrl(u"http://vouchly-stand-in.test"_s);
    EXPECT_EQ(await(api.getMyOrgs()).data.size(), 1);
    EXPECT_EQ(plainProxy.requests().size(), 1);
}

TEST_F(ProxyTest, HttpsRequestTunnelsThroughHttpsProxyOnly) {
    qputenv("http_proxy", plainProxy.address());
    qputenv("https_proxy", tlsProxy.address());
    api.setServerUrl(u"https://vouchly-stand-in.test"_s);

    EXPECT_THAT(failureOf(api.getMyOrgs()).toStdString(), ::testing::StartsWith("Request failed: "));
    ASSERT_EQ(tlsProxy.requests().size(), 1);
    EXPECT_EQ(tlsProxy.requests()[0].method, "CONNECT");
    // The tunnel names port 443 because the https server URL gives no port.
    EXPECT_EQ(tlsProxy.requests()[0].target, "vouchly-stand-in.test:443");
    EXPECT_TRUE(plainProxy.requests().isEmpty());
}

TEST_F(ProxyTest, HttpsRequestGoesDirectWhenOnlyHttpProxyIsSet) {
    qputenv("http_proxy", plainProxy.address());
    api.setServerUrl(u"https://vouchly-stand-in.test"_s);

    // With no https_proxy the client goes straight to a host that only the proxy answers, so the
    // call fails and the plain proxy stays untouched.
    EXPECT_THAT(failureOf(api.getMyOrgs()).toStdString(), ::testing::StartsWith("Request failed: "));
    EXPECT_TRUE(plainProxy.requests().isEmpty());
}

TEST_F(ProxyTest, HostListedInNoProxyBypassesTheProxy) {
    qputenv("http_proxy", plainProxy.address());
    qputenv("NO_PROXY", "localhost, .stand-in.test");
    api.setServerUrl(u"http://vouchly.stand-in.test"_s);

    EXPECT_THAT(failureOf(api.getMyOrgs()).toStdString(), ::testing::StartsWith("Request failed: "));
    EXPECT_TRUE(plainProxy.requests().isEmpty());

    qunsetenv("NO_PROXY");
    EXPECT_EQ(await(api.getMyOrgs()).data.size(), 1) << "the same request, proxied once no_proxy is gone";
}

} // namespace
