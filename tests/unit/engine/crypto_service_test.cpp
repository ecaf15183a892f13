/*
 * Tests CryptoService's digests, id format and PKCS7 helpers, and its chunked file cipher. The
 * encrypt helper collects each element that encryptFile emits, together with their concatenation.
 * piecesOf feeds stored bytes back in pieces of any size, and the decrypt helper gathers the
 * plaintext from decryptFile. The size cases sit around the 1 MiB chunk and 16-byte block
 * boundaries. They check the stored length, the element sizes, and that the expected digest
 * settles a padded final chunk that could also be read as unpadded. The last test maps each kind
 * of damage to the ContainerDataException kind it raises.
 */
#include "engine_test_data.h"

#include "exceptions/container_data_exception.h"
#include "services/crypto_service.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using vouchly::exceptions::ContainerDataException;
using vouchly::services::ChunkSource;
using vouchly::services::CryptoService;
using vouchly::testing::pseudoRandomBytes;
using vouchly::testing::writeFile;

namespace {

constexpr qsizetype MiB = 1048576;
const QByteArray key = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
const QByteArray iv = QByteArray::fromHex("f0e0d0c0b0a090807060504030201000");

// elements keeps each callback argument separately so chunk sizes can be checked, stored is their
// concatenation, and sha256 is the digest encryptFile reports.
struct Encrypted {
    QList<QByteArray> elements;
    QByteArray stored;
    QString sha256;
};

Encrypted encrypt(const QString& path, bool compressed) {
    Encrypted result;
    const auto object = CryptoService().encryptFile(compressed, path, iv, key, [&result](const QByteArray& element) {
        result.elements.append(element);
        result.stored.append(element);
    });
    // The storedLength that encryptFile reports must equal the bytes actually emitted.
    EXPECT_EQ(object.storedLength, result.stored.size());
    result.sha256 = object.sha256;
    return result;
}

ChunkSource piecesOf(const QByteArray& bytes, qsizetype pieceSize) {
    // The lambda is not mutable, so the cursor sits behind a shared_ptr to advance through a const
    // call. Copies of the returned function share the same position.
    auto position = std::make_shared<qsizetype>(0);
    return [bytes, pieceSize, position]() -> std::optional<QByteArray> {
        if (*position >= bytes.size()) {
            return std::nullopt;
        }
        // mid returns at most pieceSize bytes, so the last piece may be shorter. Empty input
        // yields nullopt on the first call.
        const QByteArray piece = bytes.mid(*position, pieceSize);
        *position += piece.size();
        return piece;
    };
}

// An empty expectedSha256 decrypts without verification.
QByteArray decrypt(const QByteArray& stored, bool compressed, qsizetype pieceSize, const QString& expectedSha256 = {}) {
    QByteArray plaintext;
    CryptoService().decryptFile(compressed, piecesOf(stored, pieceSize), iv, key,
                                [&plaintext](const QByteArray& piece) { plaintext.append(piece); }, expectedSha256);
    return plaintext;
}

TEST(CryptoServiceTest, DigestsOfFilesAndData) {
    QTemporaryDir dir;
    const CryptoService crypto;
    writeFile(dir.filePath(u"empty"_s), {});
    writeFile(dir.filePath(u"abc"_s), "abc");
    // A missing file yields an empty string rather than an exception.
    EXPECT_EQ(crypto.hashFileSha256(dir.filePath(u"missing"_s)), QString());
    EXPECT_EQ(crypto.hashFileSha1(dir.filePath(u"missing"_s)), QString());
    EXPECT_EQ(crypto.hashFileSha256(dir.filePath(u"empty"_s)),
              u"e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"_s);
    EXPECT_EQ(crypto.hashFileSha256(dir.filePath(u"abc"_s)),
              u"ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"_s);
    EXPECT_EQ(crypto.hashFileSha1(dir.filePath(u"abc"_s)), u"a9993e364706816aba3e25717850c26c9cd0d89d"_s);
    // hashData gives the same SHA-256 hex string for bytes held in memory as for the same bytes in
    // a file.
    EXPECT_EQ(crypto.hashData("abc"), crypto.hashFileSha256(dir.filePath(u"abc"_s)));
}

TEST(CryptoServiceTest, CreateIdIsVersion4UuidWithoutDashes) {
    const CryptoService crypto;
    // Version 4 UUID form: 32 lowercase hex digits, a 4 as the 13th and one of 8, 9, a, b as the
    // 17th.
    const QRegularExpression form(u"^[0-9a-f]{12}4[0-9a-f]{3}[89ab][0-9a-f]{15}$"_s);
    const QString first = crypto.createId();
    EXPECT_TRUE(form.match(first).hasMatch()) << first.toStdString();
    EXPECT_NE(first, crypto.createId());
}

TEST(CryptoServiceTest, AddPaddingAlwaysAddsOneToSixteenBytes) {
    // Padding is never zero bytes long. Empty input gets a full block of 16 bytes of value 16, and
    // "abc" gets 13 bytes of value 13.
    EXPECT_EQ(CryptoService::_addPKCS7Padding(""), QByteArray(16, 16));
    EXPECT_EQ(CryptoService::_addPKCS7Padding("abc"), QByteArray("abc") + QByteArray(13, 13));
    EXPECT_EQ(CryptoService::_addPKCS7Padding(QByteArray(16, 'x')), QByteArray(16, 'x') + QByteArray(16, 16));
}

// A last byte of 0, or one greater than the data length, leaves the data unchanged. Any other
// value drops that many bytes without checking them, as the 'z' at index 13 shows. The value 20 on
// 32 bytes shows there is no cap at the block size.
TEST(CryptoServiceTest, RemovePaddingLooksOnlyAtTheLastByte) {
    QByteArray endsInZero(16, 'a');
    endsInZero[15] = 0;
    EXPECT_EQ(CryptoService::_removePKCS7Padding(endsInZero), endsInZero);
    QByteArray endsInSeventeen(16, 'a');
    endsInSeventeen[15] = 17;
    EXPECT_EQ(CryptoService::_removePKCS7Padding(endsInSeventeen), endsInSeventeen);
    QByteArray endsInThree(16, 'a');
    endsInThree[13] = 'z';
    endsInThree[15] = 3;
    EXPECT_EQ(CryptoService::_removePKCS7Padding(endsInThree), QByteArray(13, 'a'));
    QByteArray endsInTwenty(32, 'a');
    endsInTwenty[31] = 20;
    EXPECT_EQ(CryptoService::_removePKCS7Padding(endsInTwenty), QByteArray(12, 'a'));
}

// Stored lengths and round trips over the chunk and block boundaries.
class CryptoServiceSizeTest : public ::testing::TestWithParam<qsizetype> {};

TEST_P(CryptoServiceSizeTest, StoredLengthElementsAndRoundTripInAnyPieces) {
    const qsizetype length = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(u"source"_s);
    const QByteArray source = pseudoRandomBytes(length, static_cast<unsigned>(length));
    writeFile(path, source);

    const Encrypted encrypted = encrypt(path, false);
    // Lengths that are exact multiples of MiB, including 0, get no padding. Any other length is
    // padded to the next multiple of 16 and gains at least one byte: 10 gives 16, 16 gives 32, MiB
    // + 1 gives MiB + 16, and MiB - 1 gives MiB.
    const qsizetype expectedStored = length % MiB == 0 ? length : length + 16 - length % 16;
    EXPECT_EQ(encrypted.stored.size(), expectedStored);
    EXPECT_EQ(encrypted.sha256, CryptoService().hashData(source));
    // Every element but the last is a full MiB. The last holds at least one padded block.
    for (qsizetype i = 0; i < encrypted.elements.size(); ++i) {
        if (i + 1 < encrypted.elements.size()) {
            EXPECT_EQ(encrypted.elements[i].size(), MiB);
        } else {
            EXPECT_GE(encrypted.elements[i].size(), 16);
            EXPECT_LE(encrypted.elements[i].size(), MiB);
        }
    }

    // A remainder of MiB - 16 or more pads out to a full MiB chunk, so the last chunk looks like
    // an unpadded one. For MiB + 1048560 the remainder is MiB - 16, and 16 bytes of padding make
    // the stored size 2 MiB.
    const bool ambiguous = length % MiB >= MiB - 16;
    // Pieces of one byte, of 4096 bytes, and larger than the whole stored data all have to be
    // regrouped into chunks independently of where the pieces end.
    for (const qsizetype pieceSize : {qsizetype(1), qsizetype(4096), 3 * MiB}) {
        if (pieceSize == 1 && length > 2 * MiB) {
            continue;
        }
        SCOPED_TRACE(pieceSize);
        // Verified: the digest settles the ambiguous final chunk.
        EXPECT_EQ(decrypt(encrypted.stored, false, pieceSize, encrypted.sha256), source);
        // Unverified: readers of the format pass the padding of an ambiguous chunk on.
        const QByteArray unverified = decrypt(encrypted.stored, false, pieceSize);
        if (ambiguous) {
            // Without a digest the padding stays in the output, so the output has the stored size
            // and only its start is the source.
            EXPECT_EQ(unverified.size(), expectedStored);
            EXPECT_TRUE(unverified.startsWith(source));
        } else {
            EXPECT_EQ(unverified, source);
        }
    }

    const Encrypted compressed = encrypt(path, true);
    // The digest covers the source plaintext, so it is the same whether or not the data was
    // compressed.
    EXPECT_EQ(compressed.sha256, encrypted.sha256);
    EXPECT_EQ(decrypt(compressed.stored, true, 4096, compressed.sha256), source);
    // The compressed form must round-trip without a digest as well.
    EXPECT_EQ(decrypt(compressed.stored, true, 3 * MiB), source);
}

INSTANTIATE_TEST_SUITE_P(Sizes, CryptoServiceSizeTest,
                         ::testing::Values(0, 10, 16, 32, MiB - 1, MiB, MiB + 1, MiB + 1048560, 2 * MiB),
                         [](const auto& info) { return "bytes_" + std::to_string(info.param); });

TEST(CryptoServiceTest, CompressedEmptyFileIsOnePaddedChunk) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"empty"_s);
    writeFile(path, {});
    // An uncompressed empty file emits no element at all, while the compressed form has gzip bytes
    // to encrypt.
    EXPECT_TRUE(encrypt(path, false).elements.isEmpty());
    const Encrypted compressed = encrypt(path, true);
    ASSERT_EQ(compressed.elements.size(), 1);
    EXPECT_EQ(compressed.stored.size(), 32); // 20 bytes of gzip, padded
    EXPECT_EQ(decrypt(compressed.stored, true, 1, compressed.sha256), QByteArray());
}

TEST(CryptoServiceTest, MismatchesAndDamageFailLoudly) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"source"_s);
    // MiB + 100 bytes is stored as one full chunk and a padded 112-byte chunk.
    const QByteArray source = pseudoRandomBytes(MiB + 100);
    writeFile(path, source);
    const Encrypted plain = encrypt(path, false);
    const Encrypted compressed = encrypt(path, true);

    // Returns the kind of the ContainerDataException thrown, or -1 when nothing is thrown, so a
    // silent success fails the comparison.
    const auto kindOf = [](const std::function<void()>& run) {
        try {
            run();
        } catch (const ContainerDataException& error) {
            return static_cast<int>(error.kind());
        }
        return -1;
    };
    const int digest = static_cast<int>(ContainerDataException::Kind::DigestMismatch);
    const int cipher = static_cast<int>(ContainerDataException::Kind::Cipher);
    const int gzip = static_cast<int>(ContainerDataException::Kind::Gzip);

    QByteArray flipped = plain.stored;
    // A flipped bit still decrypts block by block into wrong plaintext, so it is the digest that
    // catches it, not the cipher.
    flipped[500] = static_cast<char>(flipped[500] ^ 1);
    EXPECT_EQ(kindOf([&] { decrypt(flipped, false, 4096, plain.sha256); }), digest);
    // Dropping a whole block keeps the length block-aligned, so again only the digest notices.
    EXPECT_EQ(kindOf([&] { decrypt(plain.stored.left(plain.stored.size() - 16), false, 4096, plain.sha256); }), digest);
    // Dropping 3 bytes leaves a length that is not a multiple of 16, which fails in the cipher.
    EXPECT_EQ(kindOf([&] { decrypt(plain.stored.left(plain.stored.size() - 3), false, 4096, plain.sha256); }), cipher);
    EXPECT_EQ(kindOf([&] { decrypt(plain.stored, false, 4096, CryptoService().hashData("other")); }), digest);
    // A single block of compressed data decrypts but leaves gzip incomplete, and this fails even
    // without a digest.
    EXPECT_EQ(kindOf([&] { decrypt(compressed.stored.left(16), true, 4096); }), gzip);
}

} // namespace
