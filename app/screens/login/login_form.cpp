/*
 * Lays out the sign-in fields around line edits and a checkbox that the caller creates, taking
 * them over as its own children. Typing in the e-mail field re-checks it each time and shows or
 * hides the error line, and isEmailValid reports the result. The eye button, the Return key, the
 * links and the Login button either toggle local state or emit the form's signals, and the owner
 * reacts to those. All texts, link colours and the eye icon come from _retranslate, which runs at
 * construction, whenever visibility is toggled and on each language or palette change.
 */
#include "screens/login/login_form.h"

#include "generated/intl/s.h"
#include "widgets/common/app_icons.h"
#include "widgets/common/app_theme.h"
#include "widgets/common/kelvarion_progress_indicator.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vouchly::screens {

bool LoginForm::isValidEmail(const QString& text) {
    static const QRegularExpression pattern(u"^[a-z0-9._%+-]+@[a-z0-9.-]+\\.[a-z]{2,}$"_s);
    return pattern.match(text).hasMatch();
}

// _eye is made a child of the password field, not of the form, so it is drawn inside the field's
// frame.
LoginForm::LoginForm(QLineEdit* email, QLineEdit* password, QCheckBox* rememberUser, QWidget* parent)
    : QWidget(parent), _email(email), _password(password), _rememberUser(rememberUser), _emailLabel(new QLabel(this)),
      _emailError(new QLabel(this)), _passwordLabel(new QLabel(this)), _eye(new QToolButton(password)),
      _resetPassword(new QLabel(this)), _register(new QLabel(this)), _login(new QPushButton(this)),
      _busy(new widgets::KelvarionProgressIndicator(40, this)) {
    setObjectName(u"loginForm"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);

    // Reparenting hands ownership of the caller's widget to the form, so it is deleted with the
    // form.
    _email->setParent(this);
    _email->setObjectName(u"loginEmail"_s);
    _email->setMinimumHeight(44);
    _emailLabel->setBuddy(_email);
    layout->addWidget(_emailLabel);
    layout->addWidget(_email);
    _emailError->setObjectName(u"loginEmailError"_s);
    _emailError->setStyleSheet(u"color: #D32F2F;"_s);
    _emailError->hide();
    layout->addWidget(_emailError);
    // The check only runs on edits. _emailValid starts true, so an untouched empty field shows no
    // error, but clearing the field after typing fails the pattern and shows it.
    connect(_email, &QLineEdit::textChanged, this, [this](const QString& text) {
        _emailValid = isValidEmail(text);
        _emailError->setVisible(!_emailValid);
    });

    layout->addSpacing(6);
    _password->setParent(this);
    _password->setObjectName(u"loginPassword"_s);
    _password->setMinimumHeight(44);
    _password->setEchoMode(QLineEdit::Password);
    // The 36-pixel right text margin covers the 20-pixel icon plus the eye layout's 6-pixel
    // margin, so typed text never runs under the button.
    _password->setTextMargins(0, 0, 36, 0);
    _passwordLabel->setBuddy(_password);
    layout->addWidget(_passwordLabel);
    layout->addWidget(_password);
    _eye->setObjectName(u"loginShowPassword"_s);
    _eye->setAutoRaise(true);
    _eye->setCursor(Qt::PointingHandCursor);
    _eye->setIconSize(QSize(20, 20));
    connect(_eye, &QToolButton::clicked, this, [this] { setPasswordShown(!_passwordShown); });
    // A layout set on the line edit itself, with a leading stretch, pins the eye button to the
    // field's right edge.
    auto* eyeLayout = new QHBoxLayout(_password);
    eyeLayout->setContentsMargins(0, 0, 6, 0);
    eyeLayout->addStretch();
    eyeLayout->addWidget(_eye);
    // Return in the password field triggers the same signal as the button, so the owner handles
    // one request path.
    connect(_password, &QLineEdit::returnPressed, this, &LoginForm::loginRequested);

    auto* rememberRow = new QHBoxLayout;
    _rememberUser->setParent(this);
    _rememberUser->setObjectName(u"loginRememberUser"_s);
    rememberRow->addWidget(_rememberUser);
    rememberRow->addStretch();
    _resetPassword->setObjectName(u"loginResetPassword"_s);
    // The links' href is only "#", so nothing is opened here; the click just becomes the form's
    // signal.
    connect(_resetPassword, &QLabel::linkActivated, this, &LoginForm::resetPasswordRequested);
    rememberRow->addWidget(_resetPassword);
    layout->addSpacing(4);
    layout->addLayout(rememberRow);
    _register->setObjectName(u"loginRegister"_s);
    connect(_register, &QLabel::linkActivated, this, &LoginForm::registerRequested);
    layout->addWidget(_register, 0, Qt::AlignRight);

    layout->addSpacing(10);
    _login->setObjectName(u"loginButton"_s);
    _login->setDefault(true);
    // The style sheet's height, stated to the layout too: the card re-styles its children
    // after the layout has measured them.
    _login->setMinimumHeight(40);
    connect(_login, &QPushButton::clicked, this, &LoginForm::loginRequested);
    layout->addWidget(_login, 0, Qt::AlignHCenter);
    _busy->setObjectName(u"loginBusy"_s);
    _busy->hide();
    layout->addWidget(_busy, 0, Qt::AlignHCenter);
    _retranslate();
}

// Only the button is swapped for the spinner; the fields stay editable, and the owner guards
// against repeated requests.
void LoginForm::setBusy(bool busy) {
    _login->setVisible(!busy);
    _busy->setVisible(busy);
}

void LoginForm::setPasswordShown(bool shown) {
    _passwordShown = shown;
    // _retranslate has to follow, because the eye icon depends on _passwordShown.
    _password->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
    _retranslate();
}

void LoginForm::_retranslate() {
    const intl::S s = intl::S::of();
    const widgets::ColorScheme& colors = widgets::currentColorScheme();
    // %1 takes the theme's primary colour and %2 the label. Labels are HTML-escaped first, so a
    // translation containing "<" or "&" cannot break the link markup.
    const QString link = u"<a href='#' style='color:%1; text-decoration:none'>%2</a>"_s;
    _emailLabel->setText(s.labelEmail());
    _emailError->setText(s.labelValidationError());
    _passwordLabel->setText(s.labelPassword());
    // The icon shows the action the click will perform: the crossed-out eye while the password is
    // visible.
    _eye->setIcon(widgets::appIcon(_passwordShown ? widgets::AppIcon::visibilityOff : widgets::AppIcon::visibility,
                                   colors.onSurfaceVariant, 20));
    _rememberUser->setText(s.labelRememberUsername());
    _resetPassword->setText(link.arg(colors.primary.name(), s.labelResetPassword().toHtmlEscaped()));
    _register->setText(link.arg(colors.primary.name(), s.labelRegisterAccount().toHtmlEscaped()));
    _login->setText(s.labelLogin());
}

void LoginForm::changeEvent(QEvent* event) {
    // PaletteChange is handled too, because the link colour and the icon tint are read from the
    // current colour scheme.
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::PaletteChange) {
        _retranslate();
    }
    QWidget::changeEvent(event);
}

} // namespace vouchly::screens
