/*
 * Lays out the app frame: a title bar with the title and header actions, a scrollable side drawer
 * whose width animates between two sizes, and a content area that holds one route's widget at a
 * time. The drawer panel is rebuilt from scratch on provider changes, on settled user data, on
 * content changes and on theme or language changes, each time through a deferred call instead of
 * directly. Each rebuild shows the user card and toggle at once and then loads the entries in a
 * coroutine. A build counter lets a finished load tell whether a newer rebuild has replaced its
 * panel. Job notifications are hooked up once, after the first show.
 */
#include "screens/home/home_screen.h"

#include "core/error_scope.h"
#include "core/navigator_key.h"
#include "generated/intl/s.h"
#include "screens/home/header_actions.h"
#include "services/async_processor.h"
#include "widgets/common/app_icons.h"
#include "widgets/common/app_theme.h"
#include "widgets/common/kelvarion_progress_indicator.h"
#include "widgets/common/plain_label.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVariantAnimation>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vouchly::screens {

namespace {
// A one-pixel line in the outline colour, added after entries whose dividerAfter flag is set; the
// colour is read when the line is made, so the next rebuild picks up a theme change.
QFrame* divider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFixedHeight(1);
    line->setStyleSheet(u"background-color: %1;"_s.arg(widgets::currentColorScheme().outlineVariant.name()));
    return line;
}
} // namespace

HomeScreen::HomeScreen(core::AppServices& services, QWidget* parent)
    : QWidget(parent), _services(services), _provider(services.get<providers::HomeScreenProvider>()),
      _drawerMenu(_provider, services.get<services::FeaturesAllowedManager>()), _title(new QLabel(this)),
      _headerActions(new HeaderActions(services, true, false, this)), _drawer(new QScrollArea(this)),
      _drawerAnimation(new QVariantAnimation(this)), _contentArea(new QWidget(this)) {
    setObjectName(u"homeScreen"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* titleBar = new QWidget(this);
    titleBar->setObjectName(u"homeTitleBar"_s);
    titleBar->setAttribute(Qt::WA_StyledBackground);
    auto* titleLayout = new QHBoxLayout(titleBar);
    titleLayout->setContentsMargins(20, 8, 16, 8);
    _title->setObjectName(u"homeTitle"_s);
    _title->setFont(widgets::appFont(20, QFont::Bold));
    titleLayout->addWidget(_title);
    titleLayout->addStretch();
    titleLayout->addWidget(_headerActions);
    layout->addWidget(titleBar);

    auto* body = new QHBoxLayout;
    body->setSpacing(0);
    _drawer->setObjectName(u"homeDrawer"_s);
    _drawer->setAttribute(Qt::WA_StyledBackground);
    _drawer->setFrameShape(QFrame::NoFrame);
    _drawer->setWidgetResizable(true);
    _drawer->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The starting width is set directly; only later width changes go through the animation.
    _drawer->setFixedWidth(_provider.isDrawerExpanded() ? kExpandedWidth : kCollapsedWidth);
    body->addWidget(_drawer);
    _contentArea->setObjectName(u"homeContentArea"_s);
    auto* contentLayout = new QVBoxLayout(_contentArea);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    body->addWidget(_contentArea, 1);
    layout->addLayout(body, 1);

    _drawerAnimation->setDuration(kAnimationMs);
    _drawerAnimation->setEasingCurve(QEasingCurve::InOutCubic);
    // Each animation step sets the drawer's fixed width, and the content area, with stretch 1,
    // takes the rest of the row.
    connect(_drawerAnimation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& width) { _drawer->setFixedWidth(width.toInt()); });
    // Rebuilt on the next turn of the event loop: the drawer's own toggle button starts a
    // rebuild that deletes it, and must not be deleted inside its click.
    connect(&_provider, &providers::HomeScreenProvider::changed, this, [this] {
        _animateDrawerWidth();
        _drawerChanged.request();
    });
    // New user data changes what the drawer shows but not its width, so only a rebuild is
    // requested.
    connect(&_provider, &providers::HomeScreenProvider::userDataSettled, this, [this] { _drawerChanged.request(); });
    _restyle();
    _rebuildDrawer();
}

void HomeScreen::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::LanguageChange) {
        // Deferred in the same way as the drawer rebuild, instead of restyling and rebuilding
        // inside the event handler.
        _themeOrLanguageChanged.request();
    }
    QWidget::changeEvent(event);
}

void HomeScreen::_restyle() {
    const widgets::ColorScheme& colors = widgets::currentColorScheme();
    _title->setText(intl::S::of().appNameTM());
    // %1 is the title bar colour, %2 the drawer and the panel inside its viewport, and %3 the
    // border lines; the selectors match object names, so other widgets keep their own styles.
    setStyleSheet(u"#homeTitleBar { background-color: %1; border-bottom: 1px solid %3; }"
                  "#homeDrawer, #homeDrawer > QWidget > QWidget { background-color: %2; }"
                  "#homeDrawer { border-right: 1px solid %3; }"_s.arg(
                      colors.surfaceContainer.name(), colors.surfaceContainerLow.name(), colors.outlineVariant.name()));
}

void HomeScreen::setContent(QWidget* content) {
    // The old content is hidden at once and deleted later, so a switch started from inside its own
    // handlers does not delete it while they are still running.
    if (_content) {
        _content->hide();
        _content->deleteLater();
    }
    _content = content;
    _contentArea->layout()->addWidget(content);
    content->show();
    // After the router has taken the new location, so the matching entry is highlighted.
    _drawerChanged.request();
}

void HomeScreen::_animateDrawerWidth() {
    // Stopping first lets a toggle during a running animation start from the current in-between
    // width instead of jumping: a collapse pressed at 190 pixels animates from 190 down to 80.
    _drawerAnimation->stop();
    _drawerAnimation->setStartValue(_drawer->width());
    _drawerAnimation->setEndValue(_provider.isDrawerExpanded() ? kExpandedWidth : kCollapsedWidth);
    _drawerAnimation->start();
}

void HomeScreen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The flag makes sure the notification callback is installed only once, even when the screen
    // is hidden and shown again.
    if (!_notificationsInstalled) {
        _notificationsInstalled = true;
        // After the first drawing, as a frame that is already on screen.
        QTimer::singleShot(0, this, &HomeScreen::_installJobNotifications);
    }
}

void HomeScreen::_installJobNotifications() {
    auto& processor = _services.get<services::AsyncProcessor>();
    // The callback holds only a QPointer to the screen, so a notice that arrives after the screen
    // is gone is dropped.
    processor.setNotificationCallback([frame = QPointer<HomeScreen>(this)](const QString& text) {
        if (frame) {
            showSnackBar(frame, text);
        }
    });
    _handLabelsToJobs();
}

void HomeScreen::_handLabelsToJobs() {
    const intl::S s = intl::S::of();
    // Gives the processor the translated texts for its completion notices; it is called again on a
    // language change once notifications are installed.
    _services.get<services::AsyncProcessor>().setLabels(s.labelTask(), s.labelCompletedSucessfully());
}

void HomeScreen::showSnackBar(QWidget* anyWidget, const QString& text) {
    // The bar is a child of the top-level window, so it floats over any screen. In a 1000 by 700
    // window the width is min(600, 952) = 600, and a 50-pixel-tall bar lands at x = (1000 - 600) /
    // 2 = 200, y = 700 - 50 - 24 = 626.
    QWidget* window = anyWidget->window();
    const widgets::ColorScheme& colors = widgets::currentColorScheme();
    auto* bar = new QLabel(text, window);
    bar->setObjectName(u"snackBar"_s);
    bar->setTextFormat(Qt::PlainText);
    bar->setWordWrap(true);
    bar->setStyleSheet(u"QLabel { background-color: %1; color: %2; border-radius: 8px; padding: 14px 18px; }"_s.arg(
        colors.inverseSurface.name(), colors.onInverseSurface.name()));
    bar->setFixedWidth(std::min(600, window->width() - 48));
    bar->adjustSize();
    bar->move((window->width() - bar->width()) / 2, window->height() - bar->height() - 24);
    bar->show();
    bar->raise();
    // The timer is tied to the bar, so the bar deletes itself after 3 seconds.
    QTimer::singleShot(3000, bar, &QObject::deleteLater);
}

QWidget* HomeScreen::_userCard(const providers::UserData& user, bool expanded) {
    const widgets::ColorScheme& colors = widgets::currentColorScheme();
    auto* card = new QWidget;
    card->setObjectName(u"userCard"_s);
    auto* layout = new QHBoxLayout(card);
    // When collapsed, the left margin is zero and the badge is centred; only the expanded card
    // adds the name and organisation lines.
    layout->setContentsMargins(expanded ? 16 : 0, 16, 16, 8);
    auto* badge = new QLabel(card);
    badge->setFixedSize(50, 50);
    badge->setAlignment(Qt::AlignCenter);
    badge->setPixmap(widgets::appIcon(widgets::AppIcon::user, colors.onPrimaryContainer, 28).pixmap(28, 28));
    badge->setStyleSheet(u"background-color: %1; border-radius: 25px;"_s.arg(colors.primaryContainer.name()));
    layout->addWidget(badge, 0, expanded ? Qt::Alignment() : Qt::AlignHCenter);
    if (expanded) {
        auto* names = new QVBoxLayout;
        names->setSpacing(2);
        auto* name = widgets::plainLabel(user.displayName, card, u"userCardName"_s);
        name->setFont(widgets::appFont(16, QFont::Bold));
        names->addWidget(name);
        // The organisation line appears only when orgName is present and not empty.
        if (user.orgName && !user.orgName->isEmpty()) {
            auto* org = widgets::plainLabel(*user.orgName, card, u"userCardOrganisation"_s);
            org->setFont(widgets::appFont(13));
            org->setStyleSheet(u"color: %1;"_s.arg(colors.onSurfaceVariant.name()));
            names->addWidget(org);
        }
        layout->addLayout(names, 1);
    }
    return card;
}

QWidget* HomeScreen::_entryButton(const DrawerEntry& entry, bool expanded, const QString& currentLocation) {
    const widgets::ColorScheme& colors = widgets::currentColorScheme();
    // The logout entry has no location and is never highlighted; other entries highlight only on
    // an exact match, so a deeper path under an entry's location does not highlight that entry.
    const bool highlighted = !entry.location.isEmpty() && entry.location == currentLocation;
    auto* button = new QPushButton;
    button->setObjectName(entry.objectName);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setIcon(widgets::appIcon(entry.icon, highlighted ? colors.onSecondaryContainer : colors.onSurfaceVariant, 36));
    button->setIconSize(QSize(36, 36));
    button->setToolTip(entry.label);
    button->setMinimumHeight(52);
    if (expanded) {
        button->setText(entry.secondLine.isEmpty() ? entry.label : QString(entry.label + u'\n' + entry.secondLine));
    }
    button->setStyleSheet(u"QPushButton { text-align: left; padding: 4px 12px; border-radius: 12px; font-size: 15px;"
                          " color: %1; background-color: %2; }"
                          "QPushButton:hover { background-color: %3; }"_s.arg(
                              highlighted ? colors.onSecondaryContainer.name() : colors.onSurface.name(),
                              highlighted ? colors.secondaryContainer.name() : u"transparent"_s,
                              highlighted ? colors.secondaryContainer.name() : colors.surfaceContainerHigh.name()));
    // Only for an expanded entry with a second line: the plain text set above is cleared, and the
    // label's left margin of 12 + 36 + 8 = 56 pixels clears the padding and the 36-pixel icon.
    if (!entry.secondLine.isEmpty() && expanded) {
        // The second line in red: a rich label laid over the button's text area.
        button->setText({});
        auto* label = new QLabel(button);
        label->setObjectName(entry.objectName + u"Label"_s);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Both texts are HTML-escaped because the label reads its text as rich text.
        label->setText(u"<div style='font-size:15px'>%1</div><div style='color:#D32F2F; font-size:12px'>%2</div>"_s.arg(
            entry.label.toHtmlEscaped(), entry.secondLine.toHtmlEscaped()));
        auto* inner = new QHBoxLayout(button);
        inner->setContentsMargins(12 + 36 + 8, 0, 8, 0);
        inner->addWidget(label);
    }
    if (entry.location.isEmpty()) {
        // The logout runs in a fire-and-forget task that holds the provider's address rather than
        // this screen.
        connect(button, &QPushButton::clicked, this, [this] {
            core::fireAndForget([provider = &_provider]() -> QCoro::Task<> { co_await provider->logout(); });
        });
    } else {
        // Other entries go to their location through the current UI context, and do nothing if
        // there is none.
        connect(button, &QPushButton::clicked, this, [location = entry.location] {
            if (core::UiContext* context = core::navigatorKey().currentContext()) {
                context->go(location);
            }
        });
    }
    return button;
}

void HomeScreen::_rebuildDrawer() {
    // Each rebuild takes a new number; the entry coroutine started below compares it with the
    // latest before touching the panel.
    const int build = ++_drawerBuild;
    const bool expanded = _provider.isDrawerExpanded();
    auto* panel = new QWidget;
    panel->setObjectName(u"drawerPanel"_s);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(10, 0, 10, 16);
    layout->setSpacing(4);
    // QScrollArea::setWidget deletes the previous panel, so widgets from an older build are gone
    // after this line.
    _drawer->setWidget(panel);

    const auto& userData = _provider.userData();
    using Status = providers::Pending<providers::UserData>::Status;
    // While user data is pending, failed or empty, the panel holds only a spinner or a message,
    // with no toggle and no entries.
    if (userData.status == Status::pending) {
        layout->addWidget(new widgets::KelvarionProgressIndicator(50, panel), 0, Qt::AlignHCenter);
        layout->addStretch();
        return;
    }
    if (userData.status == Status::failed) {
        layout->addWidget(widgets::plainLabel(u"Error: "_s + userData.error, panel, u"drawerError"_s));
        layout->addStretch();
        return;
    }
    if (!userData.value) {
        layout->addWidget(widgets::plainLabel(intl::S::of().labelNoDataAvailable(), panel, u"drawerNoData"_s));
        layout->addStretch();
        return;
    }
    layout->addWidget(_userCard(*userData.value, expanded));

    auto* toggleRow = new QHBoxLayout;
    toggleRow->addStretch();
    auto* toggle = new QToolButton(panel);
    toggle->setObjectName(u"drawerToggle"_s);
    toggle->setAutoRaise(true);
    toggle->setCursor(Qt::PointingHandCursor);
    toggle->setIconSize(QSize(24, 24));
    toggle->setIcon(widgets::appIcon(expanded ? widgets::AppIcon::collapse : widgets::AppIcon::expand,
                                     widgets::currentColorScheme().onSurfaceVariant));
    connect(toggle, &QToolButton::clicked, &_provider, &providers::HomeScreenProvider::toggleDrawer);
    toggleRow->addWidget(toggle);
    if (!expanded) {
        toggleRow->addStretch();
    }
    layout->addLayout(toggleRow);

    auto* entries = new QVBoxLayout;
    entries->setSpacing(4);
    // A spinner holds the entries slot until the coroutine deletes it and fills the same layout.
    auto* loading = new widgets::KelvarionProgressIndicator(50, panel);
    entries->addWidget(loading, 0, Qt::AlignHCenter);
    layout->addLayout(entries);
    layout->addSpacing(50);

    const auto& version = _provider.appVersion();
    if (version.status == providers::Pending<QString>::Status::ready) {
        auto* entry = new QPushButton(panel);
        entry->setObjectName(u"drawerVersion"_s);
        entry->setFlat(true);
        entry->setIcon(widgets::appIcon(widgets::AppIcon::version, widgets::currentColorScheme().onSurfaceVariant, 24));
        entry->setIconSize(QSize(24, 24));
        entry->setStyleSheet(u"QPushButton { text-align: left; padding: 4px 18px; color: %1; font-size: 13px; }"_s.arg(
            widgets::currentColorScheme().onSurfaceVariant.name()));
        // Collapsed, the version row shows only its icon; expanded, it reads the label, a colon
        // and the version.
        if (expanded) {
            entry->setText(intl::S::of().labelVersion() + u':' + *version.value);
        }
        layout->addWidget(entry);
    } else {
        layout->addWidget(widgets::plainLabel(u"Error fetching version"_s, panel, u"drawerVersionError"_s));
    }
    layout->addStretch();

    // The location is read once, when the build starts, and captured for the highlighting done
    // later in the coroutine.
    const QString location = core::navigatorKey().currentContext()
                                 ? core::navigatorKey().currentContext()->currentLocation()
                                 : QString();
    // The coroutine captures both this and a QPointer to it; this is dereferenced only after the
    // QPointer check shows the screen still exists.
    core::fireAndForget([this, self = QPointer<HomeScreen>(this), build, expanded, entries, loading,
                         location]() -> QCoro::Task<> {
        QList<DrawerEntry> items;
        QString error;
        try {
            items = co_await _drawerMenu.getdrawerItems(expanded);
        } catch (...) {
            error = core::currentExceptionText();
        }
        // When the screen is gone or a later build has set a new panel, the captured entries
        // layout and spinner belong to a deleted panel, so nothing is touched.
        if (!self || build != _drawerBuild) {
            co_return; // a newer build replaced this drawer
        }
        delete loading;
        // Past the build check, this is still the panel created by this build.
        QWidget* panel = _drawer->widget();
        if (!error.isEmpty()) {
            entries->addWidget(widgets::plainLabel(u"Error: "_s + error, panel, u"drawerError"_s));
            co_return;
        }
        // An empty list shows a notice, and the loop below then adds nothing.
        if (items.isEmpty()) {
            entries->addWidget(widgets::plainLabel(u"No items available"_s, panel, u"drawerNoItems"_s));
        }
        for (const DrawerEntry& item : items) {
            QWidget* button = _entryButton(item, expanded, location);
            // Buttons are made without a parent and put under the panel here, so the next rebuild
            // deletes them along with it.
            button->setParent(panel);
            entries->addWidget(button);
            if (item.dividerAfter) {
                entries->addWidget(divider(panel));
            }
        }
    });
}

} // namespace vouchly::screens
