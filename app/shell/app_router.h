#pragma once

#include "core/app_services.h"
#include "screens/home/home_screen.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

namespace vouchly::shell {

struct Route {
    QString location;
    bool insideHomeFrame = false;
    std::function<QWidget*(core::AppServices&)> build;
};

// Maps locations to screens. go() replaces the current screen; screens of frame
// routes are shown in the home frame's content area, and the frame itself stays
// while only the content changes. There is no back stack.
class AppRouter : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kInitialLocation = "/login";

    // host: the widget whose single child is the current page or frame.
    AppRouter(core::AppServices& services, std::vector<Route> routes, QWidget* host, QObject* parent = nullptr);

    // Does nothing when the location is the current one.
    void go(const QString& location);
    // Builds the current location's screen again (the frame stays).
    void refresh();

    QString currentLocation() const { return _location; }
    QWidget* currentScreen() const { return _screen; }
    screens::HomeScreen* homeFrame() const { return _frame; }
    const std::vector<Route>& routes() const { return _routes; }

Q_SIGNALS:
    void locationChanged(const QString& location);

private:
    const Route* _find(const QString& location) const;
    void _navigate(const QString& location);
    void _show(QWidget* page);

    core::AppServices& _services;
    std::vector<Route> _routes;
    QPointer<QWidget> _host;
    QPointer<screens::HomeScreen> _frame;
    QPointer<QWidget> _screen;
    QString _location;
};

} // namespace vouchly::shell
