#include "shell/my_app.h"

#include "services/language_service.h"
#include "services/theme_service.h"
#include "widgets/common/app_theme.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <qcorosignal.h>

using namespace Qt::StringLiterals;

namespace vouchly::shell {

MyApp::MyApp(core::AppServices& services, std::vector<Route> routes, QWidget* parent)
    : QWidget(parent), _services(services), _routerHost(new QWidget(this)) {
    setObjectName(u"myApp"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_routerHost);
    _router = new AppRouter(std::move(routes), _routerHost, this);

    auto& theme = _services.get<services::ThemeService>();
    auto& language = _services.get<services::LanguageService>();
    connect(&theme, &services::ThemeService::changed, this, &MyApp::_applyTheme);
    // New texts need the screens built again; the location stays.
    connect(&language, &services::LanguageService::changed, _router, &AppRouter::refresh);
    _applyTheme();

    core::navigatorKey().attach(this);
    _router->go(QString::fromLatin1(AppRouter::kInitialLocation));
}

MyApp::~MyApp() { core::navigatorKey().detach(this); }

void MyApp::_applyTheme() { widgets::applyAppTheme(_services.get<services::ThemeService>().isDarkMode()); }

QString MyApp::currentLocation() const { return _router->currentLocation(); }

void MyApp::go(const QString& location) { _router->go(location); }

QCoro::Task<bool> MyApp::askConfirmation(QString title, QString content, QString confirmText, QString cancelText) {
    auto* box = new QMessageBox(QMessageBox::Question, title, content, QMessageBox::NoButton, window());
    box->setObjectName(u"confirmationDialog"_s);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* confirm = box->addButton(confirmText, QMessageBox::YesRole);
    confirm->setObjectName(u"confirmationDialogConfirm"_s);
    box->addButton(cancelText, QMessageBox::NoRole)->setObjectName(u"confirmationDialogCancel"_s);
    QPointer<QMessageBox> guard(box);
    box->open();
    co_await qCoro(box, &QDialog::finished);
    co_return guard && box->clickedButton() == confirm;
}

void MyApp::showMessage(const QString& title, const QString& content, const QString& buttonText) {
    auto* box = new QMessageBox(QMessageBox::Information, title, content, QMessageBox::NoButton, window());
    box->setObjectName(u"okDialog"_s);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->addButton(buttonText, QMessageBox::AcceptRole)->setObjectName(u"okDialogButton"_s);
    box->open();
}

void MyApp::showError(const QString& message) {
    auto* box = new QMessageBox(QMessageBox::Critical, u"An Error Occurred"_s, message, QMessageBox::NoButton, window());
    box->setObjectName(u"errorDialog"_s);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->addButton(u"OK"_s, QMessageBox::AcceptRole)->setObjectName(u"errorDialogOk"_s);
    box->open();
}

} // namespace vouchly::shell
