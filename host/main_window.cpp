/*
 * Titles the main window and applies its minimum and starting sizes.
 */
#include "main_window.h"

namespace vouchly::host {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Kelvarion Vouchly+"));
    setMinimumSize(kMinimumSize);
    resize(kDefaultSize);
}

} // namespace vouchly::host
