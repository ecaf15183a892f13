#include "services/chunk_buffers.h"

namespace vouchly::services {

QByteArray& ChunkBuffers::next(qsizetype size) {
    QByteArray& slot = _ring[_next];
    _next = (_next + 1) % _ring.size();
    // isDetached() is false for a buffer a helper thread still reads, and also for the
    // shared empty array a slot starts as.
    if (slot.isDetached() && slot.capacity() >= size) {
        slot.resize(size);
    } else {
        slot = QByteArray(size, Qt::Uninitialized);
    }
    return slot;
}

} // namespace vouchly::services
