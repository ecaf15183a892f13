// Every record the app writes, fully populated, against JSON written by hand from the
// record tables, byte for byte. Records that are also read must read their fixture back
// into the same value.

#include "models/register_object_dto.h"
#include "models/register_vek_dto.h"

#include "record_fixtures.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace vouchly::models {
namespace {

using testing::fixtureText;
using testing::utc;

struct GoldenCase {
    QString fixture;
    std::function<Json()> write;
    std::function<void(const Json&)> expectReadBack; // empty for records that are only written
};

template <typename Record>
GoldenCase writtenOnly(const QString& fixture, Record record) {
    return {fixture, [record] { return record.toJson(); }, {}};
}

template <typename Record>
GoldenCase readAndWritten(const QString& fixture, Record record) {
    return {fixture, [record] { return record.toJson(); },
            [record](const Json& json) { EXPECT_TRUE(Record::fromJson(json) == record); }};
}

RegisterObjectDto annualReportObject() {
    RegisterObjectDto object;
    object.objectId = u"3f2b9c1e8d7a4b6c9e0f1a2b3c4d5e6f"_s;
    object.path = u"reports/2024"_s;
    object.name = u"Éves jelentés.pdf"_s;
    object.description = u"Annual report"_s;
    object.mimeType = u"application/pdf"_s;
    object.length = 1048592;
    object.compressed = true;
    object.offset = 4096;
    object.hash = u"9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08"_s;
    object.encryptedHash = u"60303ae22b998861bce3b28f33eec1be758a213c86c93c076dbe9f558c11c752"_s;
    object.encryptionType = u"AES256"_s;
    object.encryptionParameters.insert(u"key"_s, u"AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8="_s);
    object.encryptionParameters.insert(u"iv"_s, u"AAECAwQFBgcICQoLDA0ODw=="_s);
    object.isPublic = true;
    object.allowExtraction = true;
    return object;
}

RegisterVekDto boardPack() {
    return RegisterVekDto(u"ann@example.com"_s, u"org7.0b1c2d3e4f5a46b7c8d9e0f1a2b3c4d5"_s,
                          u"Papers for the May board"_s, u"Board pack"_s, u"org7"_s);
}

RegisterVekDto sealedBoardPack() {
    RegisterVekDto vek = boardPack();
    vek.hash = u"2c26b46b68ffc68ff99b453c1d30413413422d706483bfa0f98a5e886266e7ae"_s;
    vek.creationTimestamp = Timestamp(utc(2024, 5, 1, 8, 0, 0, 123), 456);
    vek.sharedWith = {u"bob@example.com"_s, u"cleo@example.com"_s};
    vek.objects = {annualReportObject()};
    vek.isNamePublic = true;
    vek.isDescriptionPublic = false;
    vek.hashSha1 = u"3c363836cf4e16666669a25da280a1865c2d2874"_s;
    vek.sendInvites = true;
    return vek;
}

RegisterVekDto sealedBoardPackWithoutPeople() {
    RegisterVekDto vek = boardPack();
    vek.description = QString();
    vek.hash = u"2c26b46b68ffc68ff99b453c1d30413413422d706483bfa0f98a5e886266e7ae"_s;
    vek.creationTimestamp = utc(2024, 5, 1, 8, 0, 0);
    vek.isNamePublic = false;
    vek.isDescriptionPublic = false;
    vek.hashSha1 = u"3c363836cf4e16666669a25da280a1865c2d2874"_s;
    vek.sendInvites = false;
    return vek;
}

std::string caseName(const ::testing::TestParamInfo<GoldenCase>& info) { return info.param.fixture.toStdString(); }

class WrittenRecordTest : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(WrittenRecordTest, WritesTheFixtureExactly) {
    EXPECT_EQ(GetParam().write().dump(), fixtureText(GetParam().fixture));
}

INSTANTIATE_TEST_SUITE_P(
    WrittenOnly, WrittenRecordTest,
    ::testing::Values(writtenOnly(u"register_object_dto"_s, annualReportObject()),
                      writtenOnly(u"register_vek_dto"_s, sealedBoardPack()),
                      writtenOnly(u"register_vek_dto_without_people"_s, sealedBoardPackWithoutPeople()),
                      writtenOnly(u"register_vek_dto_as_constructed"_s, boardPack())),
    caseName);

} // namespace
} // namespace vouchly::models
