#pragma once

#include <QByteArray>

#include <vector>

namespace vouchly::services {

// A small ring of chunk buffers for streaming work. A buffer handed out is written in
// place and then passed on (copied) to helper threads; once every copy is gone it is
// detached again and the ring reuses it. Streaming a large file so touches a handful of
// blocks instead of allocating one per chunk: a fresh large block costs a page fault for
// every page, which made that allocation the largest cost after the cipher itself.
class ChunkBuffers {
public:
    explicit ChunkBuffers(int count = 8) : _ring(static_cast<std::size_t>(count)) {}

    // A buffer of exactly size bytes (contents undefined) that nobody else holds. Valid
    // until the next call; a fresh one is made when the ring's next slot is still in use.
    QByteArray& next(qsizetype size);

private:
    std::vector<QByteArray> _ring;
    std::size_t _next = 0;
};

} // namespace vouchly::services
