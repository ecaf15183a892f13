#include "widgets/common/coalesced_call.h"

#include <QMetaObject>

namespace vouchly::widgets {

CoalescedCall::CoalescedCall(QObject* context, std::function<void()> action)
    : _context(context), _action(std::move(action)) {}

void CoalescedCall::request() {
    if (_pending) {
        return;
    }
    _pending = true;
    // Queued with the context as receiver: a deleted owner drops the call.
    QMetaObject::invokeMethod(
        _context,
        [this] {
            _pending = false;
            _action();
        },
        Qt::QueuedConnection);
}

} // namespace vouchly::widgets
