#pragma once

#include "services/byte_sink.h"

#include <memory>

struct z_stream_s;

namespace vouchly::services {

// Decodes one gzip member. Bytes after the member's end are padding of the container's
// last chunk and are ignored; an input that ends before the member does is an error.
// Throws exceptions::ContainerDataException (Kind::Gzip) on damaged data.
class GzipDecoder {
public:
    explicit GzipDecoder(ChunkSink sink);
    ~GzipDecoder();

    void write(QByteArrayView data);
    void finish();

private:
    std::unique_ptr<z_stream_s> _stream;
    ChunkSink _sink;
    QByteArray _output;
    bool _ended = false;
};

} // namespace vouchly::services
