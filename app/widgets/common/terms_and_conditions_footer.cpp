/*
 * Shows the agreement sentence as centred rich text with links to the three legal pages, and
 * rebuilds it on every language change. Link clicks are handled by the platform's URL launcher
 * rather than by the label.
 */
#include "widgets/common/terms_and_conditions_footer.h"

#include "generated/intl/s.h"
#include "platform/platform.h"
#include "widgets/common/app_theme.h"
#include "widgets/common/legal_pages.h"

#include <QEvent>

using namespace Qt::StringLiterals;

namespace vouchly::widgets {

namespace {
QString link(const QUrl& url, const QString& text) {
    // Both the encoded URL and the link text are HTML-escaped, so characters such as & or < cannot
    // break the markup. The inline style removes the underline.
    return u"<a href=\"%1\" style=\"text-decoration: none;\">%2</a>"_s.arg(
        url.toString(QUrl::FullyEncoded).toHtmlEscaped(), text.toHtmlEscaped());
}
} // namespace

TermsAndConditionsFooter::TermsAndConditionsFooter(QWidget* parent) : QLabel(parent) {
    setObjectName(u"termsAndConditionsFooter"_s);
    setTextFormat(Qt::RichText);
    setWordWrap(true);
    setAlignment(Qt::AlignCenter);
    setFont(appFont(12));
    setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // With external links off, the label only emits linkActivated, and the connection below opens
    // the address.
    setOpenExternalLinks(false);
    connect(this, &QLabel::linkActivated, this,
            [](const QString& address) { platform::current().urlLauncher->openUrl(QUrl(address)); });
    _retranslate();
}

void TermsAndConditionsFooter::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        _retranslate();
    }
    QLabel::changeEvent(event);
}

void TermsAndConditionsFooter::_retranslate() {
    const intl::S s = intl::S::of();
    const LegalPages& pages = LegalPages::current();
    // The connecting words are escaped too, because the label renders its text as rich text.
    setText(s.labelAgreeTo().toHtmlEscaped() + link(pages.termsAndConditions, s.labelConditionsOfUse()) +
            u", "_s + link(pages.privacyPolicy, s.labelPrivacyNotice()) + u' ' +
            s.labelAnd().toHtmlEscaped() + u' ' + link(pages.userMasterLicense, s.labelUserMasterLicense()));
}

} // namespace vouchly::widgets
