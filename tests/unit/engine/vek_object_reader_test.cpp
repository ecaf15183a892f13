/*
 * Tests VekObjectReader and VekInspector against a container sealed in SetUp from three sources.
 * The first is MiB + 1048560 random bytes, whose padded remainder fills its last chunk. The second
 * is empty and the third is repeated text stored compressed. Each registered object becomes a
 * StoredObject with its key and iv decoded from base64. The tests cover readAll and saveTo with
 * progress, an unverified read that keeps padding, failures that leave an existing target and no
 * temporary file, the lazy file stream, and header-only inspection.
 */
#include "engine_test_data.h"

#include "exceptions/container_data_exception.h"
#include "exceptions/file_access_exception.h"
#include "models/file_entry_rules.h"
#include "services/vek_inspector.h"
#include "services/vek_object_reader.h"
#include "services/vek_sealer.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace vouchly::models;
using namespace vouchly::services;
using vouchly::exceptions::ContainerDataException;
using vouchly::exceptions::FileAccessException;
using vouchly::testing::pseudoRandomBytes;
using vouchly::testing::readFile;
using vouchly::testing::writeFile;

namespace {

constexpr qsizetype MiB = 1048576;

// The key and iv are stored as base64 text in the object's encryption parameters.
StoredObject storedObject(const RegisterObjectDto& object) {
    return {object.offset,
            object.length,
            object.compressed,
            QByteArray::fromBase64(object.encryptionParameters.value(u"key"_s).toLatin1()),
            QByteArray::fromBase64(object.encryptionParameters.value(u"iv"_s).toLatin1()),
            object.hash};
}

class VekObjectReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An ambiguous size (a padded remainder fills the last chunk) and a compressed one.
        _sources = {pseudoRandomBytes(MiB + 1048560, 3), {}, QByteArray("compressible ").repeated(20000)};
        QList<FileModel> files;
        for (qsizetype i = 0; i < _sources.size(); ++i) {
            const QString path = _dir.filePath(u"source%1"_s.arg(i));
            writeFile(path, _sources[i]);
            FileModel file = file_entry_rules::newFileModel(u"f"_s, u"/"_s, path, u"f"_s, _sources[i].size());
            // newFileModel marks a file named "f" with no extension as compressed, so the flag is
            // set explicitly and only the third source is compressed.
            file.compressed = i == 2;
            files.append(file);
        }
        _vekPath = _dir.filePath(u"c.vek"_s);
        VekSealer sealer(CryptoService(), u"o.1"_s, u"n"_s, u"d"_s, files, false, false, {}, u"o"_s, _vekPath, {},
                         u"https://s"_s, u"u"_s);
        const RegisterVekDto record = sealer.seal();
        for (const RegisterObjectDto& object : record.objects) {
            _objects.append(storedObject(object));
        }
    }

    QTemporaryDir _dir;
    QList<QByteArray> _sources;
    QList<StoredObject> _objects;
    QString _vekPath;
};

TEST_F(VekObjectReaderTest, ReadsAndSavesVerifiedPlaintext) {
    const VekObjectReader reader(CryptoService(), _vekPath);
    for (qsizetype i = 0; i < _objects.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(reader.readAll(_objects[i]), _sources[i]);
        const QString target = _dir.filePath(u"saved%1"_s.arg(i));
        QList<double> progress;
        reader.saveTo(_objects[i], target, [&progress](double value) { progress.append(value); });
        EXPECT_EQ(readFile(target), _sources[i]);
        // An empty object may report no progress at all. A non-empty one must end at 1.0.
        if (_objects[i].length > 0) {
            EXPECT_DOUBLE_EQ(progress.last(), 1.0);
        }
    }
}

TEST_F(VekObjectReaderTest, UnverifiedReadPassesAmbiguousPaddingOn) {
    StoredObject unregistered = _objects[0];
    unregistered.sha256.clear();
    const QByteArray plaintext = VekObjectReader(CryptoService(), _vekPath).readAll(unregistered);
    // Without sha256 the 16 bytes of padding that fill the last chunk to 2 MiB stay in the output.
    EXPECT_EQ(plaintext.size(), 2 * MiB);
    EXPECT_TRUE(plaintext.startsWith(_sources[0]));
}

TEST_F(VekObjectReaderTest, WrongKeyOrTamperedDataNeverReachesTheTarget) {
    const VekObjectReader reader(CryptoService(), _vekPath);
    const QString target = _dir.filePath(u"target"_s);
    writeFile(target, "kept");
    // The uncompressed and compressed objects each fail with one key bit flipped, whether saved or
    // read.
    for (const qsizetype index : {qsizetype(0), qsizetype(2)}) {
        StoredObject wrongKey = _objects[index];
        wrongKey.key[0] = static_cast<char>(wrongKey.key[0] ^ 1);
        EXPECT_THROW(reader.saveTo(wrongKey, target), ContainerDataException);
        EXPECT_THROW(reader.readAll(wrongKey), ContainerDataException);
    }
    StoredObject shifted = _objects[0];
    // Skipping the first block keeps the range block-aligned, so decryption proceeds and the
    // failure is a data error.
    shifted.offset += 16;
    shifted.length -= 16;
    EXPECT_THROW(reader.saveTo(shifted, target), ContainerDataException);
    StoredObject beyondEnd = _objects[2];
    // Lengthening the range by one block is expected to fail as file access rather than as bad
    // data.
    beyondEnd.length += 16;
    EXPECT_THROW(reader.saveTo(beyondEnd, target), FileAccessException);
    EXPECT_EQ(readFile(target), QByteArray("kept"));
    // After failed saves, no file whose name starts with "target." may remain next to the target.
    EXPECT_FALSE(QDir(_dir.path()).entryList(QDir::Files).join(u' ').contains(u"target."_s)) << "temporary file left";
    EXPECT_THROW(VekObjectReader(CryptoService(), _dir.filePath(u"missing.vek"_s)).readAll(_objects[0]),
                 FileAccessException);
    EXPECT_THROW(reader.saveTo(_objects[0], _dir.filePath(u"no/such/dir/file"_s)), FileAccessException);
}

TEST_F(VekObjectReaderTest, LazyStreamOpensTheFileOnlyWhenRead) {
    const QString later = _dir.filePath(u"later"_s);
    // The stream is created before the file exists. It covers bytes 4096 up to 4144, so the
    // trailing 't' bytes are never returned.
    ChunkSource stream = VekObjectReader::_createLazyFileStream(later, 4096, 4096 + 48);
    writeFile(later, QByteArray(4096, 'h') + QByteArray(48, 'o') + QByteArray(10, 't'));
    EXPECT_EQ(stream(), std::optional<QByteArray>(QByteArray(48, 'o')));
    // After its one 48-byte piece the range is exhausted.
    EXPECT_EQ(stream(), std::nullopt);
}

TEST(VekInspectorTest, ReadsHeaderOnlyFileAndWrapsFailures) {
    QTemporaryDir dir;
    VekFileHeader header;
    header.vekId = u"org.abc"_s;
    // A file that holds only the 4096-byte header is enough for fromFile.
    writeFile(dir.filePath(u"ok.vek"_s), header.toBytes());
    EXPECT_EQ(VekInspector().fromFile(dir.filePath(u"ok.vek"_s)).vekId, u"org.abc"_s);

    writeFile(dir.filePath(u"short.vek"_s), QByteArray(100, '{'));
    for (const QString& name : {u"short.vek"_s, u"missing.vek"_s}) {
        try {
            VekInspector().fromFile(dir.filePath(name));
            FAIL() << "accepted " << name.toStdString();
        } catch (const std::runtime_error& error) {
            const std::string message = error.what();
            // Both a short file and a missing file are reported with this prefix, and the parse
            // message follows for the short file.
            EXPECT_EQ(message.rfind("Error reading VEK header file: ", 0), 0u) << message;
            if (name == u"short.vek"_s) {
                EXPECT_NE(message.find("Invalid Header"), std::string::npos);
            }
        }
    }
}

} // namespace
