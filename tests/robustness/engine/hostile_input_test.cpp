/*
 * Robustness tests that run random, truncated, bit-flipped and extended bytes through the header
 * parser, file decryption and the gzip decoder. Each reader must either succeed or throw the
 * exception the test expects; a successful decryption with a known digest must reproduce the
 * original plaintext exactly. All randomness comes from one mt19937 seeded in SetUp. The seed is
 * printed and stored as a test property, and the helpers below derive every random length, split
 * and damage from that one generator.
 */
#include "exceptions/container_data_exception.h"
#include "models/vek_file_header.h"
#include "services/crypto_service.h"
#include "services/gzip_decoder.h"
#include "services/parallel_gzip_encoder.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

using namespace Qt::StringLiterals;
using vouchly::exceptions::ContainerDataException;
using vouchly::models::VekFileHeader;
using vouchly::services::ChunkSource;
using vouchly::services::CryptoService;
using vouchly::services::GzipDecoder;
using vouchly::services::ParallelGzipEncoder;

// Random, truncated and bit-flipped bytes through the parsers and decoders: each either
// succeeds or throws its documented exception; under the sanitizer build nothing may crash,
// leak or read out of bounds. The seed is printed so that a failure can be replayed.
namespace {

class HostileInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        const unsigned seed = std::random_device()();
        RecordProperty("seed", std::to_string(seed));
        std::cout << "seed " << seed << std::endl;
        _random.seed(seed);
    }

    // Returns a value in [0, bound); a bound of 0 or less is treated as 1, so below(0) is 0 and
    // below(bytes.size()) is safe on an empty array.
    qsizetype below(qsizetype bound) { return static_cast<qsizetype>(_random() % static_cast<unsigned>(std::max<qsizetype>(bound, 1))); }

    QByteArray randomBytes(qsizetype length) {
        QByteArray bytes(length, Qt::Uninitialized);
        for (char& byte : bytes) {
            byte = static_cast<char>(_random());
        }
        return bytes;
    }

    // Flips a few random bits, truncates or extends at random.
    QByteArray damaged(QByteArray bytes) {
        // Chooses one of three kinds of damage with equal odds.
        switch (below(3)) {
        case 0:
            // Flips 1 to 4 bits, one random bit in a random byte each time; an empty input is
            // returned unchanged.
            for (int flips = 1 + static_cast<int>(below(4)); flips > 0 && !bytes.isEmpty(); --flips) {
                const qsizetype at = below(bytes.size());
                bytes[at] = static_cast<char>(bytes[at] ^ (1 << below(8)));
            }
            return bytes;
        case 1:
            // Keeps 0 to size bytes, so the full, undamaged input can come out of this case.
            return bytes.left(below(bytes.size() + 1));
        default:
            // Appends 0 to 63 random bytes.
            return bytes + randomBytes(below(64));
        }
    }

    // Splits the bytes into pieces of 1 to 70000 bytes; position sits in a shared_ptr so that
    // copies of the returned ChunkSource share their progress. The lambda captures this, so the
    // source must not outlive the fixture.
    ChunkSource randomPieces(const QByteArray& bytes) {
        auto position = std::make_shared<qsizetype>(0);
        return [this, bytes, position]() -> std::optional<QByteArray> {
            if (*position >= bytes.size()) {
                return std::nullopt;
            }
            const QByteArray piece = bytes.mid(*position, 1 + below(70000));
            *position += piece.size();
            return piece;
        };
    }

    std::mt19937 _random;
};

TEST_F(HostileInputTest, HeaderParsingRejectsOrReads) {
    VekFileHeader valid;
    valid.vekId = u"org.0123456789abcdef0123456789abcdef"_s;
    valid.serverUrl = u"https://api.example.test/ü"_s;
    const QByteArray validBytes = valid.toBytes();
    // The rounds rotate through three kinds of input: pure random bytes, a damaged valid header,
    // and a valid prefix followed by random bytes.
    for (int round = 0; round < 3000; ++round) {
        QByteArray input;
        switch (round % 3) {
        case 0:
            input = randomBytes(VekFileHeader::Size);
            break;
        case 1:
            input = damaged(validBytes);
            break;
        default:
            // Keeps up to 199 bytes of the valid header, adds 40 random bytes, pads with zeros and
            // cuts the result to exactly Size.
            input = validBytes.left(below(200)) + randomBytes(40) + QByteArray(VekFileHeader::Size, '\0');
            input.truncate(VekFileHeader::Size);
            break;
        }
        try {
            const VekFileHeader header = VekFileHeader::parse(input);
            // After any successful parse every text field holds only printable ASCII (0x20 to
            // 0x7E), so the non-ASCII ü in the valid server URL must never come back as it is.
            for (const QString& text : {header.magicNumber, header.version, header.metadata, header.vekId, header.serverUrl}) {
                for (const QChar character : text) {
                    ASSERT_TRUE(character.unicode() >= 0x20 && character.unicode() <= 0x7E);
                }
            }
        } catch (const std::exception&) {
        }
    }
}

TEST_F(HostileInputTest, DecryptionOfRandomBytesFailsCleanly) {
    const CryptoService crypto;
    for (int round = 0; round < 300; ++round) {
        // About a third of the rounds use inputs under 40 bytes; the rest use inputs of up to
        // about 2.2 MB, so both very short input and multi-piece streams are covered.
        const QByteArray stored = randomBytes(below(3) == 0 ? below(40) : below(2200000));
        const bool compressed = below(2) == 0;
        // Half the rounds pass no digest; then success is allowed, while success against a real
        // digest fails the test.
        const QString expected = below(2) == 0 ? crypto.hashData("anything") : QString();
        qsizetype received = 0;
        try {
            crypto.decryptFile(compressed, randomPieces(stored), randomBytes(16), randomBytes(32),
                               [&received](const QByteArray& piece) { received += piece.size(); }, expected);
            EXPECT_TRUE(expected.isEmpty()) << "random bytes matched a digest";
        } catch (const ContainerDataException&) {
        }
    }
}

TEST_F(HostileInputTest, DamagedObjectsNeverPassVerificationWithOtherContent) {
    QTemporaryDir dir;
    const CryptoService crypto;
    const QByteArray key = randomBytes(32);
    const QByteArray iv = randomBytes(16);
    for (int source = 0; source < 6; ++source) {
        // The text may be repeated zero times, which with an empty random tail gives an empty
        // file.
        QByteArray plaintext = QByteArray("a line of fairly repetitive text ").repeated(below(70000));
        plaintext += randomBytes(below(5000));
        const QString path = dir.filePath(u"source"_s);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(plaintext);
        file.close();
        for (const bool compressed : {true, false}) {
            QByteArray stored;
            // Each plaintext is encrypted both compressed and uncompressed, and the stored bytes
            // are collected through the callback.
            const auto encrypted = crypto.encryptFile(compressed, path, iv, key,
                                                      [&stored](const QByteArray& element) { stored.append(element); });
            for (int round = 0; round < 25; ++round) {
                const QByteArray input = damaged(stored);
                QByteArray output;
                try {
                    crypto.decryptFile(compressed, randomPieces(input), iv, key,
                                       [&output](const QByteArray& piece) { output.append(piece); }, encrypted.sha256);
                    // Damage can leave the bytes intact (for example a truncation that keeps every
                    // byte), so success is allowed only when the output is exactly the plaintext.
                    ASSERT_EQ(output, plaintext) << "verification passed on different content";
                } catch (const ContainerDataException&) {
                }
            }
        }
    }
}

TEST_F(HostileInputTest, GunzipOfDamagedStreamsFailsCleanly) {
    QByteArray gzip;
    // One valid gzip stream is built up front; its repeated text plus random tail gives both
    // compressible and hard-to-compress content.
    ParallelGzipEncoder encoder([&gzip](const QByteArray& piece) { gzip.append(piece); });
    encoder.write(QByteArray(QByteArray("compressible, compressible, compressible ").repeated(2000) + randomBytes(3000)));
    encoder.finish();
    for (int round = 0; round < 2000; ++round) {
        // Every fourth round uses pure random bytes; the others use a damaged copy of the valid
        // stream.
        const QByteArray input = round % 4 == 0 ? randomBytes(below(5000)) : damaged(gzip);
        try {
            GzipDecoder decoder([](const QByteArray&) {});
            const ChunkSource pieces = randomPieces(input);
            while (const auto piece = pieces()) {
                decoder.write(*piece);
            }
            decoder.finish();
        } catch (const ContainerDataException& error) {
            // A decoder failure must be reported with the Gzip kind, not with any other kind.
            EXPECT_EQ(error.kind(), ContainerDataException::Kind::Gzip);
        }
    }
}

} // namespace
