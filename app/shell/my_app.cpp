/*
 * Builds the root view: a margin-free layout holding one host widget, into which an AppRouter
 * places the screen for the current location. Theme and language are applied once at start and
 * again whenever their services emit changed. Both constructors run _start; the first one passes
 * the app's route table, whose feedback route shares a record that _loadFeedbackModel fills in the
 * background. The view is registered with the navigator key for its whole lifetime. It serves the
 * UI-context calls by forwarding them to the router or by opening dialogs over its window.
 */
#include "shell/my_app.h"

#include "core/error_scope.h"
#include "generated/intl/app_localization_delegate.h"
#include "generated/intl/locale_name.h"
#include "services/feedback_factory.h"
#include "services/language_service.h"
#include "services/theme_service.h"
#include "shell/route_table.h"
#include "widgets/common/app_dialogs.h"
#include "widgets/common/app_theme.h"
#include "widgets/common/theme_cross_fade.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vouchly::shell {

MyApp::MyApp(core::AppServices& services, QWidget* parent)
    : QWidget(parent), _services(services), _routerHost(new QWidget(this)) {
    _start(appRoutes(_loadFeedbackModel()));
}

MyApp::MyApp(core::AppServices& services, std::vector<Route> routes, QWidget* parent)
    : QWidget(parent), _services(services), _routerHost(new QWidget(this)) {
    _start(std::move(routes));
}

void MyApp::_start(std::vector<Route> routes) {
    setObjectName(u"myApp"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_routerHost);
    // Both constructors reach this line, so _router is set before currentLocation or go can be
    // called.
    _router = new AppRouter(_services, std::move(routes), _routerHost, this);

    auto& theme = _services.get<services::ThemeService>();
    auto& language = _services.get<services::LanguageService>();
    connect(&theme, &services::ThemeService::changed, this, &MyApp::_applyTheme);
    // Screens re-read their texts on QEvent::LanguageChange: they are not rebuilt, so the
    // location and anything typed stay.
    connect(&language, &services::LanguageService::changed, this, &MyApp::_applyLanguage);
    // Applied once by hand because the connections above fire only on later changes. Both run
    // before the first navigation, so the initial screen starts with the current theme and
    // language.
    _applyTheme();
    _applyLanguage();

    // Attached before the first go, so code run while the initial screen is built already reaches
    // this view through the navigator key. The destructor detaches it again.
    core::navigatorKey().attach(this);
    _router->go(QString::fromLatin1(AppRouter::kInitialLocation));
}

MyApp::~MyApp() { core::navigatorKey().detach(this); }

std::shared_ptr<screens::PendingFeedbackRecord> MyApp::_loadFeedbackModel() {
    auto pending = std::make_shared<screens::PendingFeedbackRecord>();
    auto& factory = _services.get<services::FeedbackFactory>();
    // The record is returned at once and filled later. The coroutine keeps its own shared pointer
    // to it, and any exception from the factory becomes fail with the exception's text instead of
    // escaping.
    core::fireAndForget([&factory, pending]() -> QCoro::Task<> {
        try {
            // Named arguments: GCC 12 mishandles temporaries built inside a co_await expression.
            const QString noContext;
            const QString flow = u"GeneralFeedback"_s;
            pending->complete(co_await factory.createFeedbackModel(noContext, flow));
        } catch (...) {
            pending->fail(core::currentExceptionText());
        }
    });
    return pending;
}

void MyApp::_applyTheme() {
    const bool dark = _services.get<services::ThemeService>().isDarkMode();
    widgets::crossFade(this, [dark] { widgets::applyAppTheme(dark); });
}

void MyApp::_applyLanguage() {
    const QString locale = intl::AppLocalizationDelegate::resolve(_services.get<services::LanguageService>().language());
    intl::AppLocalizationDelegate::load(locale);

    // The app's catalogue first, then the toolkit's own one for its standard controls.
    if (_toolkitTranslator) {
        // The previous toolkit translator is taken out of the application before its object is
        // destroyed, so a language switch never leaves two toolkit catalogues installed.
        QCoreApplication::removeTranslator(_toolkitTranslator.get());
        _toolkitTranslator.reset();
    }
    auto toolkit = std::make_unique<QTranslator>();
    // Only the language part of the canonical name is used, so regional variants share one toolkit
    // catalogue. When the file is missing from Qt's translations directory, load fails and no
    // toolkit translator stays installed.
    if (toolkit->load(u"qtbase_"_s + intl::languagePart(intl::canonicalLocaleName(locale)),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        _toolkitTranslator = std::move(toolkit);
        QCoreApplication::installTranslator(_toolkitTranslator.get());
    }
    // Sent even when no translator changed (English), so every view re-reads its texts.
    QEvent languageChange(QEvent::LanguageChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &languageChange);
}

QString MyApp::currentLocation() const { return _router->currentLocation(); }

void MyApp::go(const QString& location) { _router->go(location); }

QCoro::Task<bool> MyApp::askConfirmation(QString title, QString content, QString confirmText, QString cancelText) {
    co_return co_await widgets::showConfirmationDialog(this, content, title, confirmText, cancelText);
}

void MyApp::showMessage(const QString& title, const QString& content, const QString& buttonText) {
    // Returns before the dialog is shown; the lambda holds its own copies of the three strings.
    core::fireAndForget([this, title, content, buttonText]() -> QCoro::Task<> {
        co_await widgets::showOkDialog(this, content, title, buttonText);
    });
}

void MyApp::showError(const QString& message) {
    // Does not block: open() shows the box window-modal and returns at once, and WA_DeleteOnClose
    // frees it when it is dismissed. The object names let tests find the box and its button.
    auto* box = new QMessageBox(QMessageBox::Critical, u"An Error Occurred"_s, message, QMessageBox::NoButton, window());
    box->setObjectName(u"errorDialog"_s);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->addButton(u"OK"_s, QMessageBox::AcceptRole)->setObjectName(u"errorDialogOk"_s);
    box->open();
}

} // namespace vouchly::shell
