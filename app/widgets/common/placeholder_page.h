#pragma once

#include <QWidget>

namespace vouchly::widgets {

// Stands in for a screen that is not built yet; names its location.
class PlaceholderPage : public QWidget {
    Q_OBJECT
public:
    explicit PlaceholderPage(const QString& location, QWidget* parent = nullptr);
};

} // namespace vouchly::widgets
