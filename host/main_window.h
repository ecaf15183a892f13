#pragma once

#include <QMainWindow>

namespace vouchly::host {

// The single main window; the app's root view becomes its central widget.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr QSize kDefaultSize{1280, 820};
    static constexpr QSize kMinimumSize{960, 640};

    explicit MainWindow(QWidget* parent = nullptr);
};

} // namespace vouchly::host
