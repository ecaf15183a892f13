#pragma once

#include "core/app_services.h"

#include <QCoroTask>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace vouchly::screens {

class LoginForm;

// The sign-in screen ("/login"): a card with the header actions, the logo, the form, the
// one error text, the terms footer and the app's version.
class LoginScreen : public QWidget {
    Q_OBJECT
public:
    explicit LoginScreen(core::AppServices& services, QWidget* parent = nullptr);

    // The web portal: the API base URL with every "api" replaced by "portal".
    static QString portalAddress(const QString& baseUrl);

    void login();

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QCoro::Task<> _login();
    void _openPortal(const QString& fragment);
    void _retranslate();

    core::AppServices& _services;
    QWidget* _card;
    QLineEdit* _email;
    QLineEdit* _password;
    QCheckBox* _rememberUser;
    LoginForm* _form;
    QLabel* _title;
    QLabel* _subtitle;
    QLabel* _error;
    QLabel* _version;
    bool _hasError = false;
    bool _busy = false;
};

} // namespace vouchly::screens
