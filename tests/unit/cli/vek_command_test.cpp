#include "models/json_codec.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

using namespace Qt::StringLiterals;
using vouchly::models::Json;

namespace {

struct VekRun {
    int exitCode;
    QByteArray out;
    QByteArray err;
};

VekRun vek(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(VEK_BINARY), arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray randomBytes(qsizetype length) {
    std::mt19937 generator(11);
    QByteArray bytes(length, Qt::Uninitialized);
    for (char& byte : bytes) {
        byte = static_cast<char>(generator());
    }
    return bytes;
}

// Relative path and content of every file below `root`.
QMap<QString, QByteArray> tree(const QString& root) {
    QMap<QString, QByteArray> files;
    QDirIterator iterator(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (iterator.hasNext()) {
        const QString path = iterator.next();
        files.insert(QDir(root).relativeFilePath(path), readFile(path));
    }
    return files;
}

class VekCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        writeFile(path(u"in/notes.txt"_s), QByteArray("some text\n").repeated(3000));
        writeFile(path(u"in/deep/er/data.bin"_s), randomBytes(1048576 + 5));
        writeFile(path(u"in/empty.md"_s), {});
        writeFile(path(u"solo.jpg"_s), randomBytes(100));
        const VekRun sealed = vek({u"seal"_s, u"-o"_s, path(u"c.vek"_s), u"--org"_s, u"org9"_s, u"--people"_s,
                                u"B@Example.test"_s, path(u"in"_s), path(u"solo.jpg"_s)});
        ASSERT_EQ(sealed.exitCode, 0) << sealed.err.toStdString();
        EXPECT_TRUE(sealed.err.isEmpty()) << "no progress bar without a terminal";
        _record = Json::parse(sealed.out.toStdString());
        saveRecord(_record);
    }

    QString path(const QString& relative) const { return _dir.filePath(relative); }

    void saveRecord(const Json& record) { writeFile(path(u"reg.json"_s), QByteArray::fromStdString(record.dump())); }

    QTemporaryDir _dir;
    Json _record;
};

TEST_F(VekCommandTest, SealVerifyAndExtractRoundTrip) {
    EXPECT_EQ(_record["shared_with"], Json::array({"b@example.test"}));
    EXPECT_EQ(QString::fromStdString(_record["vek_id"].get<std::string>()).section(u'.', 0, 0), u"org9"_s);
    ASSERT_EQ(_record["objects"].size(), 4u);
    for (const Json& object : _record["objects"]) {
        const bool compressed = object["compressed"].get<bool>();
        EXPECT_EQ(compressed, object["name"] != "solo.jpg" && object["name"] != "data.bin")
            << object["name"].get<std::string>();
    }

    const VekRun inspected = vek({u"inspect"_s, path(u"c.vek"_s)});
    ASSERT_EQ(inspected.exitCode, 0);
    EXPECT_EQ(Json::parse(inspected.out.toStdString())["vek_id"], _record["vek_id"]);

    const VekRun verified = vek({u"verify"_s, path(u"c.vek"_s), u"--record"_s, path(u"reg.json"_s)});
    EXPECT_EQ(verified.exitCode, 0) << verified.err.toStdString();

    const VekRun extracted = vek({u"extract"_s, path(u"c.vek"_s), u"--record"_s, path(u"reg.json"_s), u"-o"_s, path(u"out"_s)});
    ASSERT_EQ(extracted.exitCode, 0) << extracted.err.toStdString();
    QMap<QString, QByteArray> expected = tree(path(u"in"_s));
    expected.insert(u"solo.jpg"_s, readFile(path(u"solo.jpg"_s)));
    EXPECT_EQ(tree(path(u"out"_s)), expected);

    const std::string onlyId = _record["objects"][3]["object_id"];
    const VekRun one = vek({u"extract"_s, path(u"c.vek"_s), u"--record"_s, path(u"reg.json"_s), u"--object"_s,
                         QString::fromStdString(onlyId), u"-o"_s, path(u"one"_s)});
    ASSERT_EQ(one.exitCode, 0) << one.err.toStdString();
    EXPECT_EQ(tree(path(u"one"_s)).keys(), QStringList{u"solo.jpg"_s});
}

TEST_F(VekCommandTest, RecordPathsNeverEscapeTheTargetFolder) {
    const QList<std::pair<std::string, std::string>> hostile{
        {"/../..", "escape.txt"}, {"/", ".."}, {"/a\\..\\..", "x"}, {"/", "..\\x"}, {"/ok", "../x"}};
    for (const auto& [folder, name] : hostile) {
        Json record = _record;
        record["objects"][0]["path"] = folder;
        record["objects"][0]["name"] = name;
        saveRecord(record);
        const VekRun run = vek({u"extract"_s, path(u"c.vek"_s), u"--record"_s, path(u"reg.json"_s), u"-o"_s,
                             path(u"jail/inner"_s)});
        EXPECT_EQ(run.exitCode, 4) << folder << " " << name;
        EXPECT_TRUE(run.err.startsWith("vek: refusing unsafe path")) << run.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(path(u"jail"_s))) << "something was written for " << folder << " " << name;
    }
}

TEST_F(VekCommandTest, FailuresHaveOneLineAndTheirOwnExitStatus) {
    writeFile(path(u"short.vek"_s), QByteArray(100, 'x'));
    QFile::copy(path(u"c.vek"_s), path(u"tampered.vek"_s));
    QByteArray tampered = readFile(path(u"tampered.vek"_s));
    tampered[4096 + 40] = static_cast<char>(tampered[4096 + 40] ^ 0x20);
    writeFile(path(u"tampered.vek"_s), tampered);
    Json wrongKey = _record;
    wrongKey["objects"][0]["encryption_parameters"]["key"] = QByteArray(32, 'k').toBase64().toStdString();
    writeFile(path(u"wrong-key.json"_s), QByteArray::fromStdString(wrongKey.dump()));
    writeFile(path(u"blocker"_s), "a file where a folder should be");

    struct Case {
        QStringList arguments;
        int exitCode;
    };
    const QString record = path(u"reg.json"_s);
    const QList<Case> cases{
        {{u"inspect"_s, path(u"missing.vek"_s)}, 3},
        {{u"verify"_s, path(u"c.vek"_s), u"--record"_s, path(u"missing.json"_s)}, 3},
        {{u"seal"_s, u"-o"_s, path(u"x.vek"_s), path(u"missing.txt"_s)}, 3},
        {{u"inspect"_s, path(u"short.vek"_s)}, 4},
        {{u"verify"_s, path(u"c.vek"_s), u"--record"_s, path(u"short.vek"_s)}, 4},
        {{u"verify"_s, path(u"tampered.vek"_s), u"--record"_s, record}, 5},
        {{u"extract"_s, path(u"tampered.vek"_s), u"--record"_s, record, u"-o"_s, path(u"t"_s)}, 5},
        {{u"verify"_s, path(u"c.vek"_s), u"--record"_s, path(u"wrong-key.json"_s)}, 5},
        {{u"extract"_s, path(u"c.vek"_s), u"--record"_s, record, u"-o"_s, path(u"blocker"_s)}, 6},
        {{u"seal"_s, u"-o"_s, path(u"blocker/x.vek"_s), path(u"solo.jpg"_s)}, 6},
        {{u"seal"_s, u"--bogus"_s, path(u"solo.jpg"_s)}, 2},
        {{u"frobnicate"_s}, 2},
    };
    for (const Case& testCase : cases) {
        const VekRun run = vek(testCase.arguments);
        const std::string command = testCase.arguments.join(u' ').toStdString();
        EXPECT_EQ(run.exitCode, testCase.exitCode) << command << "\n" << run.err.toStdString();
        EXPECT_TRUE(run.err.startsWith("vek: ")) << command;
        EXPECT_EQ(run.err.count('\n'), 1) << command;
    }
    EXPECT_TRUE(tree(path(u"t"_s)).isEmpty()) << "tampered object written";

    const VekRun help = vek({u"--help"_s});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains("vek extract FILE.vek --record REG.json"));
}

} // namespace
