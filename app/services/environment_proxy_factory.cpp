/*
 * Chooses a network proxy for each request URL from the http_proxy, https_proxy and no_proxy
 * environment variables. The factory rereads the environment on every query. no_proxy exclusions
 * are checked first, then the URL scheme selects which proxy variable applies.
 */
#include "services/environment_proxy_factory.h"

using namespace Qt::StringLiterals;

namespace vouchly::services {

namespace {
QString variable(const char* lowerCaseName, const char* upperCaseName) {
    const QString lower = qEnvironmentVariable(lowerCaseName);
    // The lower-case name wins; the upper-case one is used when the lower-case variable is unset
    // or empty.
    return lower.isEmpty() ? qEnvironmentVariable(upperCaseName) : lower;
}

QString withoutBrackets(QString host) {
    // Strips the brackets of an IPv6 literal such as "[::1]" so it compares equal to a bare entry.
    if (host.startsWith(u'[') && host.endsWith(u']')) {
        host = host.mid(1, host.size() - 2);
    }
    return host;
}

bool isExcluded(const QString& host, const QString& noProxy) {
    const QString target = withoutBrackets(host).toLower();
    const QStringList entries = noProxy.split(u',');
    for (const QString& rawEntry : entries) {
        QString entry = withoutBrackets(rawEntry.trimmed().toLower());
        // A lone "*" excludes every host.
        if (entry == u"*"_s) {
            return true;
        }
        // "*.corp.lan" and ".corp.lan" both reduce to "corp.lan", which then matches that host and
        // its subdomains.
        if (entry.startsWith(u"*."_s)) {
            entry.remove(0, 1);
        }
        if (entry.startsWith(u'.')) {
            entry.remove(0, 1);
        }
        if (entry.isEmpty()) {
            continue;
        }
        // The suffix test requires a dot boundary: "corp.lan" matches "a.corp.lan" but not
        // "acorp.lan".
        if (target == entry || target.endsWith(u'.' + entry)) {
            return true;
        }
    }
    return false;
}

QNetworkProxy parseProxy(const QString& text) {
    const QString trimmed = text.trimmed();
    const QUrl url(trimmed.contains(u"://"_s) ? trimmed : u"http://"_s + trimmed);
    // Text without a usable host means a direct connection rather than an error.
    if (!url.isValid() || url.host().isEmpty()) {
        return QNetworkProxy(QNetworkProxy::NoProxy);
    }
    constexpr int kDefaultProxyPort = 1080;
    // A missing port becomes 1080. The proxy type is HTTP whatever scheme the text names, and user
    // and password come from the URL.
    return QNetworkProxy(QNetworkProxy::HttpProxy, url.host(), static_cast<quint16>(url.port(kDefaultProxyPort)),
                         url.userName(), url.password());
}
} // namespace

ProxyEnvironment ProxyEnvironment::fromProcess() {
    return ProxyEnvironment{variable("http_proxy", "HTTP_PROXY"), variable("https_proxy", "HTTPS_PROXY"),
                            variable("no_proxy", "NO_PROXY")};
}

QNetworkProxy proxyFor(const QUrl& url, const ProxyEnvironment& environment) {
    const QNetworkProxy direct(QNetworkProxy::NoProxy);
    if (isExcluded(url.host(), environment.noProxy)) {
        return direct;
    }
    const QString scheme = url.scheme().toLower();
    // Schemes other than http and https get no proxy variable and so connect directly.
    const QString& proxy = scheme == u"https"_s ? environment.httpsProxy
                           : scheme == u"http"_s ? environment.httpProxy
                                                 : QString();
    return proxy.trimmed().isEmpty() ? direct : parseProxy(proxy);
}

QList<QNetworkProxy> EnvironmentProxyFactory::queryProxy(const QNetworkProxyQuery& query) {
    return {proxyFor(query.url(), ProxyEnvironment::fromProcess())};
}

} // namespace vouchly::services
