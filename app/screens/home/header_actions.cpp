/*
 * Builds the row of title-bar buttons and keeps their icons, tooltips and language name in step
 * with the theme and language. The constructor always creates the theme and language buttons, and
 * creates the jobs button with its unseen-count badge and the settings button only when asked.
 * _refresh sets every icon and text, and it runs again on each palette or language change event.
 * The three open methods build dialogs: the job list, a language picker that sets the chosen code,
 * and a server field that saves the URL only when the dialog is accepted.
 */
#include "screens/home/header_actions.h"

#include "core/error_scope.h"
#include "generated/intl/locale_name.h"
#include "generated/intl/s.h"
#include "screens/jobs/async_jobs_page.h"
#include "services/api_service.h"
#include "services/async_processor.h"
#include "services/language_service.h"
#include "services/theme_service.h"
#include "widgets/common/app_dialogs.h"
#include "widgets/common/app_icons.h"
#include "widgets/common/app_theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vouchly::screens {

namespace {
// Side of each icon button in pixels; the badge position is derived from it.
constexpr int kButtonSize = 40;

QToolButton* iconButton(const QString& objectName, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setAutoRaise(true);
    button->setFixedSize(kButtonSize, kButtonSize);
    button->setIconSize(QSize(24, 24));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

struct Language {
    QString code;
    QString name;
};
// Languages offered by the picker, in display order; languageName and openLanguageDialog both
// match codes against this list, so a language missing here gets no name and no button.
const QList<Language>& languages() {
    static const QList<Language> list{{u"en"_s, u"English"_s}, {u"es"_s, u"Español"_s}, {u"hu"_s, u"Magyar"_s}};
    return list;
}
} // namespace

HeaderActions::HeaderActions(core::AppServices& services, bool showJobs, bool showSettings, QWidget* parent)
    : QWidget(parent), _services(services), _theme(iconButton(u"themeButton"_s, this)),
      _language(iconButton(u"languageButton"_s, this)), _languageName(new QLabel(this)) {
    setObjectName(u"headerActions"_s);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);

    // _jobs and _badge stay null when showJobs is false; _refresh checks _jobs before it touches
    // either.
    if (showJobs) {
        _jobs = iconButton(u"jobsButton"_s, this);
        connect(_jobs, &QToolButton::clicked, this, &HeaderActions::openJobsDialog);
        layout->addWidget(_jobs);
        // Lies over the jobs button's lower left corner.
        _badge = new QToolButton(_jobs);
        _badge->setObjectName(u"jobsBadge"_s);
        _badge->setCursor(Qt::PointingHandCursor);
        _badge->setStyleSheet(u"QToolButton { background-color: #D32F2F; color: white; border: none; border-radius: 9px;"
                              " font-size: 11px; font-weight: bold; padding: 0px; }"_s);
        _badge->setFixedSize(18, 18);
        // y = kButtonSize - 18 = 40 - 18 = 22, which puts the bottom of the 18-pixel badge level
        // with the bottom of the button.
        _badge->move(0, kButtonSize - 18);
        connect(_badge, &QToolButton::clicked, this, &HeaderActions::openJobsDialog);
        // The badge count follows every change the processor reports, not only the refreshes on
        // theme or language change.
        connect(&_services.get<services::AsyncProcessor>(), &services::AsyncProcessor::changed, this,
                &HeaderActions::_updateBadge);
    }
    connect(_theme, &QToolButton::clicked, this, [this] { _services.get<services::ThemeService>().toggleTheme(); });
    layout->addWidget(_theme);
    connect(_language, &QToolButton::clicked, this, &HeaderActions::openLanguageDialog);
    layout->addWidget(_language);
    _languageName->setObjectName(u"languageName"_s);
    _languageName->setFont(widgets::appFont(15, QFont::Bold));
    layout->addWidget(_languageName);
    if (showSettings) {
        _settings = iconButton(u"settingsButton"_s, this);
        connect(_settings, &QToolButton::clicked, this, &HeaderActions::openServerDialog);
        layout->addSpacing(4);
        layout->addWidget(_settings);
    }
    // Theme and language changes reach the row as palette and language change events.
    _refresh();
}

QString HeaderActions::languageName(const QString& code) {
    // The code is canonicalised and cut to its language part before the lookup; when no entry
    // matches, the result is empty and the label next to the button stays blank.
    const QString language = intl::languagePart(intl::canonicalLocaleName(code));
    for (const Language& entry : languages()) {
        if (entry.code == language) {
            return entry.name;
        }
    }
    return {};
}

void HeaderActions::_refresh() {
    const bool dark = _services.get<services::ThemeService>().isDarkMode();
    const QColor color = widgets::currentColorScheme().onSurface;
    const intl::S s = intl::S::of();
    // Runs from the constructor and from changeEvent, so each optional button is checked for null
    // before use.
    if (_jobs) {
        _jobs->setIcon(widgets::appIcon(widgets::AppIcon::tasks, color));
        _jobs->setToolTip(s.labelAsyncJobs());
        _updateBadge();
    }
    // The theme button shows the mode a click switches to: the light-mode icon while dark, the
    // dark-mode icon while light.
    _theme->setIcon(widgets::appIcon(dark ? widgets::AppIcon::lightMode : widgets::AppIcon::darkMode, color));
    _language->setIcon(widgets::appIcon(widgets::AppIcon::language, color));
    _language->setToolTip(s.labelSelectLanguage());
    _languageName->setText(languageName(_services.get<services::LanguageService>().language()));
    if (_settings) {
        _settings->setIcon(widgets::appIcon(widgets::AppIcon::settings, color));
        _settings->setToolTip(s.labelSetServer());
    }
}

void HeaderActions::_updateBadge() {
    const int unseen = _services.get<services::AsyncProcessor>().unseenJobCount();
    // Hidden at zero, but the text is still set, so the number is up to date when the badge shows
    // again.
    _badge->setVisible(unseen > 0);
    _badge->setText(QString::number(unseen));
}

void HeaderActions::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::PaletteChange) {
        _refresh();
    }
    QWidget::changeEvent(event);
}

void HeaderActions::openJobsDialog() {
    auto& processor = _services.get<services::AsyncProcessor>();
    const intl::S s = intl::S::of();
    // The page is made without a parent and handed to a fire-and-forget task that awaits the
    // dialog, so this method returns at once; the row is passed as a QPointer, which becomes null
    // if the row is deleted while the task runs.
    auto* page = new AsyncJobsPage(processor);
    core::fireAndForget([context = QPointer<QWidget>(this), page, title = s.labelAsyncJobs(),
                         button = s.labelOk()]() -> QCoro::Task<> {
        co_await widgets::showOkDialog(context, page, title, button);
    });
}

void HeaderActions::openLanguageDialog() {
    auto* list = new QWidget;
    auto* layout = new QVBoxLayout(list);
    layout->setContentsMargins(0, 0, 0, 0);
    const QSize window = this->window()->size();
    auto* dialog = new widgets::AppDialog(this, intl::S::of().labelSelectLanguage(), list,
                                          QSize(std::min(420, window.width() - 40), 280));
    dialog->setObjectName(u"languageDialog"_s);
    dialog->setClosableByEscape(true);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The current code is reduced the same way as in languageName, so it compares directly with
    // the table codes.
    const QString current = intl::languagePart(
        intl::canonicalLocaleName(_services.get<services::LanguageService>().language()));
    for (const Language& entry : languages()) {
        auto* button = new QPushButton(entry.name, list);
        button->setObjectName(u"languageOption_"_s + entry.code);
        button->setFlat(true);
        button->setCheckable(true);
        // Only the current language's button is checked and gets a trailing tick.
        button->setChecked(entry.code == current);
        button->setStyleSheet(u"text-align: left; padding-left: 12px;"_s);
        if (entry.code == current) {
            button->setText(entry.name + u"  ✓"_s);
        }
        // The dialog is accepted before the language is set, so the picker closes before the
        // change spreads through the app.
        connect(button, &QPushButton::clicked, dialog, [this, dialog, code = entry.code] {
            dialog->accept();
            _services.get<services::LanguageService>().setLanguage(code);
        });
        layout->addWidget(button);
    }
    layout->addStretch();
    dialog->present();
}

void HeaderActions::openServerDialog() {
    auto& api = _services.get<services::ApiService>();
    // The field starts with the current server name; nothing is saved until the dialog finishes.
    auto* field = new QLineEdit(api.getServerName());
    field->setObjectName(u"serverUrlField"_s);
    field->setPlaceholderText(intl::S::of().labelSetServerUrl());
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(intl::S::of().labelSetServerUrl(), content);
    layout->addWidget(label);
    layout->addWidget(field);
    layout->addStretch();
    const QSize window = this->window()->size();
    auto* dialog = new widgets::AppDialog(this, intl::S::of().labelSetServer(), content,
                                          QSize(std::min(520, window.width() - 40), 240));
    dialog->setObjectName(u"serverDialog"_s);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->addButton(intl::S::of().labelCancel(), QDialog::Rejected, widgets::AppDialog::ButtonKind::Text,
                      u"serverDialogCancel"_s);
    dialog->addButton(intl::S::of().labelSave(), QDialog::Accepted, widgets::AppDialog::ButtonKind::FilledSecondary,
                      u"serverDialogSave"_s);
    // The handler captures the service by reference and the field pointer; only on Accepted does
    // the field's text become the server URL, while Cancel or closing leaves it unchanged.
    connect(dialog, &QDialog::finished, this, [&api, field](int result) {
        if (result == QDialog::Accepted) {
            api.setServerUrl(field->text());
        }
    });
    dialog->present();
}

} // namespace vouchly::screens
