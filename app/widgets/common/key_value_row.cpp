/*
 * Places a bold 14 px key with a colon beside a selectable 16 px value. Both are plain text and
 * share one baseline.
 */
#include "widgets/common/key_value_row.h"

#include "widgets/common/app_theme.h"

#include <QHBoxLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace vouchly::widgets {

KeyValueRow::KeyValueRow(const QString& label, const QString& value, QWidget* parent) : QWidget(parent) {
    setObjectName(u"keyValueRow"_s);
    auto* layout = new QHBoxLayout(this);
    // The top and bottom margins of 8 space the rows apart when they are stacked.
    layout->setContentsMargins(0, 8, 0, 8);
    layout->setSpacing(2);

    auto* key = new QLabel(label + u':', this);
    key->setObjectName(u"keyValueRowLabel"_s);
    key->setTextFormat(Qt::PlainText);
    key->setFont(appFont(14, QFont::Bold));
    auto* text = new QLabel(value, this);
    text->setObjectName(u"keyValueRowValue"_s);
    text->setTextFormat(Qt::PlainText);
    text->setFont(appFont(16));
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // Baseline alignment lines up the text of the two font sizes. The value's stretch of 1 gives
    // it all the spare width.
    layout->addWidget(key, 0, Qt::AlignBaseline);
    layout->addWidget(text, 1, Qt::AlignBaseline);
}

} // namespace vouchly::widgets
