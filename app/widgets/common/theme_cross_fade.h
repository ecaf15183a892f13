#pragma once

#include <functional>

class QWidget;

namespace vouchly::widgets {

// Runs a change of the widget's look (a theme switch) and fades from the old picture to
// the new one over the given time, with a linear curve. The widget and its children stay
// live underneath: nothing is rebuilt and input goes on reaching them.
void crossFade(QWidget* widget, const std::function<void()>& change, int durationMs = 200);

} // namespace vouchly::widgets
