#include "services/gzip_decoder.h"

#include "exceptions/container_data_exception.h"

#include <zlib.h>

#include <limits>
#include <stdexcept>
#include <string>

namespace vouchly::services {

namespace {

constexpr qsizetype outputSize = 1024 * 1024;

[[noreturn]] void fail(const std::string& message) {
    throw exceptions::ContainerDataException(exceptions::ContainerDataException::Kind::Gzip, message);
}

} // namespace

GzipDecoder::GzipDecoder(ChunkSink sink)
    : _stream(std::make_unique<z_stream_s>()), _sink(std::move(sink)), _output(outputSize, Qt::Uninitialized) {
    if (inflateInit2(_stream.get(), 15 + 16) != Z_OK) {
        throw std::runtime_error("gzip decoder initialisation failed");
    }
}

GzipDecoder::~GzipDecoder() { inflateEnd(_stream.get()); }

void GzipDecoder::write(QByteArrayView data) {
    while (!_ended && !data.isEmpty()) {
        const qsizetype step = std::min<qsizetype>(data.size(), std::numeric_limits<uInt>::max());
        _stream->next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
        _stream->avail_in = static_cast<uInt>(step);
        do {
            _stream->next_out = reinterpret_cast<Bytef*>(_output.data());
            _stream->avail_out = static_cast<uInt>(_output.size());
            const int result = inflate(_stream.get(), Z_NO_FLUSH);
            if (result == Z_NEED_DICT || result == Z_DATA_ERROR || result == Z_MEM_ERROR || result == Z_STREAM_ERROR) {
                fail(std::string("Invalid gzip data: ") + (_stream->msg != nullptr ? _stream->msg : "corrupt stream"));
            }
            const qsizetype produced = _output.size() - _stream->avail_out;
            if (produced > 0) {
                _sink(QByteArray(_output.constData(), produced));
            }
            if (result == Z_STREAM_END) {
                _ended = true;
            }
        } while (!_ended && _stream->avail_out == 0);
        data = data.sliced(step);
    }
}

void GzipDecoder::finish() {
    if (!_ended) {
        fail("Invalid gzip data: the stream ends before the gzip member does");
    }
}

} // namespace vouchly::services
