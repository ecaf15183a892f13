/*
 * Checks that ChunkBuffers hands out its slots in a ring. Once a slot comes round again, a slot
 * whose QByteArray is still shared by a copy gets fresh memory, so the holder's bytes stay
 * untouched. A slot with no copy left keeps its memory and is resized to the request.
 */
#include "services/chunk_buffers.h"

#include <gtest/gtest.h>

using vouchly::services::ChunkBuffers;

namespace {

TEST(ChunkBuffersTest, ABufferStillHeldElsewhereIsNeverHandedOutAgain) {
    ChunkBuffers buffers(2);
    QByteArray& first = buffers.next(16);
    first.fill('a');
    // An implicitly shared copy, like the one a worker keeps while the ring moves on.
    const QByteArray heldByAWorker = first;
    buffers.next(16).fill('b');

    QByteArray& wrapped = buffers.next(16); // the first slot again, still shared
    EXPECT_NE(wrapped.constData(), heldByAWorker.constData());
    wrapped.fill('c');
    EXPECT_EQ(heldByAWorker, QByteArray(16, 'a'));
}

TEST(ChunkBuffersTest, AReleasedBufferIsReusedAndSizedToTheRequest) {
    ChunkBuffers buffers(1);
    const char* memory = nullptr;
    {
        QByteArray& buffer = buffers.next(1024);
        memory = buffer.constData();
        const QByteArray passedOn = buffer; // a worker's copy, gone at the end of the scope
    }
    // With one slot, the next call returns the same slot. The worker's copy has been destroyed, so
    // the same memory comes back shrunk from 1024 to 100 bytes.
    QByteArray& smaller = buffers.next(100);
    EXPECT_EQ(smaller.constData(), memory);
    EXPECT_EQ(smaller.size(), 100);
    EXPECT_EQ(buffers.next(4096).size(), 4096) << "grows when the request is larger";
}

} // namespace
