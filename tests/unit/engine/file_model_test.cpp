/*
 * Tests FileModel's thumbnail support by MIME type and the file_entry_rules helpers. These build a
 * FileModel from a picked path (MIME type, lowercased extension, compression flag and defaults),
 * give repeated names a counter suffix, and express a file's folder relative to the picked folder.
 */
#include "models/file_entry_rules.h"
#include "models/file_model.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace vouchly::models;

namespace {

TEST(FileModelTest, ThumbnailSupportFollowsMimeType) {
    FileModel file;
    file.mimeType = u"image/svg+xml"_s;
    EXPECT_TRUE(file.thumbnailSupported());
    file.mimeType = u"application/pdf"_s;
    EXPECT_TRUE(file.thumbnailSupported());
    file.mimeType = u"application/octet-stream"_s;
    EXPECT_FALSE(file.thumbnailSupported());
    // The string form carries the enum name as a prefix.
    EXPECT_EQ(toString(ThumbnailStatus::pending), u"ThumbnailStatus.pending"_s);
}

struct PickedFileCase {
    QString localPath;
    QString mimeType;
    QString extension;
    bool compressed;
};

class NewFileModelTest : public ::testing::TestWithParam<PickedFileCase> {};

TEST_P(NewFileModelTest, MimeTypeExtensionAndCompressionFromTheName) {
    const PickedFileCase& expected = GetParam();
    // The name is the segment after the last '/'. Dots in directory names therefore never count,
    // as the "/in.d/notes" case shows.
    const QString name = expected.localPath.section(u'/', -1);
    const FileModel file = file_entry_rules::newFileModel(name, u"/"_s, expected.localPath,
                                                          file_entry_rules::nameWithoutExtension(name), 5);
    EXPECT_EQ(file.mimeType, expected.mimeType);
    EXPECT_EQ(file.extension, expected.extension);
    EXPECT_EQ(file.compressed, expected.compressed);
    EXPECT_EQ(file.thumbnailStatus, ThumbnailStatus::none);
    EXPECT_TRUE(file.allowExtraction);
    EXPECT_FALSE(file.isPublic);
}

// Only the last extension counts (".gz" for a .tar.gz) and it is lowercased. A leading dot, as in
// ".profile", is not an extension. The expected flags mark text and extensionless files as
// compressed, but not JPEG or .bin data.
INSTANTIATE_TEST_SUITE_P(
    Cases, NewFileModelTest,
    ::testing::Values(PickedFileCase{u"/in/photo.JPG"_s, u"image/jpeg"_s, u".jpg"_s, false},
                      PickedFileCase{u"/in/notes.txt"_s, u"text/plain"_s, u".txt"_s, true},
                      PickedFileCase{u"/in/archive.tar.gz"_s, u"application/gzip"_s, u".gz"_s, true},
                      PickedFileCase{u"/in/data.bin"_s, u"application/octet-stream"_s, u".bin"_s, false},
                      PickedFileCase{u"/in.d/notes"_s, u"application/octet-stream"_s, QString(), true},
                      PickedFileCase{u"/in/.profile"_s, u"application/octet-stream"_s, QString(), true}));

TEST(FileEntryRulesTest, FinalNamesStayUnique) {
    QList<FileModel> files;
    // Each name is checked against every name picked so far, then appended, so repeats count up.
    const auto pick = [&files](const QString& name) {
        FileModel file;
        file.name = file_entry_rules::finalName(name, file_entry_rules::extensionPart(name), files);
        files.append(file);
        return file.name;
    };
    EXPECT_EQ(pick(u"report.pdf"_s), u"report.pdf"_s);
    EXPECT_EQ(pick(u"report.pdf"_s), u"report(1).pdf"_s);
    EXPECT_EQ(pick(u"report.pdf"_s), u"report(2).pdf"_s);
    EXPECT_EQ(pick(u"my.report.pdf"_s), u"my.report.pdf"_s);
    // The counter replaces everything after the first dot of the base, so "my.report.pdf" becomes
    // "my(1).pdf".
    EXPECT_EQ(pick(u"my.report.pdf"_s), u"my(1).pdf"_s);
    EXPECT_EQ(pick(u"README"_s), u"README"_s);
    // A name without a dot gets "(1)." followed by the whole name.
    EXPECT_EQ(pick(u"README"_s), u"README(1).README"_s);
}

TEST(FileEntryRulesTest, FolderPathBelowThePickedFolder) {
    EXPECT_EQ(file_entry_rules::folderPathFor(u"/home/u/docs"_s, u"/home/u/docs/a.txt"_s), u"/"_s);
    EXPECT_EQ(file_entry_rules::folderPathFor(u"/home/u/docs"_s, u"/home/u/docs/sub/b.txt"_s), u"/sub"_s);
    // Backslash-separated paths are also turned into a '/'-separated folder path.
    EXPECT_EQ(file_entry_rules::folderPathFor(u"C:\\u\\docs"_s, u"C:\\u\\docs\\x\\y\\c.txt"_s), u"/x/y"_s);
}

} // namespace
