#pragma once

#include "services/byte_sink.h"

#include <memory>

struct z_stream_s;

namespace vouchly::services {

// One gzip member with the container's settings: deflate level 6, 15-bit window, memory
// level 8, default strategy. Output leaves in pieces of at most 256 KiB.
class GzipEncoder {
public:
    explicit GzipEncoder(ChunkSink sink);
    ~GzipEncoder();

    void write(QByteArrayView data);
    void finish();

private:
    void deflateInput(QByteArrayView data, int flush);

    std::unique_ptr<z_stream_s> _stream;
    ChunkSink _sink;
    QByteArray _output;
};

} // namespace vouchly::services
