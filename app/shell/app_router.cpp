#include "shell/app_router.h"

#include "core/refresh_notifier.h"
#include "screens/home/home_screen.h"
#include "widgets/common/not_found_page.h"

#include <QLayout>
#include <QVBoxLayout>

namespace vouchly::shell {

AppRouter::AppRouter(core::AppServices& services, std::vector<Route> routes, QWidget* host, QObject* parent)
    : QObject(parent), _services(services), _routes(std::move(routes)), _host(host) {
    if (!_host->layout()) {
        auto* layout = new QVBoxLayout(_host);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }
    connect(&core::refreshNotifier(), &core::RefreshNotifier::changed, this, &AppRouter::refresh);
}

const Route* AppRouter::_find(const QString& location) const {
    for (const Route& route : _routes) {
        if (route.location == location) {
            return &route;
        }
    }
    return nullptr;
}

void AppRouter::_show(QWidget* page) {
    QLayout* layout = _host->layout();
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* old = item->widget(); old && old != page) {
            old->hide();
            old->deleteLater();
        }
        delete item;
    }
    layout->addWidget(page);
    page->show();
}

void AppRouter::go(const QString& requested) {
    // The platform asks for the root location at launch; the app starts on sign-in.
    const QString location = requested == u"/" ? QString::fromLatin1(kInitialLocation) : requested;
    // Going where the app already is changes nothing: the sign-in screen keeps its error
    // text when a refused sign-in (HTTP 401) sends the app to "/login" again.
    if (location == _location && _screen) {
        return;
    }
    _navigate(location);
}

void AppRouter::_navigate(const QString& location) {
    const Route* route = _find(location);
    QWidget* screen = route ? route->build(_services) : new widgets::NotFoundPage(location);

    if (route && route->insideHomeFrame) {
        if (!_frame) {
            _frame = new screens::HomeScreen(_services);
            _show(_frame);
        }
        _frame->setContent(screen);
    } else {
        _frame = nullptr;
        _show(screen);
    }
    _screen = screen;
    _location = location;
    Q_EMIT locationChanged(location);
}

void AppRouter::refresh() {
    if (!_location.isEmpty()) {
        _navigate(_location);
    }
}

} // namespace vouchly::shell
