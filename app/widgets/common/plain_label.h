#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace vouchly::widgets {

// A label showing text as it is (never as markup: names and error texts come from outside)
// and wrapping it at word boundaries.
QLabel* plainLabel(const QString& text, QWidget* parent, const QString& objectName);

} // namespace vouchly::widgets
