/*
 * Wraps page in a frameless scroll area owned by parent.
 */
#include "widgets/common/scrolling_page.h"

#include <QScrollArea>

namespace vouchly::widgets {

QScrollArea* scrollingPage(QWidget* page, QWidget* parent) {
    auto* scroll = new QScrollArea(parent);
    scroll->setFrameShape(QFrame::NoFrame);
    // Set before setWidget, so the page is stretched to the area's width and its height is limited
    // only by its own layout.
    scroll->setWidgetResizable(true);
    scroll->setWidget(page);
    return scroll;
}

} // namespace vouchly::widgets
