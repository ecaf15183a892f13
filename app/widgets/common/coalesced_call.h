#pragma once

#include <QObject>

#include <functional>

namespace vouchly::widgets {

// Runs an action once on the next turn of the event loop, however often it is requested
// before then. Views rebuild their children through it when the theme or the language
// changes: those changes reach a view while the toolkit is still walking the widget tree
// to restyle it, and deleting widgets at that point leaves the toolkit holding freed ones.
class CoalescedCall {
public:
    // The action runs only while context lives; context is normally the owner.
    CoalescedCall(QObject* context, std::function<void()> action);

    void request();

private:
    QObject* _context;
    std::function<void()> _action;
    bool _pending = false;
};

} // namespace vouchly::widgets
