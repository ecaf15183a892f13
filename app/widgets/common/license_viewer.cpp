/*
 * Builds the licence dialog. licenseContent assembles a scrollable column of plain-text
 * paragraphs, and viewerSize sizes the dialog from the window of the widget that opens it. The
 * constructor hands both to AppDialog and adds a single Close button. showLicenseViewer creates a
 * viewer and awaits presentUntilClosed.
 */
#include "widgets/common/license_viewer.h"

#include "generated/intl/s.h"
#include "widgets/common/app_theme.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vouchly::widgets {

namespace {
QSize viewerSize(QWidget* context) {
    // Without a context, a 1280 x 800 window is assumed.
    const QSize window = context ? context->window()->size() : QSize(1280, 800);
    // The width is half the window's, kept between 480 (or the window width, when that is
    // narrower) and 900. At 1280 it is 640; at 800, 400 is raised to 480; at 400 it stays 400. The
    // height is 70% of the window's, so 560 for 800.
    return {std::clamp(qRound(window.width() * 0.5), std::min(480, window.width()), 900),
            qRound(window.height() * 0.7)};
}

QLabel* paragraph(const QString& text, const QString& objectName, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QWidget* licenseContent(const QString& revision, const QString& body,
                        const std::optional<QDateTime>& signingDate) {
    const intl::S s = intl::S::of();
    auto* scroll = new QScrollArea;
    scroll->setObjectName(u"licenseViewerContent"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // Only vertical scrolling is allowed: with widgetResizable, the page follows the area's width
    // and its paragraphs wrap.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The viewport is not filled, so the dialog's background shows through.
    scroll->viewport()->setAutoFillBackground(false);

    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    // The right margin of 8 leaves a gap beside the vertical scroll bar.
    layout->setContentsMargins(0, 0, 8, 0);
    layout->setSpacing(12);
    QLabel* revisionLine =
        paragraph(s.labelRevision() + u": "_s + revision, u"licenseViewerRevision"_s, page);
    revisionLine->setFont(appFont(14, QFont::Medium));
    layout->addWidget(revisionLine);
    layout->addWidget(paragraph(body, u"licenseViewerBody"_s, page));
    // The signed line is added only when a signing date is given.
    if (signingDate) {
        QLabel* signedLine =
            paragraph(s.labelSigned() + u": "_s + LicenseViewer::formatSigningDate(*signingDate),
                      u"licenseViewerSigned"_s, page);
        signedLine->setFont(appFont(14, QFont::Medium));
        layout->addWidget(signedLine);
    }
    // The stretch keeps the paragraphs at the top when they are shorter than the area.
    layout->addStretch();
    scroll->setWidget(page);
    page->setAutoFillBackground(false); // setWidget turned it on
    return scroll;
}
} // namespace

LicenseViewer::LicenseViewer(QWidget* context, const QString& title, const QString& revision,
                             const QString& body, const std::optional<QDateTime>& signingDate)
    : AppDialog(context, title, licenseContent(revision, body, signingDate), viewerSize(context)) {
    setObjectName(u"licenseViewer"_s);
    setClosableByEscape(true);
    addButton(intl::S::of().labelClose(), QDialog::Accepted, ButtonKind::Text, u"licenseViewerClose"_s);
}

QCoro::Task<> showLicenseViewer(QWidget* context, QString title, QString revision, QString body,
                                std::optional<QDateTime> signingDate) {
    co_await (new LicenseViewer(context, title, revision, body, signingDate))->presentUntilClosed();
}

QString LicenseViewer::formatSigningDate(const QDateTime& date) {
    // The time is converted to local time before formatting, so it appears in the user's time
    // zone.
    return date.toLocalTime().toString(u"yyyy-MM-dd HH:mm"_s);
}

} // namespace vouchly::widgets
