/*
 * Centres a bold title, 1.6 times the default size, above a line naming the location that matched
 * nothing. Stretches above and below keep the pair in the middle vertically.
 */
#include "widgets/common/not_found_page.h"

#include <QLabel>
#include <QVBoxLayout>

namespace vouchly::widgets {

NotFoundPage::NotFoundPage(const QString& location, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("notFoundPage"));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("Page not found"), this);
    title->setObjectName(QStringLiteral("notFoundTitle"));
    QFont font = title->font();
    // The title font is scaled from the label's own default: 10 pt becomes 16 pt.
    font.setPointSizeF(font.pointSizeF() * 1.6);
    font.setBold(true);
    title->setFont(font);
    // The detail line is plain text, so markup in the location is shown as written. arg puts the
    // location in place of %1.
    auto* detail = new QLabel(QStringLiteral("Nothing is shown at %1.").arg(location), this);
    detail->setObjectName(QStringLiteral("notFoundLocation"));
    detail->setTextFormat(Qt::PlainText);
    layout->addStretch();
    layout->addWidget(title, 0, Qt::AlignHCenter);
    layout->addWidget(detail, 0, Qt::AlignHCenter);
    layout->addStretch();
}

} // namespace vouchly::widgets
