/*
 * Creates a word-wrapping label owned by parent and forces plain text, so the caller's text is
 * never read as markup.
 */
#include "widgets/common/plain_label.h"

#include <QLabel>

namespace vouchly::widgets {

QLabel* plainLabel(const QString& text, QWidget* parent, const QString& objectName) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace vouchly::widgets
