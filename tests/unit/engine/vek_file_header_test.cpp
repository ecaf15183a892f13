/*
 * Tests VekFileHeader, which writes itself as a 4096-byte block: compact JSON with keys in a fixed
 * order, followed by zero bytes. parse reads it back. The tests cover the round trip and UTF-8
 * output, with non-ASCII dropped on reading. They also cover metadata that is trimmed when it is
 * one character too long, out_of_range when it is longer or when the URL is too long, defaults for
 * missing or null keys, and the messages for malformed blocks.
 */
#include "models/vek_file_header.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;
using vouchly::models::VekFileHeader;

namespace {

// Places the JSON at the start of a zero-filled header-sized block. The JSON must not be longer
// than the block.
QByteArray block(const QByteArray& json) {
    QByteArray bytes(VekFileHeader::Size, '\0');
    std::copy(json.cbegin(), json.cend(), bytes.begin());
    return bytes;
}

VekFileHeader sampleHeader() {
    VekFileHeader header;
    header.vekId = u"org1.0123456789abcdef0123456789abcdef"_s;
    header.serverUrl = u"https://api.example.test"_s;
    return header;
}

TEST(VekFileHeaderTest, WritesCompactJsonInKeyOrderFollowedByZeroFiller) {
    const QByteArray bytes = sampleHeader().toBytes();
    const QByteArray expected =
        R"({"magic_number":"ORNVEK","version":"1.0","metadata":"","vek_id":"org1.0123456789abcdef0123456789abcdef","server_url":"https://api.example.test"})";
    ASSERT_EQ(bytes.size(), 4096);
    EXPECT_EQ(bytes.left(expected.size()), expected);
    EXPECT_EQ(bytes.mid(expected.size()), QByteArray(4096 - expected.size(), '\0'));
    // Parsing ignores the zero filler and gives back an equal header.
    EXPECT_EQ(VekFileHeader::parse(bytes), sampleHeader());
}

TEST(VekFileHeaderTest, WritesNonAsciiAsUtf8AndDropsItOnReading) {
    VekFileHeader header = sampleHeader();
    header.serverUrl = u"https://bücher.example"_s;
    const QByteArray bytes = header.toBytes();
    EXPECT_TRUE(bytes.contains("b\xc3\xbc" "cher"));
    // The 'ü' is written as two UTF-8 bytes but is missing after parsing.
    EXPECT_EQ(VekFileHeader::parse(bytes).serverUrl, u"https://bcher.example"_s);
}

TEST(VekFileHeaderTest, TrimsMetadataOnceThenFails) {
    // The first zero byte marks the end of the JSON for a header with empty metadata.
    const qsizetype baseLength = sampleHeader().toBytes().indexOf('\0');
    VekFileHeader header = sampleHeader();
    // This metadata makes the JSON one byte longer than 4096. toBytes drops one character so that
    // the block is filled exactly, with no filler left.
    header.metadata = QString(4096 - baseLength + 1, u'm');
    const VekFileHeader trimmed = VekFileHeader::parse(header.toBytes());
    EXPECT_EQ(trimmed.metadata.size(), header.metadata.size() - 1);

    // Two bytes over is not trimmed and throws instead.
    header.metadata.append(u'm');
    EXPECT_THROW(header.toBytes(), std::out_of_range);

    VekFileHeader longUrl = sampleHeader();
    // The server URL is never trimmed: an overlong one throws.
    longUrl.serverUrl = QString(5000, u'u');
    EXPECT_THROW(longUrl.toBytes(), std::out_of_range);
}

TEST(VekFileHeaderTest, MissingOrNullKeysTakeDefaults) {
    // Whitespace around the object is accepted, and null counts as missing.
    const VekFileHeader header = VekFileHeader::parse(block(R"(  {"vek_id":"o.1","metadata":null}
)"));
    EXPECT_EQ(header.magicNumber, u"ORNVEK"_s);
    EXPECT_EQ(header.version, u"1.0"_s);
    EXPECT_EQ(header.metadata, QString());
    EXPECT_EQ(header.vekId, u"o.1"_s);
    EXPECT_EQ(header.serverUrl, QString());
}

struct InvalidHeaderCase {
    const char* name;
    QByteArray bytes;
    const char* messagePart;
};

class VekFileHeaderInvalidTest : public ::testing::TestWithParam<InvalidHeaderCase> {};

TEST_P(VekFileHeaderInvalidTest, FailsToRead) {
    try {
        VekFileHeader::parse(GetParam().bytes);
        FAIL() << "parse accepted " << GetParam().name;
    } catch (const std::exception& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().messagePart), std::string::npos) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VekFileHeaderInvalidTest,
    ::testing::Values(InvalidHeaderCase{"short", QByteArray(100, '{'), "Invalid Header"},
                      InvalidHeaderCase{"long", QByteArray(4097, ' '), "Invalid Header"},
                      InvalidHeaderCase{"numeric version", block(R"({"version":1})"), "version"},
                      InvalidHeaderCase{"array", block("[1,2]"), "not a JSON object"},
                      InvalidHeaderCase{"all zero", QByteArray(4096, '\0'), "FormatException"},
                      InvalidHeaderCase{"broken json", block(R"({"vek_id":)"), "FormatException"}),
    [](const auto& info) {
        // Test names allow no spaces, so the case names use underscores.
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

} // namespace
