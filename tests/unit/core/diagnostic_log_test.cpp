#include "core/diagnostic_log.h"
#include "core/platform_details.h"
#include "core/qt_message_log.h"
#include "platform/fakes/fake_platform.h"

#include <QFile>
#include <QSysInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace vouchly;

namespace {

class DiagnosticLogTest : public ::testing::Test {
protected:
    void SetUp() override { fakes.install(); }

    QByteArray logContents() const {
        QFile file(core::logFilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    platform::fakes::FakePlatform fakes;
};

TEST_F(DiagnosticLogTest, FirstWriteCreatesTheMissingFolderAndEachEntryEndsInOneLineFeed) {
    ASSERT_FALSE(QFile::exists(fakes.directories->applicationSupport()));
    core::logMessage(u"Opened another instance, sending args"_s);
    core::logMessage(u"already ends in a line feed\n"_s);
    core::logMessage(u"Ünïcode"_s);
    EXPECT_EQ(logContents(), QByteArray("Opened another instance, sending args\n"
                                        "already ends in a line feed\n\n"
                                        "\xC3\x9Cn\xC3\xAF"
                                        "code\n"));
}

TEST_F(DiagnosticLogTest, ExceptionEntryKeepsTheStackTraceLinesAndEndsOnce) {
    core::logException(u"Failed creating VEK"_s, u"disk full"_s, u"#0 main\n#1 start"_s);
    EXPECT_EQ(logContents(),
              QByteArray("Error: Failed creating VEK. Exception: disk full Stacktrace: #0 main\n#1 start\n"));
}

TEST_F(DiagnosticLogTest, UnwritableFolderRaisesAnError) {
    // A file where the folder should be.
    QFile blocker(fakes.directories->applicationSupport());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_THROW(core::logMessage(u"lost"_s), std::runtime_error);
}

TEST(PlatformDetailsTest, DescribesThisMachine) {
    const core::PlatformDetails details = core::getPlatformDetails();
#if defined(Q_OS_LINUX)
    EXPECT_EQ(details.os, u"linux"_s);
#elif defined(Q_OS_MACOS)
    EXPECT_EQ(details.os, u"macos"_s);
#endif
    EXPECT_EQ(details.version, QSysInfo::prettyProductName());
    EXPECT_EQ(details.architecture, QSysInfo::currentCpuArchitecture());
    EXPECT_FALSE(details.architecture.isEmpty());
}

} // namespace

namespace {

TEST_F(DiagnosticLogTest, ToolkitWarningsAndErrorsGoToTheLogAsErrorLines) {
    core::installQtMessageLogger();
    qWarning("QWidget::setLayout: Attempting to set QLayout twice");
    qCritical("render failed");
    qDebug("just chatter");
    qInstallMessageHandler(nullptr);
    EXPECT_EQ(logContents(), QByteArray("ERROR QWidget::setLayout: Attempting to set QLayout twice\n"
                                        "ERROR render failed\n"));
}

} // namespace
