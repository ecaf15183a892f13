/*
 * Checks that ParallelGzipEncoder's output is one standard gzip stream. The input is fed in
 * 50001-byte slices that fit no block size, and the output collected from the callback is
 * decompressed with the gzip command. The input alternates repeated text, which gives
 * back-references across blocks, with pseudo-random bytes seeded by the current size.
 */
#include "engine_test_data.h"

#include "services/parallel_gzip_encoder.h"

#include <QProcess>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using vouchly::services::ParallelGzipEncoder;
using vouchly::testing::pseudoRandomBytes;

namespace {

QByteArray gunzipWithTheCommandLine(const QByteArray& gzip) {
    QProcess process;
    // Requires a gzip executable on the path. The gzip data is piped in and the plaintext read
    // back from standard output.
    process.start(u"gzip"_s, {u"-dc"_s});
    process.write(gzip);
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

class ParallelGzipEncoderTest : public ::testing::TestWithParam<qsizetype> {};

// Blocks deflated apart must still form one member that any gzip reader accepts, with the
// back-references across block boundaries (the dictionary) and the combined CRC right.
TEST_P(ParallelGzipEncoderTest, StandardGzipReadsItBack) {
    QByteArray input;
    while (input.size() < GetParam()) {
        input += QByteArray("repeated words across block boundaries ").repeated(900);
        // Seeding with the running size makes each random stretch different while staying
        // deterministic.
        input += pseudoRandomBytes(3000, static_cast<unsigned>(input.size()));
    }
    input.truncate(GetParam());
    QByteArray gzip;
    ParallelGzipEncoder encoder([&gzip](const QByteArray& piece) { gzip.append(piece); });
    for (qsizetype at = 0; at < input.size(); at += 50001) {
        encoder.write(QByteArrayView(input).sliced(at, std::min<qsizetype>(50001, input.size() - at)));
    }
    // The test reads the gzip bytes only after finish.
    encoder.finish();
    EXPECT_EQ(gunzipWithTheCommandLine(gzip), input);
    if (input.size() > 4096) {
        // Above 4096 bytes the repeated text must really compress to less than half its size.
        EXPECT_LT(gzip.size(), input.size() / 2);
    }
}

// Empty and one-byte inputs, sizes on and just past 131072, and a larger input.
INSTANTIATE_TEST_SUITE_P(Sizes, ParallelGzipEncoderTest, ::testing::Values(0, 1, 131072, 131073, 700000),
                         [](const auto& info) { return "bytes_" + std::to_string(info.param); });

} // namespace
