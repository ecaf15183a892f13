/*
 * Seals source files into one container and checks the result against outside tools: the openssl
 * command line decrypts each stored object, and gzip expands the compressed one. The fixture keeps
 * every source, the output and the openssl scratch files in one temporary directory, so the last
 * test can count what is left there. Each test builds its file list with addSource, calls seal,
 * and compares the returned record with the bytes read back from disk. Object offsets in the
 * record count from the end of the 4096-byte header.
 */
#include "engine_test_data.h"

#include "exceptions/file_access_exception.h"
#include "models/file_entry_rules.h"
#include "models/vek_file_header.h"
#include "services/crypto_service.h"
#include "services/vek_sealer.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace vouchly::models;
using vouchly::services::CryptoService;
using vouchly::services::VekSealer;
using vouchly::testing::pseudoRandomBytes;
using vouchly::testing::readFile;
using vouchly::testing::writeFile;

namespace {

// 2^20 bytes. The padding check in the first test treats a multiple of this size as a whole number
// of chunks.
constexpr qsizetype MiB = 1048576;

class VekSealerTest : public ::testing::Test {
protected:
    // Writes the bytes into the temporary directory and returns a model under the folder "/docs",
    // which every sealed object must then carry as its path. Only a source marked compressed is
    // expected to come back gzipped.
    FileModel addSource(const QString& name, const QByteArray& bytes, bool compressed = false) {
        const QString path = _dir.filePath(name);
        writeFile(path, bytes);
        FileModel file = file_entry_rules::newFileModel(name, u"/docs"_s, path, name, bytes.size());
        file.compressed = compressed;
        return file;
    }

    // Runs one sealing with fixed identity arguments. The two booleans after the file list come
    // back as isNamePublic true and isDescriptionPublic false. The callback appends each progress
    // value when a list is given and drops it otherwise. The server address is a parameter so a
    // test can pass one the sealer refuses.
    RegisterVekDto seal(const QList<FileModel>& files, const QString& output, QList<double>* progress = nullptr,
                        const QString& server = u"https://api.example.test"_s) {
        VekSealer sealer(CryptoService(), u"org1.00112233445566778899aabbccddeeff"_s, u"Name"_s, u"Description"_s,
                         files, true, false,
                         [progress](double value) {
                             if (progress != nullptr) {
                                 progress->append(value);
                             }
                         },
                         u"org1"_s, output, {u"b@example.test"_s, u"a@example.test"_s}, server, u"user1"_s);
        return sealer.seal();
    }

    // Runs the openssl command line on a file; returns its output bytes.
    QByteArray openssl(const QStringList& arguments, const QByteArray& input) {
        const QString in = _dir.filePath(u"oracle-in"_s);
        const QString out = _dir.filePath(u"oracle-out"_s);
        writeFile(in, input);
        QProcess process;
        process.start(u"openssl"_s, QStringList{u"enc"_s} + arguments + QStringList{u"-in"_s, in, u"-out"_s, out});
        // Waits up to 60 seconds. A timeout or a non-zero exit is only recorded as a failure, so
        // the method still returns whatever the output file holds.
        EXPECT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return readFile(out);
    }

    // The record holds the key and iv in base64, while openssl enc takes -K and -iv as hex, so
    // each is decoded and re-encoded.
    QStringList keyArguments(const RegisterObjectDto& object) {
        return {u"-aes-256-cbc"_s,
                u"-K"_s,
                QString::fromLatin1(QByteArray::fromBase64(object.encryptionParameters.value(u"key"_s).toLatin1()).toHex()),
                u"-iv"_s,
                QString::fromLatin1(QByteArray::fromBase64(object.encryptionParameters.value(u"iv"_s).toLatin1()).toHex())};
    }

    QTemporaryDir _dir;
};

// small is 32 bytes, a multiple of 16, so PKCS #7 adds a whole block and 48 bytes are stored.
// empty stores nothing, so whole also starts at 48. whole is exactly one MiB and is stored
// unpadded, so text starts at 48 + MiB. text is 65000 bytes of one repeated line and is gzipped
// before encryption, so only the record knows its stored length.
TEST_F(VekSealerTest, LaysObjectsOutAsTheOpensslCommandLineReadsThem) {
    const QByteArray small = pseudoRandomBytes(32, 1);
    const QByteArray whole = pseudoRandomBytes(MiB, 2);
    const QByteArray text = QByteArray("line of text\n").repeated(5000);
    const QList<FileModel> files{addSource(u"small.bin"_s, small), addSource(u"empty.bin"_s, {}),
                                 addSource(u"whole.bin"_s, whole), addSource(u"text.txt"_s, text, true)};
    const QString output = _dir.filePath(u"out.vek"_s);
    QList<double> progress;
    const RegisterVekDto record = seal(files, output, &progress);

    ASSERT_EQ(record.objects.size(), 4);
    EXPECT_EQ(record.objects[0].length, 48);
    EXPECT_EQ(record.objects[1].length, 0);
    EXPECT_EQ(record.objects[2].length, MiB);
    EXPECT_EQ(record.objects[0].offset, 0);
    EXPECT_EQ(record.objects[1].offset, 48);
    EXPECT_EQ(record.objects[2].offset, 48);
    EXPECT_EQ(record.objects[3].offset, 48 + MiB);

    const QByteArray container = readFile(output);
    // The header is followed by the objects back to back, with no gaps and nothing after them.
    EXPECT_EQ(container.size(), 4096 + 48 + MiB + record.objects[3].length);
    EXPECT_EQ(VekFileHeader::parse(container.left(4096)).vekId, u"org1.00112233445566778899aabbccddeeff"_s);
    const CryptoService crypto;
    // Both file hashes cover the whole container as written, header included.
    EXPECT_EQ(record.hash, crypto.hashFileSha256(output));
    EXPECT_EQ(record.hashSha1, crypto.hashFileSha1(output));

    const QList<QByteArray> sources{small, {}, whole, text};
    for (qsizetype i = 0; i < record.objects.size(); ++i) {
        const RegisterObjectDto& object = record.objects[i];
        SCOPED_TRACE(object.name.toStdString());
        // hash and encryptedHash must both equal the digest of the plaintext source, not of the
        // stored ciphertext.
        EXPECT_EQ(object.hash, crypto.hashData(sources[i]));
        EXPECT_EQ(object.encryptedHash, object.hash);
        EXPECT_EQ(object.encryptionType, u"AES256"_s);
        // 44 base64 characters encode 32 bytes and 24 encode 16, which are the AES-256 key size
        // and the block size.
        EXPECT_EQ(object.encryptionParameters.value(u"key"_s).size(), 44);
        EXPECT_EQ(object.encryptionParameters.value(u"iv"_s).size(), 24);
        EXPECT_EQ(object.path, u"/docs"_s);
        if (object.length == 0) {
            continue;
        }
        const QByteArray stored = container.mid(4096 + object.offset, object.length);
        // -nopad stops openssl from checking and stripping the padding, so the padding bytes
        // themselves can be compared below.
        const QByteArray decrypted = openssl(keyArguments(object) + QStringList{u"-d"_s, u"-nopad"_s}, stored);
        // A compressed object is gzip output, padded and then encrypted, so the padding has to
        // come off before gunzip reads it.
        if (object.compressed) {
            QProcess gunzip;
            gunzip.start(u"gzip"_s, {u"-dc"_s});
            gunzip.write(CryptoService::_removePKCS7Padding(decrypted));
            gunzip.closeWriteChannel();
            ASSERT_TRUE(gunzip.waitForFinished(60000));
            EXPECT_EQ(gunzip.readAllStandardOutput(), sources[i]);
            continue;
        }
        // Standard CBC with PKCS #7 padding, except that a whole number of chunks is not padded.
        const QByteArray standard = openssl(keyArguments(object), sources[i]);
        // whole is 1048576 bytes and decrypts to itself with no padding. Plain openssl encryption
        // of the same bytes gives 1048592 bytes, and its last block is the padding block the
        // container leaves out. Any other size, such as small at 32 bytes, is stored exactly as
        // openssl pads it, at 48 bytes.
        if (sources[i].size() % MiB == 0) {
            EXPECT_EQ(decrypted, sources[i]);
            EXPECT_EQ(stored, standard.left(standard.size() - 16));
        } else {
            EXPECT_EQ(decrypted, CryptoService::_addPKCS7Padding(sources[i]));
            EXPECT_EQ(stored, standard);
        }
    }

    // The user passed to seal becomes the only owner, and the sharing list keeps the order it was
    // given in rather than being sorted.
    EXPECT_EQ(record.owners, QStringList{u"user1"_s});
    EXPECT_EQ(record.sharedWith, (QStringList{u"b@example.test"_s, u"a@example.test"_s}));
    EXPECT_EQ(record.creationTimestamp.dateTime.timeSpec(), Qt::UTC);
    EXPECT_EQ(record.isNamePublic, true);
    EXPECT_EQ(record.isDescriptionPublic, false);
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_TRUE(std::is_sorted(progress.cbegin(), progress.cend()));
    EXPECT_LT(progress.last(), 0.9); // the text object shrank
}

// A header-only container is exactly 4096 bytes, so writing it over an older 10000-byte file must
// cut off the old tail. With no objects no progress is reported, and the record hash covers the
// header alone.
TEST_F(VekSealerTest, EmptyListWritesHeaderOnlyOverAnyLongerOldFile) {
    const QString output = _dir.filePath(u"out.vek"_s);
    writeFile(output, QByteArray(10000, 'x'));
    QList<double> progress;
    const RegisterVekDto record = seal({}, output, &progress);
    const QByteArray container = readFile(output);
    EXPECT_EQ(container.size(), 4096);
    EXPECT_TRUE(record.objects.isEmpty());
    EXPECT_TRUE(progress.isEmpty());
    EXPECT_EQ(record.hash, CryptoService().hashData(container));
}

// Each copy of the 100-byte source pads to 112 bytes, so the copies sit at offsets 0 and 112.
// Fresh ids, keys and ivs must make the two ciphertexts differ.
TEST_F(VekSealerTest, SameSourceTwiceGetsDistinctKeysAndBytes) {
    const FileModel file = addSource(u"a.bin"_s, pseudoRandomBytes(100));
    const RegisterVekDto record = seal({file, file}, _dir.filePath(u"out.vek"_s));
    const RegisterObjectDto& first = record.objects[0];
    const RegisterObjectDto& second = record.objects[1];
    EXPECT_NE(first.objectId, second.objectId);
    EXPECT_NE(first.encryptionParameters.value(u"key"_s), second.encryptionParameters.value(u"key"_s));
    EXPECT_NE(first.encryptionParameters.value(u"iv"_s), second.encryptionParameters.value(u"iv"_s));
    const QByteArray container = readFile(_dir.filePath(u"out.vek"_s));
    EXPECT_NE(container.mid(4096, 112), container.mid(4096 + 112, 112));
}

// A source deleted before sealing throws FileAccessException, and a 5000-character server address
// throws std::out_of_range. In both cases the old container must survive untouched. Afterwards the
// directory must hold nothing but out.vek, so no partial output may stay behind.
TEST_F(VekSealerTest, FailureLeavesTheTargetAsItWas) {
    const QString output = _dir.filePath(u"out.vek"_s);
    writeFile(output, "previous container");
    FileModel missing = addSource(u"gone.bin"_s, "x");
    QFile::remove(missing.localPath);
    EXPECT_THROW(seal({missing}, output), vouchly::exceptions::FileAccessException);
    EXPECT_THROW(seal({}, output, nullptr, QString(5000, u'u')), std::out_of_range);
    EXPECT_EQ(readFile(output), QByteArray("previous container"));
    EXPECT_EQ(QDir(_dir.path()).entryList(QDir::Files), QStringList{u"out.vek"_s});
}

} // namespace
