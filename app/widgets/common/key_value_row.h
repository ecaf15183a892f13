#pragma once

#include <QWidget>

namespace vouchly::widgets {

// One line of an information panel: the label and ":" in bold, then the value, larger.
class KeyValueRow : public QWidget {
    Q_OBJECT
public:
    KeyValueRow(const QString& label, const QString& value, QWidget* parent = nullptr);
};

} // namespace vouchly::widgets
