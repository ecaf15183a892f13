/*
 * Shows the location itself as a large bold title, as plain text, above a fixed note. Stretches
 * centre both vertically, and the alignment flags centre them horizontally.
 */
#include "widgets/common/placeholder_page.h"

#include <QLabel>
#include <QVBoxLayout>

namespace vouchly::widgets {

PlaceholderPage::PlaceholderPage(const QString& location, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("placeholderPage"));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(location, this);
    title->setObjectName(QStringLiteral("placeholderLocation"));
    title->setTextFormat(Qt::PlainText);
    QFont font = title->font();
    // The title font is scaled from the label's default: a 9 pt font becomes 14.4 pt.
    font.setPointSizeF(font.pointSizeF() * 1.6);
    font.setBold(true);
    title->setFont(font);
    auto* detail = new QLabel(QStringLiteral("This screen is not available yet."), this);
    layout->addStretch();
    layout->addWidget(title, 0, Qt::AlignHCenter);
    layout->addWidget(detail, 0, Qt::AlignHCenter);
    layout->addStretch();
}

} // namespace vouchly::widgets
