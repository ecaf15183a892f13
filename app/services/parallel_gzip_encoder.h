#pragma once

#include "services/byte_sink.h"
#include "services/serial_worker.h"

#include <array>
#include <deque>
#include <future>
#include <memory>

struct z_stream_s;

namespace vouchly::services {

// One standard gzip member (deflate level 6, 15-bit window, memory level 8, default strategy)
// produced on two cores: the input is cut into 128 KiB blocks, each deflated on a helper
// thread with the previous 32 KiB as its dictionary (as pigz does) and ended with a sync
// flush, so the blocks join into one deflate stream; the CRC-32 is combined per block. The
// bytes differ from single-threaded zlib output but decode identically with any gzip reader.
class ParallelGzipEncoder {
public:
    explicit ParallelGzipEncoder(ChunkSink sink);
    ~ParallelGzipEncoder();

    void write(QByteArrayView data);
    void finish();

private:
    struct Deflated {
        QByteArray bytes;
        unsigned long crc = 0;
        qint64 inputLength = 0;
    };

    void submit(bool last);
    void emitFront();

    ChunkSink _sink;
    QByteArray _block;
    QByteArray _dictionary;
    std::array<std::unique_ptr<z_stream_s, void (*)(z_stream_s*)>, 2> _streams;
    std::deque<std::future<Deflated>> _inFlight;
    unsigned long _crc;
    qint64 _totalLength = 0;
    int _nextWorker = 0;
    // Declared last: stopped before the state their tasks use.
    std::array<std::unique_ptr<SerialWorker>, 2> _workers;
};

} // namespace vouchly::services
