#pragma once

class QScrollArea;
class QWidget;

namespace vouchly::widgets {

// A frameless scroll area around page, which follows the area's width and scrolls
// vertically once it is taller. The area takes ownership of page.
QScrollArea* scrollingPage(QWidget* page, QWidget* parent);

} // namespace vouchly::widgets
