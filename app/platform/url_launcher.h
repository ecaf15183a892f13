#pragma once

#include <QUrl>

namespace vouchly::platform {

// Opens web pages in the system browser.
class UrlLauncher {
public:
    virtual ~UrlLauncher() = default;
    virtual bool openUrl(const QUrl& url) = 0;
};

} // namespace vouchly::platform
