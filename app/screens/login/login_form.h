#pragma once

#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace vouchly::widgets {
class KelvarionProgressIndicator;
}

namespace vouchly::screens {

// The sign-in fields: e-mail (checked as typed, never blocking), password with its eye
// button, "Remember username", the two portal links and the Login button, which a
// progress indicator replaces while busy.
class LoginForm : public QWidget {
    Q_OBJECT
public:
    // The check is case-sensitive on purpose: capitals mark the address as invalid.
    static bool isValidEmail(const QString& text);

    LoginForm(QLineEdit* email, QLineEdit* password, QCheckBox* rememberUser, QWidget* parent = nullptr);

    void setBusy(bool busy);
    void setPasswordShown(bool shown);
    bool isEmailValid() const { return _emailValid; }

Q_SIGNALS:
    void loginRequested();
    void resetPasswordRequested();
    void registerRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    void _retranslate();

    QLineEdit* _email;
    QLineEdit* _password;
    QCheckBox* _rememberUser;
    QLabel* _emailLabel;
    QLabel* _emailError;
    QLabel* _passwordLabel;
    QToolButton* _eye;
    QLabel* _resetPassword;
    QLabel* _register;
    QPushButton* _login;
    widgets::KelvarionProgressIndicator* _busy;
    bool _emailValid = true;
    bool _passwordShown = false;
};

} // namespace vouchly::screens
