#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <algorithm>

namespace vouchly::services {

// Cuts a stream of writes of any size into whole chunks of chunkSize and hands each to
// onChunk. Whole chunks inside the input pass straight through without a copy; the rest
// is gathered in pending (never more than one chunk) until it fills up or the caller
// takes it at the end of the stream.
template <typename OnChunk>
void gatherWholeChunks(QByteArray& pending, QByteArrayView data, qsizetype chunkSize, OnChunk&& onChunk) {
    while (!data.isEmpty()) {
        if (pending.isEmpty() && data.size() >= chunkSize) {
            onChunk(data.first(chunkSize));
            data = data.sliced(chunkSize);
            continue;
        }
        if (pending.capacity() < chunkSize) {
            pending.reserve(chunkSize);
        }
        const qsizetype take = std::min(chunkSize - pending.size(), data.size());
        pending.append(data.first(take));
        data = data.sliced(take);
        if (pending.size() == chunkSize) {
            onChunk(QByteArrayView(pending));
            pending.resize(0);
        }
    }
}

} // namespace vouchly::services
