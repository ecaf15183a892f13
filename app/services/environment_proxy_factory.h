#pragma once

#include <QNetworkProxyFactory>
#include <QString>
#include <QUrl>

namespace vouchly::services {

// The proxy settings of the process environment. Each variable is read in lower case
// first and in upper case when the lower-case one is unset or empty.
struct ProxyEnvironment {
    QString httpProxy;  // http_proxy / HTTP_PROXY
    QString httpsProxy; // https_proxy / HTTPS_PROXY
    QString noProxy;    // no_proxy / NO_PROXY

    static ProxyEnvironment fromProcess();
};

// The proxy for one request: direct when the host is listed in no_proxy; otherwise the
// proxy of the URL's own scheme (http_proxy for http, https_proxy for https, never the
// one for the other), direct when that is unset.
//
// no_proxy is a comma-separated list of host names or domains: an entry matches the host
// itself and every name below it ("example.com" and ".example.com" both match
// "api.example.com" but not "badexample.com"); "*" matches every host.
// A proxy is written "host:port", optionally with a scheme and user credentials in front
// ("http://user:secret@proxy:3128"); without a port, 1080 is used.
QNetworkProxy proxyFor(const QUrl& url, const ProxyEnvironment& environment);

// Chooses the proxy for every connection from the environment as it is at that moment,
// so a change of the variables applies to the next request. Qt's own system proxy
// follows other rules (it takes http_proxy for https as well).
class EnvironmentProxyFactory : public QNetworkProxyFactory {
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override;
};

} // namespace vouchly::services
