#include "services/parallel_gzip_encoder.h"

#include <zlib.h>

#include <stdexcept>

namespace vouchly::services {

namespace {

constexpr qsizetype blockSize = 128 * 1024;
constexpr qsizetype dictionarySize = 32 * 1024;
// Blocks queued or being deflated; bounds memory to a few blocks.
constexpr std::size_t maxInFlight = 4;

void endStream(z_stream_s* stream) {
    deflateEnd(stream);
    delete stream;
}

std::unique_ptr<z_stream_s, void (*)(z_stream_s*)> newRawDeflate() {
    auto* stream = new z_stream_s{};
    // Raw deflate: the gzip header and trailer are written here, once for all blocks.
    if (deflateInit2(stream, 6, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        delete stream;
        throw std::runtime_error("gzip encoder initialisation failed");
    }
    return {stream, endStream};
}

void appendLittleEndian(QByteArray& bytes, unsigned long value) {
    for (int i = 0; i < 4; ++i) {
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

} // namespace

ParallelGzipEncoder::ParallelGzipEncoder(ChunkSink sink)
    : _sink(std::move(sink)), _streams{newRawDeflate(), newRawDeflate()}, _crc(crc32(0L, Z_NULL, 0)),
      _workers{std::make_unique<SerialWorker>(2), std::make_unique<SerialWorker>(2)} {
    _block.reserve(blockSize);
    // The header zlib writes for these settings: no name, no time, unknown extra flags, Unix.
    _sink(QByteArray("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03", 10));
}

ParallelGzipEncoder::~ParallelGzipEncoder() = default;

void ParallelGzipEncoder::write(QByteArrayView data) {
    while (!data.isEmpty()) {
        const qsizetype take = std::min(blockSize - _block.size(), data.size());
        _block.append(data.first(take));
        data = data.sliced(take);
        if (_block.size() == blockSize) {
            submit(false);
        }
    }
}

void ParallelGzipEncoder::finish() {
    submit(true);
    while (!_inFlight.empty()) {
        emitFront();
    }
    for (const auto& worker : _workers) {
        worker->drain();
    }
    QByteArray trailer;
    appendLittleEndian(trailer, _crc);
    appendLittleEndian(trailer, static_cast<unsigned long>(_totalLength & 0xFFFFFFFF));
    _sink(trailer);
}

void ParallelGzipEncoder::submit(bool last) {
    if (_inFlight.size() >= maxInFlight) {
        emitFront();
    }
    auto promise = std::make_shared<std::promise<Deflated>>();
    _inFlight.push_back(promise->get_future());
    z_stream_s* stream = _streams[static_cast<std::size_t>(_nextWorker)].get();
    const QByteArray input = _block;
    const QByteArray dictionary = _dictionary;
    _workers[static_cast<std::size_t>(_nextWorker)]->post([stream, input, dictionary, last, promise] {
        try {
            Deflated result;
            result.inputLength = input.size();
            result.crc = crc32(0L, reinterpret_cast<const Bytef*>(input.constData()), static_cast<uInt>(input.size()));
            deflateReset(stream);
            if (!dictionary.isEmpty()) {
                deflateSetDictionary(stream, reinterpret_cast<const Bytef*>(dictionary.constData()),
                                     static_cast<uInt>(dictionary.size()));
            }
            result.bytes.resize(static_cast<qsizetype>(deflateBound(stream, static_cast<uLong>(input.size()))) + 64);
            stream->next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.constData()));
            stream->avail_in = static_cast<uInt>(input.size());
            stream->next_out = reinterpret_cast<Bytef*>(result.bytes.data());
            stream->avail_out = static_cast<uInt>(result.bytes.size());
            // A sync flush ends the block on a byte boundary without marking the stream's end.
            const int status = deflate(stream, last ? Z_FINISH : Z_SYNC_FLUSH);
            if (status != (last ? Z_STREAM_END : Z_OK) || stream->avail_in != 0 || stream->avail_out == 0) {
                throw std::runtime_error("gzip encoding failed");
            }
            result.bytes.truncate(result.bytes.size() - stream->avail_out);
            promise->set_value(std::move(result));
        } catch (...) {
            promise->set_exception(std::current_exception());
        }
    });
    _nextWorker = 1 - _nextWorker;
    _dictionary = _block.right(dictionarySize);
    _block = QByteArray();
    _block.reserve(blockSize);
}

void ParallelGzipEncoder::emitFront() {
    Deflated block = _inFlight.front().get();
    _inFlight.pop_front();
    _crc = crc32_combine(_crc, block.crc, static_cast<z_off_t>(block.inputLength));
    _totalLength += block.inputLength;
    if (!block.bytes.isEmpty()) {
        _sink(block.bytes);
    }
}

} // namespace vouchly::services
