/*
 * Builds the sign-in screen as a card centred inside a scrolling page, with a login form whose
 * signals start the login or open portal pages. A login runs as a fire-and-forget coroutine: _busy
 * blocks a second start, and QPointer checks let it end quietly if the screen is destroyed
 * meanwhile. When it finishes, it stores the preferences, records whether it failed, and goes to
 * the dashboard on success. _retranslate sets the card style, the texts and the error's
 * visibility, and resizeEvent keeps the card's width in step with the window.
 */
#include "screens/login/login_screen.h"

#include "core/error_scope.h"
#include "core/navigator_key.h"
#include "generated/intl/s.h"
#include "platform/platform.h"
#include "providers/home_screen_provider.h"
#include "screens/home/header_actions.h"
#include "screens/login/login_form.h"
#include "services/api_service.h"
#include "services/challenge_helper.h"
#include "services/features_allowed_manager.h"
#include "widgets/common/app_theme.h"
#include "widgets/common/kelvarion_progress_indicator.h"
#include "widgets/common/terms_and_conditions_footer.h"
#include "widgets/common/scrolling_page.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vouchly::screens {

// The widgets start without parents and are reparented into the card below. The form is handed the
// line edits and the checkbox, and takes them over as its own children.
LoginScreen::LoginScreen(core::AppServices& services, QWidget* parent)
    : QWidget(parent), _services(services), _card(new QWidget), _email(new QLineEdit), _password(new QLineEdit),
      _rememberUser(new QCheckBox), _form(new LoginForm(_email, _password, _rememberUser)), _title(new QLabel),
      _subtitle(new QLabel), _error(new QLabel), _version(new QLabel) {
    setObjectName(u"loginScreen"_s);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* page = new QWidget;
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(20, 24, 20, 24);
    pageLayout->addStretch();
    // Centred by stretches rather than by alignment: an aligned item is asked for its
    // height at the full page width, which under-measures the card's wrapped footer.
    auto* centred = new QHBoxLayout;
    centred->addStretch();
    centred->addWidget(_card);
    centred->addStretch();
    pageLayout->addLayout(centred);
    pageLayout->addStretch();
    outer->addWidget(widgets::scrollingPage(page, this));

    _card->setParent(page);
    _card->setObjectName(u"loginCard"_s);
    // A plain QWidget only paints a style-sheet background and border with WA_StyledBackground
    // set; without it the card's colour and outline would not show.
    _card->setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QVBoxLayout(_card);
    layout->setContentsMargins(36, 20, 36, 24);
    layout->setSpacing(10);

    auto* header = new QHBoxLayout;
    header->addStretch();
    header->addWidget(new HeaderActions(services, false, true, _card));
    layout->addLayout(header);

    auto* logo = new widgets::KelvarionProgressIndicator(64, _card);
    logo->setObjectName(u"loginLogo"_s);
    layout->addWidget(logo, 0, Qt::AlignHCenter);
    _title->setObjectName(u"loginTitle"_s);
    _title->setFont(widgets::appFont(26, QFont::Bold));
    _title->setAlignment(Qt::AlignCenter);
    layout->addWidget(_title);
    _subtitle->setObjectName(u"loginSubtitle"_s);
    _subtitle->setFont(widgets::appFont(17));
    _subtitle->setAlignment(Qt::AlignCenter);
    layout->addWidget(_subtitle);
    layout->addSpacing(8);

    _form->setParent(_card);
    layout->addWidget(_form);
    connect(_form, &LoginForm::loginRequested, this, &LoginScreen::login);
    // The fragment is appended to the portal address. For example, a server name "api-host"
    // becomes "portal-host#/register".
    connect(_form, &LoginForm::resetPasswordRequested, this, [this] { _openPortal(u"#/password-reset"_s); });
    connect(_form, &LoginForm::registerRequested, this, [this] { _openPortal(u"#/register"_s); });

    _error->setParent(_card);
    _error->setObjectName(u"loginError"_s);
    _error->setWordWrap(true);
    _error->setAlignment(Qt::AlignCenter);
    _error->setStyleSheet(u"color: #D32F2F;"_s);
    // It stays hidden until _retranslate applies _hasError after a failed attempt.
    _error->hide();
    layout->addWidget(_error);

    layout->addSpacing(8);
    auto* footer = new widgets::TermsAndConditionsFooter(_card);
    layout->addWidget(footer);
    _version->setParent(_card);
    _version->setObjectName(u"loginVersion"_s);
    _version->setAlignment(Qt::AlignCenter);
    _version->setStyleSheet(u"color: grey;"_s);
    layout->addWidget(_version);

    // The version text is computed once, when the screen opens.
    _version->setText(u"Version:"_s + providers::HomeScreenProvider::versionText());

    // Preferences: the address is refilled only when the user asked for it.
    const platform::PreferencesStore& preferences = *platform::current().preferences;
    // A missing preference counts as false, so a first launch shows an empty e-mail field and an
    // unchecked box.
    const bool remember = preferences.getBool(u"rememberUser"_s).value_or(false);
    _rememberUser->setChecked(remember);
    if (remember) {
        _email->setText(preferences.getString(u"username"_s).value_or(QString()));
    }
    // The native-style button is never allowed ("mac_customization"), so the standard
    // Login button stays; asking keeps the feature check the single place that decides.
    core::fireAndForget([&services]() -> QCoro::Task<> {
        co_await services.get<services::FeaturesAllowedManager>().isFeatureAllowed(u"mac_customization"_s);
    });
    _retranslate();
}

QString LoginScreen::portalAddress(const QString& baseUrl) {
    QString address = baseUrl;
    // replace works on the local copy and changes every occurrence, so baseUrl itself stays
    // untouched.
    return address.replace(u"api"_s, u"portal"_s);
}

void LoginScreen::_openPortal(const QString& fragment) {
    const QString address = portalAddress(_services.get<services::ApiService>().getServerName()) + fragment;
    platform::current().urlLauncher->openUrl(QUrl(address));
}

void LoginScreen::login() {
    // A Return press or click while a login is running is ignored instead of starting a second
    // request.
    if (_busy) {
        return;
    }
    // The guarded pointer means a screen destroyed before the task body runs gets no call.
    core::fireAndForget([self = QPointer<LoginScreen>(this)]() -> QCoro::Task<> {
        if (self) {
            co_await self->_login();
        }
    });
}

QCoro::Task<> LoginScreen::_login() {
    // Checked after the awaits: members may only be touched while the screen still exists.
    QPointer<LoginScreen> self(this);
    // The registry outlives every screen; this one may be gone when an await returns.
    core::AppServices& services = _services;
    _busy = true;
    _form->setBusy(true);
    // The inputs are read before the first await, so edits made while the request runs do not
    // change it.
    const QString email = _email->text();
    const QString password = _password->text();
    const bool remember = _rememberUser->isChecked();
    bool failed = false;
    // An exception from the challenge, the login call or the data refresh is caught and counts as
    // a failure; the preferences are written only after all of those succeed.
    try {
        const QString solution = co_await services.get<services::ChallengeHelper>().requestAndResolveChallenge();
        // A named request: GCC 12 destroys a temporary built inside a co_await expression
        // a second time when the awaited call throws.
        models::LoginRequest request{email, password, solution};
        co_await services.get<services::ApiService>().login(std::move(request));
        services.get<providers::HomeScreenProvider>().refreshUserData();
        platform::PreferencesStore& preferences = *platform::current().preferences;
        // The address is stored even when remembering is off; the constructor only puts it back
        // into the field when rememberUser is true.
        preferences.setString(u"username"_s, email);
        preferences.setBool(u"rememberUser"_s, remember);
    } catch (...) {
        failed = true;
    }
    if (!self) {
        co_return;
    }
    _busy = false;
    _form->setBusy(false);
    // Setting the flag and then calling _retranslate shows the error after a failure and hides an
    // earlier one after a success.
    _hasError = failed;
    _retranslate();
    if (!failed) {
        // Without a current navigation context the screen simply stays where it is.
        if (core::UiContext* context = core::navigatorKey().currentContext()) {
            context->go(u"/dashboard"_s);
        }
    }
}

void LoginScreen::_retranslate() {
    const intl::S s = intl::S::of();
    const widgets::ColorScheme& colors = widgets::currentColorScheme();
    // Rebuilt on each palette change, because the colours come from the current scheme, not from
    // the palette.
    _card->setStyleSheet(u"#loginCard { background-color: %1; border: 1px solid %2; border-radius: 20px; }"_s.arg(
        colors.surfaceContainerLow.name(), colors.outlineVariant.name()));
    _title->setText(s.appNameTM());
    _subtitle->setText(s.labelLoginDescription());
    _error->setText(s.labelErrorLoginFailed());
    _error->setVisible(_hasError);
}

void LoginScreen::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::PaletteChange) {
        _retranslate();
    }
    QWidget::changeEvent(event);
}

void LoginScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Above 700 pixels the card is fixed at 600. Below that it is the width minus the page's
    // 20-pixel side margins, with a floor of 0: a width of 500 gives 460, and 30 gives 0.
    _card->setFixedWidth(width() > 700 ? 600 : std::max(0, width() - 40));
}

} // namespace vouchly::screens
