/*
 * Tests VekFileExtractor against a container sealed in SetUp, which holds 5000 random bytes and an
 * empty file. SetUp copies each registered object's offset, length, compression flag and hash into
 * a FileModel. It also loads each object's encryption type and parameters into FakeKeySource. The
 * extract helper runs the extractFileContent coroutine, waits for its done flag, then returns the
 * result or rethrows what the coroutine caught. The tests cover the key request, verification
 * against the listed hash, and an answer without an iv.
 */
#include "engine_test_data.h"
#include "support/qt_test_helpers.h"

#include "exceptions/container_data_exception.h"
#include "models/file_entry_rules.h"
#include "services/vek_file_extractor.h"
#include "services/vek_sealer.h"

#include <QCoroTask>
#include <QCoroTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace vouchly::models;
using namespace vouchly::services;
using vouchly::testing::pseudoRandomBytes;
using vouchly::testing::writeFile;

namespace {

class FakeKeySource : public ObjectKeySource {
public:
    // Records each request as "vekId/objectId". An unknown objectId gets a default-constructed
    // KeyResponseDto from answers.value.
    QCoro::Task<KeyResponseDto> getObjectKey(QString vekId, QString objectId) override {
        requests.append(vekId + u'/' + objectId);
        // Answers later, like the network does (and QCoro::waitFor needs a suspended task).
        co_await QCoro::sleepFor(std::chrono::milliseconds(1));
        co_return answers.value(objectId);
    }

    QHash<QString, KeyResponseDto> answers;
    QStringList requests;
};

class VekFileExtractorTest : public ::testing::Test {
protected:
    void SetUp() override {
        _source = pseudoRandomBytes(5000);
        writeFile(_dir.filePath(u"a.txt"_s), _source);
        writeFile(_dir.filePath(u"empty.txt"_s), {});
        const QList<FileModel> files{
            file_entry_rules::newFileModel(u"a.txt"_s, u"/"_s, _dir.filePath(u"a.txt"_s), u"a"_s, _source.size()),
            file_entry_rules::newFileModel(u"empty.txt"_s, u"/"_s, _dir.filePath(u"empty.txt"_s), u"e"_s, 0)};
        _vekPath = _dir.filePath(u"c.vek"_s);
        const RegisterVekDto record = VekSealer(CryptoService(), u"o.1"_s, u"n"_s, u"d"_s, files, false, false, {},
                                                u"o"_s, _vekPath, {}, u"s"_s, u"u"_s)
                                          .seal();
        // Only the registered fields are copied, so the extractor works from what a listing would
        // give it rather than from the original FileModel.
        for (const RegisterObjectDto& object : record.objects) {
            FileModel listed;
            listed.objectId = object.objectId;
            listed.offset = object.offset;
            listed.size = object.length;
            listed.compressed = object.compressed;
            listed.hash = object.hash;
            _listed.append(listed);
            _keys.answers.insert(object.objectId, {object.encryptionType, object.encryptionParameters});
        }
    }

    QByteArray extract(const FileModel& file, const QString& vekPath) {
        VekFileExtractor extractor(CryptoService(), _keys);
        std::optional<QByteArray> result;
        std::exception_ptr failure;
        bool done = false;
        // The test never co_awaits this task, so failures are caught and stored inside it and done
        // is set on both paths.
        auto run = [&]() -> QCoro::Task<> {
            try {
                result = co_await extractor.extractFileContent(file, u"o.1"_s, vekPath);
            } catch (...) {
                failure = std::current_exception();
            }
            done = true;
        };
        auto task = run();
        EXPECT_TRUE(vouchly::testing::waitUntil([&done] { return done; }));
        // Rethrown here so EXPECT_THROW and catch blocks in the tests see the extractor's own
        // exception.
        if (failure) {
            std::rethrow_exception(failure);
        }
        return result.value_or(QByteArray());
    }

    QTemporaryDir _dir;
    QByteArray _source;
    QString _vekPath;
    QList<FileModel> _listed;
    FakeKeySource _keys;
};

TEST_F(VekFileExtractorTest, FetchesTheKeyAndReturnsVerifiedPlaintext) {
    EXPECT_EQ(extract(_listed[0], _vekPath), _source);
    EXPECT_EQ(extract(_listed[1], _vekPath), QByteArray());
    // The key is requested with the container id and the object id joined by '/'.
    EXPECT_EQ(_keys.requests.first(), u"o.1/"_s + _listed[0].objectId);

    FileModel otherDigest = _listed[0];
    // The data is intact, but its digest no longer matches the listed hash, so extraction must
    // throw instead of returning plaintext.
    otherDigest.hash = CryptoService().hashData("something else");
    EXPECT_THROW(extract(otherDigest, _vekPath), vouchly::exceptions::ContainerDataException);
}

TEST_F(VekFileExtractorTest, KeyAnswerWithoutIvFailsBeforeTheFileIsOpened) {
    KeyResponseDto& answer = _keys.answers[_listed[0].objectId];
    // Keeps only the key. The container path points at a missing file, so an error about the file
    // itself would not name "iv" and would fail the check below.
    answer.encryptionParameters = TextMap{{u"key"_s, answer.encryptionParameters.value(u"key"_s)}};
    try {
        extract(_listed[0], _dir.filePath(u"missing.vek"_s));
        FAIL() << "extracted without an iv";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("\"iv\""), std::string::npos) << error.what();
    }
}

} // namespace
