/*
 * Shows the dashboard inside a scrolling column and rebuilds its body from scratch whenever the
 * home screen provider changes or settles its user data, or when the language or palette changes.
 * Each rebuild discards the previous body and then shows one of three things, depending on the
 * user data state: a spinner, an error, or the greeting, recent-list and portal sections. The
 * recent list then loads asynchronously. A build counter and a guarded pointer to the body keep a
 * slow load from writing into a body that has since been replaced.
 */
#include "screens/dashboard/dashboard_content.h"

#include "core/error_scope.h"
#include "generated/intl/s.h"
#include "platform/platform.h"
#include "providers/home_screen_provider.h"
#include "services/local_vek_index.h"
#include "widgets/common/app_theme.h"
#include "widgets/common/kelvarion_progress_indicator.h"
#include "widgets/common/scrolling_page.h"
#include "widgets/common/plain_label.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vouchly::screens {

namespace {
constexpr int kCardSpacing = 16;
constexpr int kCardMinWidth = 200;
constexpr int kCardMaxWidth = 400;

// Shared by the card titles and the section headings: a plain label in the bold app font at the
// given size.
QLabel* heading(const QString& text, int size, QWidget* parent, const QString& objectName) {
    QLabel* label = widgets::plainLabel(text, parent, objectName);
    label->setFont(widgets::appFont(size, QFont::Bold));
    return label;
}

// Cards flow left to right and wrap, as many per row as fit between 200 and 400 wide.
class CardFlow : public QWidget {
public:
    explicit CardFlow(QWidget* parent) : QWidget(parent), _grid(new QGridLayout(this)) {
        _grid->setContentsMargins(0, 0, 0, 0);
        _grid->setSpacing(kCardSpacing);
    }
    // Each card is reparented to the flow and clamped to 200–400 wide before the grid is laid out
    // again. The list keeps insertion order, which is also the grid order.
    void addCard(QWidget* card) {
        card->setParent(this);
        card->setMinimumWidth(kCardMinWidth);
        card->setMaximumWidth(kCardMaxWidth);
        _cards.append(card);
        _place();
    }

protected:
    // The column count depends on the width, so every resize may reflow the grid; _place returns
    // early when nothing has changed.
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        _place();
    }

private:
    void _place() {
        // Columns are counted against the minimum card width plus 60 and the spacing. At 800 wide,
        // (800 + 16) / (200 + 60 + 16) gives 2. Below 260 wide the division gives 0, and max keeps
        // one column.
        const int columns = std::max(1, (width() + kCardSpacing) / (kCardMinWidth + 60 + kCardSpacing));
        // Skips the relayout when the column count is unchanged and every card is already in the
        // grid. A newly added card makes the counts differ, which forces a pass.
        if (columns == _columns && _grid->count() == _cards.size()) {
            return;
        }
        _columns = columns;
        // Every card is taken out and added again, so its row and column are recomputed from its
        // index: with 3 columns, index 4 lands at row 1, column 1.
        for (QWidget* card : std::as_const(_cards)) {
            _grid->removeWidget(card);
        }
        for (int i = 0; i < _cards.size(); ++i) {
            _grid->addWidget(_cards[i], i / columns, i % columns, Qt::AlignLeft | Qt::AlignTop);
        }
        // An empty stretching column after the last one keeps the cards packed to the left.
        _grid->setColumnStretch(columns, 1);
    }

    QGridLayout* _grid;
    QList<QWidget*> _cards;
    int _columns = 0;
};

// Builds one rounded card for a recently opened entry: its name as a heading, and a rich-text
// last-accessed line whose label is HTML-escaped. The date comes from formatLastAccessed, whose
// format gives only digits and separators.
QWidget* recentCard(const models::LocalVekModel& vek, QWidget* parent) {
    const widgets::ColorScheme& colors = widgets::currentColorScheme();
    auto* card = new QFrame(parent);
    card->setObjectName(u"recentVekCard"_s);
    // The stylesheet is scoped by object name, so the background and radius do not cascade to the
    // labels inside.
    card->setStyleSheet(u"#recentVekCard { background-color: %1; border-radius: 12px; }"_s.arg(
        colors.surfaceContainerLow.name()));
    auto* shadow = new QGraphicsDropShadowEffect(card);
    shadow->setBlurRadius(12);
    shadow->setOffset(0, 2);
    shadow->setColor(QColor(0, 0, 0, 60));
    card->setGraphicsEffect(shadow);
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(6);
    QLabel* name = heading(vek.vekName, 16, card, u"recentVekName"_s);
    layout->addWidget(name);
    auto* accessed = new QLabel(card);
    accessed->setObjectName(u"recentVekLastAccessed"_s);
    accessed->setTextFormat(Qt::RichText);
    accessed->setFont(widgets::appFont(12));
    accessed->setText(u"<b>%1: </b>%2"_s.arg(intl::S::of().labelLastAccessed().toHtmlEscaped(),
                                             DashboardContent::formatLastAccessed(vek.lastTimeAccessed.dateTime)));
    layout->addWidget(accessed);
    return card;
}
} // namespace

DashboardContent::DashboardContent(core::AppServices& services, QWidget* parent)
    : QWidget(parent), _services(services) {
    setObjectName(u"dashboardContent"_s);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // _column lays out the page that scrollingPage wraps; each rebuilt body is appended to it.
    auto* page = new QWidget;
    _column = new QVBoxLayout(page);
    _column->setContentsMargins(32, 28, 32, 28);
    outer->addWidget(widgets::scrollingPage(page, this));

    auto& provider = _services.get<providers::HomeScreenProvider>();
    // Drawer toggles and settled user data both trigger a full rebuild.
    connect(&provider, &providers::HomeScreenProvider::changed, this, &DashboardContent::_rebuild);
    connect(&provider, &providers::HomeScreenProvider::userDataSettled, this, &DashboardContent::_rebuild);
    _rebuild();
}

QString DashboardContent::formatLastAccessed(const QDateTime& time) {
    return time.toLocalTime().toString(u"yyyy-MM-dd HH:mm"_s);
}

// Language and palette changes go through _themeOrLanguageChanged, whose callback runs _rebuild.
void DashboardContent::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::PaletteChange) {
        _themeOrLanguageChanged.request();
    }
    QWidget::changeEvent(event);
}

void DashboardContent::_rebuild() {
    // The build number is taken before any await, so the recent-list task can tell whether a newer
    // rebuild has replaced its body.
    const int build = ++_build;
    // Deleting the old body also deletes its child widgets and layouts, including the spinner and
    // layout that an older task captured. That task's guarded pointer then reads null.
    delete _body;
    _body = new QWidget(_column->parentWidget());
    _body->setObjectName(u"dashboardBody"_s);
    auto* layout = new QVBoxLayout(_body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    _column->addWidget(_body);

    const auto& userData = _services.get<providers::HomeScreenProvider>().userData();
    using Status = providers::Pending<providers::UserData>::Status;
    // While user data is pending, only a centred spinner is shown; the settled signal brings a
    // rebuild with the real content.
    if (userData.status == Status::pending) {
        layout->addWidget(new widgets::KelvarionProgressIndicator(50, _body), 0, Qt::AlignHCenter);
        layout->addStretch();
        return;
    }
    // A ready state with no value counts as no data and shows the localized no-data text. A
    // failure shows the error as plain text, so it is not parsed as markup.
    if (userData.status == Status::failed || !userData.value) {
        auto* text = new QLabel(userData.status == Status::failed ? QString(u"Error: "_s + userData.error)
                                                                  : intl::S::of().labelNoDataAvailable(),
                                _body);
        text->setObjectName(u"dashboardUserError"_s);
        text->setTextFormat(Qt::PlainText);
        layout->addWidget(text);
        layout->addStretch();
        return;
    }
    const intl::S s = intl::S::of();
    layout->addWidget(heading(s.labelHello() + u", "_s + userData.value->displayName + u". "_s + s.labelWelcome() + u'!',
                              24, _body, u"dashboardGreeting"_s));
    layout->addSpacing(8);
    layout->addWidget(heading(s.labelRecentlyOpened(), 20, _body, u"dashboardRecentlyOpened"_s));

    // The recent section starts as a spinner in its own layout; the task below replaces it with
    // cards or a message once the list arrives.
    auto* recent = new QVBoxLayout;
    auto* loading = new widgets::KelvarionProgressIndicator(50, _body);
    recent->addWidget(loading, 0, Qt::AlignLeft);
    layout->addLayout(recent);
    layout->addSpacing(8);

    layout->addWidget(heading(s.labelRecommended(), 20, _body, u"dashboardRecommended"_s));
    auto* learnMore = new QLabel(_body);
    learnMore->setObjectName(u"dashboardLearnMore"_s);
    learnMore->setWordWrap(true);
    learnMore->setTextFormat(Qt::RichText);
    // arg fills the placeholders in number order: the learn-more text goes to %1, the click text
    // to %2 inside the link, the explore text to %3 after it, and the portal constant to %4 as the
    // href. Only the localized pieces are escaped.
    learnMore->setText(u"%1 - <a href='%4' style='color:#1E88E5; text-decoration:none'>%2</a> %3"_s.arg(
        s.labelLearnMore().toHtmlEscaped(), s.labelClick().toHtmlEscaped(), s.labelExploreFurther().toHtmlEscaped(),
        QString::fromLatin1(kPortalUrl)));
    learnMore->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    // Link clicks are handed to the platform URL launcher rather than opened by the label itself.
    connect(learnMore, &QLabel::linkActivated, this,
            [](const QString& url) { platform::current().urlLauncher->openUrl(QUrl(url)); });
    layout->addWidget(learnMore);
    layout->addStretch();

    // The body is tested first, so _build is read only while the body, and so the page that owns
    // it, still exists.
    QPointer<QWidget> body = _body;
    core::fireAndForget([this, body, build, recent, loading]() -> QCoro::Task<> {
        QList<models::LocalVekModel> veks;
        QString error;
        try {
            veks = co_await _services.get<services::LocalVekIndex>().getTop5Veks();
        } catch (...) {
            error = core::currentExceptionText();
        }
        if (!body || build != _build) {
            co_return;
        }
        // The spinner is removed in every outcome. When choosing the message, an error takes
        // precedence over an empty list.
        delete loading;
        if (!error.isEmpty() || veks.isEmpty()) {
            auto* text = new QLabel(error.isEmpty() ? u"No recent activity available"_s : QString(u"Error: "_s + error), body);
            text->setObjectName(u"dashboardRecentEmpty"_s);
            text->setTextFormat(Qt::PlainText);
            recent->addWidget(text);
            co_return;
        }
        // Cards are built in the order getTop5Veks returned them.
        auto* flow = new CardFlow(body);
        flow->setObjectName(u"dashboardRecentCards"_s);
        for (const models::LocalVekModel& vek : veks) {
            flow->addCard(recentCard(vek, flow));
        }
        recent->addWidget(flow);
    });
}

} // namespace vouchly::screens
