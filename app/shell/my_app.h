#pragma once

#include "core/app_services.h"
#include "core/navigator_key.h"
#include "shell/app_router.h"
#include "screens/feedback/pending_feedback_record.h"

#include <QTranslator>
#include <QWidget>

#include <memory>

namespace vouchly::shell {

// The root view: binds theme, language and the route table, and is the UI context
// that code outside any screen reaches through the navigator key.
class MyApp : public QWidget, public core::UiContext {
    Q_OBJECT
public:
    // Shows the app's own route table.
    explicit MyApp(core::AppServices& services, QWidget* parent = nullptr);
    // Shows the given routes instead (a host embedding a subset, or a test).
    MyApp(core::AppServices& services, std::vector<Route> routes, QWidget* parent = nullptr);
    ~MyApp() override;

    AppRouter& router() { return *_router; }

    QString currentLocation() const override;
    void go(const QString& location) override;
    QCoro::Task<bool> askConfirmation(QString title, QString content, QString confirmText,
                                      QString cancelText) override;
    void showMessage(const QString& title, const QString& content, const QString& buttonText) override;
    void showError(const QString& message) override;

private:
    // Starts making the general feedback record (flow "GeneralFeedback", no context).
    std::shared_ptr<screens::PendingFeedbackRecord> _loadFeedbackModel();
    void _start(std::vector<Route> routes);
    void _applyTheme();
    void _applyLanguage();

    core::AppServices& _services;
    QWidget* _routerHost;
    std::unique_ptr<QTranslator> _toolkitTranslator; // Qt's own texts for its controls
    AppRouter* _router = nullptr;
};

} // namespace vouchly::shell
