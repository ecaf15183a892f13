/*
 * libFuzzer entry point that sends arbitrary bytes to one of three readers: the container header
 * parser, streaming file decryption (plain or compressed), or the gzip decoder. The first two
 * bytes choose the reader and the piece size, and the remaining bytes are the input. A
 * std::exception thrown by a reader counts as a normal rejection; crashes and sanitizer reports
 * are what the fuzzer looks for.
 */
#include "exceptions/container_data_exception.h"
#include "models/vek_file_header.h"
#include "services/crypto_service.h"
#include "services/gzip_decoder.h"

#include <cstddef>
#include <cstdint>

using vouchly::models::VekFileHeader;
using vouchly::services::CryptoService;

// The first byte picks the reader, the second the piece size; the rest is the hostile input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    // Modes 0 to 3: header, decrypt uncompressed, decrypt compressed, gunzip.
    const int mode = data[0] % 4;
    // Ranges from 1 (data[1] = 0) to 65536 (255 * 257 + 1), so both tiny and large pieces reach
    // the decoders.
    const qsizetype pieceSize = 1 + data[1] * 257;
    const QByteArray input(reinterpret_cast<const char*>(data + 2), static_cast<qsizetype>(size - 2));
    try {
        switch (mode) {
        case 0: {
            QByteArray header = input.left(VekFileHeader::Size);
            // Short input is padded with zero bytes and longer input is cut by left(), so parse
            // always gets exactly Size bytes.
            header.append(VekFileHeader::Size - header.size(), '\0');
            VekFileHeader::parse(header);
            break;
        }
        case 1:
        case 2: {
            qsizetype position = 0;
            const QByteArray key(32, 'k');
            const QByteArray iv(16, 'i');
            CryptoService().decryptFile(
                mode == 2,
                [&]() -> std::optional<QByteArray> {
                    // The pull source returns nullopt once the input is used up, which ends the
                    // stream.
                    if (position >= input.size()) {
                        return std::nullopt;
                    }
                    const QByteArray piece = input.mid(position, pieceSize);
                    position += piece.size();
                    return piece;
                },
                iv, key, [](const QByteArray&) {}, CryptoService().hashData("x"));
            break;
        }
        default: {
            vouchly::services::GzipDecoder decoder([](const QByteArray&) {});
            decoder.write(input);
            decoder.finish();
            break;
        }
        }
    } catch (const std::exception&) {
        // Rejecting hostile input is the expected outcome; crashing is not.
    }
    return 0;
}
