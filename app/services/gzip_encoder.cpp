#include "services/gzip_encoder.h"

#include <zlib.h>

#include <limits>
#include <stdexcept>

namespace vouchly::services {

namespace {
constexpr qsizetype outputSize = 256 * 1024;
}

GzipEncoder::GzipEncoder(ChunkSink sink)
    : _stream(std::make_unique<z_stream_s>()), _sink(std::move(sink)), _output(outputSize, Qt::Uninitialized) {
    if (deflateInit2(_stream.get(), 6, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::runtime_error("gzip encoder initialisation failed");
    }
}

GzipEncoder::~GzipEncoder() { deflateEnd(_stream.get()); }

void GzipEncoder::write(QByteArrayView data) {
    while (!data.isEmpty()) {
        const qsizetype step = std::min<qsizetype>(data.size(), std::numeric_limits<uInt>::max());
        deflateInput(data.first(step), Z_NO_FLUSH);
        data = data.sliced(step);
    }
}

void GzipEncoder::finish() { deflateInput({}, Z_FINISH); }

void GzipEncoder::deflateInput(QByteArrayView data, int flush) {
    _stream->next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    _stream->avail_in = static_cast<uInt>(data.size());
    int result = Z_OK;
    do {
        _stream->next_out = reinterpret_cast<Bytef*>(_output.data());
        _stream->avail_out = static_cast<uInt>(_output.size());
        result = deflate(_stream.get(), flush);
        if (result == Z_STREAM_ERROR) {
            throw std::runtime_error("gzip encoding failed");
        }
        const qsizetype produced = _output.size() - _stream->avail_out;
        if (produced > 0) {
            _sink(QByteArray(_output.constData(), produced));
        }
    } while (_stream->avail_out == 0 || (flush == Z_FINISH && result != Z_STREAM_END));
}

} // namespace vouchly::services
