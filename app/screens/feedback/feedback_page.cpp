/*
 * Shows a rating-and-comment form for a feedback record and sends the record through the API
 * service. The constructor builds the layout, wires five star buttons and the optional Skip
 * button, and draws all texts once. It then starts an asynchronous read of the user's name and
 * session id, which redraws the greeting when it completes. Every visible text and icon comes from
 * _retranslate, which runs again on a rating, language or palette change. Submitting copies
 * rating, comment and session into the record and awaits the API. Success closes the enclosing
 * dialog and/or calls the submitted callback; failure shows an OK dialog.
 */
#include "screens/feedback/feedback_page.h"

#include "core/error_scope.h"
#include "generated/intl/s.h"
#include "services/api_service.h"
#include "services/theme_service.h"
#include "widgets/common/app_dialogs.h"
#include "widgets/common/app_icons.h"
#include "widgets/common/app_theme.h"
#include "widgets/common/plain_label.h"

#include <QDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vouchly::screens {

FeedbackPage::FeedbackPage(core::AppServices& services, models::FeedbackModel& record, FeedbackPageOptions options,
                           QWidget* parent)
    : QWidget(parent), _services(services), _record(record), _options(std::move(options)), _icon(new QLabel(this)),
      _greeting(widgets::plainLabel({}, this, u"feedbackGreeting"_s)),
      _title(widgets::plainLabel({}, this, u"feedbackTitle"_s)),
      _subtitle(widgets::plainLabel({}, this, u"feedbackSubtitle"_s)),
      _prompt(widgets::plainLabel({}, this, u"feedbackPrompt"_s)),
      _comment(new QTextEdit(this)), _submitButton(new QPushButton(this)) {
    setObjectName(u"feedbackPage"_s);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* column = new QWidget(this);
    // The form is capped at 1000 wide and kept at the top; any width beyond that stays empty.
    column->setMaximumWidth(1000);
    outer->addWidget(column, 1, Qt::AlignTop);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(40, 40, 40, 40);
    layout->setSpacing(14);

    auto* greetingRow = new QHBoxLayout;
    greetingRow->setSpacing(12);
    _icon->setFixedSize(36, 36);
    greetingRow->addWidget(_icon);
    _greeting->setFont(widgets::appFont(28, QFont::Bold));
    greetingRow->addWidget(_greeting, 1);
    layout->addLayout(greetingRow);
    _title->setFont(widgets::appFont(18, QFont::Bold));
    layout->addWidget(_title);
    _subtitle->setFont(widgets::appFont(15));
    layout->addWidget(_subtitle);

    auto* stars = new QHBoxLayout;
    stars->setSpacing(4);
    // Star k sets the rating to k, so a chosen rating runs from 1 to 5. _rating stays 0 until a
    // star is clicked, and 0 is what gets sent if none is.
    for (int k = 1; k <= 5; ++k) {
        auto* star = new QToolButton(this);
        star->setObjectName(u"feedbackStar%1"_s.arg(k));
        star->setAutoRaise(true);
        star->setCursor(Qt::PointingHandCursor);
        star->setIconSize(QSize(36, 36));
        connect(star, &QToolButton::clicked, this, [this, k] { _setRating(k); });
        stars->addWidget(star);
        _stars.append(star);
    }
    stars->addStretch();
    layout->addLayout(stars);

    _prompt->setFont(widgets::appFont(15));
    layout->addWidget(_prompt);
    _comment->setObjectName(u"feedbackComment"_s);
    _comment->setAcceptRichText(false);
    const int lineHeight = _comment->fontMetrics().lineSpacing();
    // Sized to three text lines: with a 16-pixel line spacing, the box is 16 * 3 + 28 = 76 pixels
    // tall.
    _comment->setFixedHeight(lineHeight * 3 + 28);
    layout->addWidget(_comment);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    if (_options.showSkip) {
        _skip = new QPushButton(this);
        _skip->setObjectName(u"feedbackSkip"_s);
        _skip->setFlat(true);
        // Skip runs its callback before closing, so the callback still finds the dialog open.
        connect(_skip, &QPushButton::clicked, this, [this] {
            if (_options.onSkip) {
                _options.onSkip();
            }
            if (_options.closeWhenDone) {
                _closeDialog();
            }
        });
        buttons->addWidget(_skip);
    }
    _submitButton->setObjectName(u"feedbackSubmit"_s);
    connect(_submitButton, &QPushButton::clicked, this, &FeedbackPage::submit);
    buttons->addWidget(_submitButton);
    layout->addLayout(buttons);
    layout->addStretch();

    _retranslate();
    // The guarded pointer lets the task skip the load if the page is destroyed before the task
    // runs.
    core::fireAndForget([self = QPointer<FeedbackPage>(this)]() -> QCoro::Task<> {
        if (self) {
            co_await self->_loadSession();
        }
    });
}

QCoro::Task<> FeedbackPage::_loadSession() {
    // Read while the page opens; a failure leaves the defaults and the page still works.
    QPointer<FeedbackPage> self(this);
    auto& api = _services.get<services::ApiService>();
    // A throw from any of the reads drops all of them: nothing is stored, and the page keeps an
    // empty name and no session id.
    try {
        const std::optional<QString> userId = co_await api.getUserId();
        const std::optional<QString> firstName = co_await api.getUserName();
        const std::optional<QString> lastName = co_await api.getUserLastName();
        const std::optional<QString> sessionId = co_await api.getSessionId();
        if (!self) {
            co_return;
        }
        // If either name part is known, the parts are joined with a space. With neither, the user
        // id is used, and with that also absent the name is empty.
        _displayName = (firstName || lastName) ? QString(firstName.value_or(QString()) + u' ' + lastName.value_or(QString()))
                                               : userId.value_or(QString());
        _sessionId = sessionId;
        _retranslate();
    } catch (...) {
    }
}

void FeedbackPage::_setRating(int rating) {
    _rating = rating;
    _retranslate();
}

void FeedbackPage::_retranslate() {
    const intl::S s = intl::S::of();
    const widgets::ColorScheme& colors = widgets::currentColorScheme();
    // The record's flow decides the header: the create flow shows a create icon and title instead
    // of the personal greeting.
    const bool createFlow = _record.flow == u"CreateVek";
    // The icon colour follows the theme service's dark-mode flag rather than the palette.
    const QColor iconColor = _services.get<services::ThemeService>().isDarkMode() ? QColor(Qt::white) : QColor(Qt::black);
    _icon->setPixmap(widgets::appIcon(createFlow ? widgets::AppIcon::createVek : widgets::AppIcon::feedback, iconColor, 36)
                         .pixmap(36, 36));
    _greeting->setText(createFlow ? s.listItemCreateVEK() : QString(s.labelHello() + u", "_s + _displayName));
    _title->setText(_options.title);
    _subtitle->setText(_options.subtitle);
    // An empty subtitle or prompt hides its label, so it takes no space.
    _subtitle->setVisible(!_options.subtitle.isEmpty());
    _prompt->setText(_options.prompt);
    _prompt->setVisible(!_options.prompt.isEmpty());
    // Stars up to the rating are filled gold. With rating 3, stars 1–3 are filled and 4–5 are
    // outlined in the scheme's variant colour.
    for (int k = 1; k <= _stars.size(); ++k) {
        const bool filled = k <= _rating;
        _stars[k - 1]->setIcon(widgets::appIcon(filled ? widgets::AppIcon::star : widgets::AppIcon::starOutline,
                                                filled ? QColor(0xF5, 0xB3, 0x01) : colors.onSurfaceVariant, 36));
    }
    _comment->setPlaceholderText(s.labelSayMore());
    if (_skip) {
        _skip->setText(s.labelSkip());
    }
    _submitButton->setText(s.labelSubmit());
}

void FeedbackPage::changeEvent(QEvent* event) {
    // Texts are redrawn for a new language and icons for a new palette.
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::PaletteChange) {
        _retranslate();
    }
    QWidget::changeEvent(event);
}

void FeedbackPage::submit() {
    // _sending is set only once _submit runs, and it stays set while the request is awaited, so a
    // second press during sending is ignored.
    if (_sending) {
        return;
    }
    core::fireAndForget([self = QPointer<FeedbackPage>(this)]() -> QCoro::Task<> {
        if (self) {
            co_await self->_submit();
        }
    });
}

QCoro::Task<> FeedbackPage::_submit() {
    QPointer<FeedbackPage> self(this);
    // The record is written before sending, so after a failure these values remain in the record
    // and a retry overwrites them.
    _record.experience = _rating;
    _record.comment = _comment->toPlainText();
    _record.session = _sessionId;
    _sending = true;
    // sent stays false on any exception. The exception detail is not kept, and the user sees only
    // the generic error text.
    bool sent = false;
    try {
        co_await _services.get<services::ApiService>().submitFeedback(_record);
        sent = true;
    } catch (...) {
    }
    // If the page was destroyed while sending, nothing more runs, the callbacks included.
    if (!self) {
        co_return;
    }
    // Cleared before either branch, so the next press is accepted again.
    _sending = false;
    if (!sent) {
        const intl::S s = intl::S::of();
        const QString text = s.labelErrorGeneric();
        const QString title = s.labelError();
        const QString button = s.labelOk();
        co_await widgets::showOkDialog(this, text, title, button);
        co_return;
    }
    // The dialog is accepted before onSubmitted runs.
    if (_options.closeWhenDone) {
        _closeDialog();
    }
    if (_options.onSubmitted) {
        _options.onSubmitted();
    }
}

void FeedbackPage::_closeDialog() {
    // Walks up the parent chain and accepts the nearest enclosing QDialog; without one, nothing
    // happens.
    for (QWidget* widget = parentWidget(); widget; widget = widget->parentWidget()) {
        if (auto* dialog = qobject_cast<QDialog*>(widget)) {
            dialog->accept();
            return;
        }
    }
}

} // namespace vouchly::screens
