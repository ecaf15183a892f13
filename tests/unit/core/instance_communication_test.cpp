#include "core/diagnostic_log.h"
#include "core/instance_communication_helper.h"
#include "platform/fakes/fake_platform.h"
#include "support/fake_ui_context.h"
#include "support/qt_test_helpers.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace vouchly;
using vouchly::testing::FakeUiContext;
using vouchly::testing::waitUntil;

namespace {

class InstanceCommunicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        fakes.install();
        receiver.listenForIncomingMessages();
    }

    QByteArray read(const QString& path) const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QByteArray handOffFile() const { return read(receiver.filePath()); }
    QString log() const { return QString::fromUtf8(read(core::logFilePath())); }

    void writeHandOff(const QByteArray& text) {
        QFile file(receiver.filePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    platform::fakes::FakePlatform fakes;
    core::InstanceCommunicationHelper receiver{core::navigatorKey()};
};

TEST_F(InstanceCommunicationTest, ListeningDiscardsALeftoverHandOffAndPollsEverySecond) {
    writeHandOff(R"({"timestamp":1,"arguments":["/stale.vek"]})");
    core::InstanceCommunicationHelper restarted(core::navigatorKey());
    restarted.listenForIncomingMessages();
    EXPECT_EQ(handOffFile(), "{}");
    EXPECT_TRUE(restarted.isListening());
    EXPECT_TRUE(receiver.filePath().endsWith(u"/runtime/instance_comm.json"_s));
}

TEST_F(InstanceCommunicationTest, SenderWritesCompactTimestampThenArgumentsAndLogsThemAsAMap) {
    core::InstanceCommunicationHelper sender(core::navigatorKey());
    sender.sendArgsToOpenInstance({u"/tmp/a b.vek"_s, u"ü"_s});

    const QString written = QString::fromUtf8(handOffFile());
    const QRegularExpression format(uR"(^\{"timestamp":(\d{13}),"arguments":\["/tmp/a b\.vek","ü"\]\}$)"_s);
    const QRegularExpressionMatch match = format.match(written);
    ASSERT_TRUE(match.hasMatch()) << written.toStdString();
    EXPECT_TRUE(log().contains(u"Arguments written to file: {timestamp: "_s + match.captured(1) +
                               u", arguments: [/tmp/a b.vek, ü]}\n"_s))
        << log().toStdString();
}

TEST_F(InstanceCommunicationTest, ReceivedHandOffAsksAboutTheFirstPathOnlyAndOpensItOnYes) {
    FakeUiContext ui(u"/dashboard"_s);
    ui.autoAnswer = true;
    writeHandOff(R"({"timestamp":1700000000000,"arguments":["/x.vek","/y.vek"]})");

    receiver.poll();
    ASSERT_TRUE(waitUntil([&] { return !receiver.isProcessing(); }));

    EXPECT_EQ(ui.questions, QStringList{u"Would you like to to open: /x.vek?"_s});
    EXPECT_EQ(ui.visited, QStringList{u"/open-vek"_s});
    EXPECT_EQ(handOffFile(), "{}");
    EXPECT_TRUE(log().contains(u"Received arguments from file: [/x.vek, /y.vek] at 1700000000000\n"
                               "Processing file path: /x.vek\n"
                               "Current route: /dashboard\n"
                               "Navigating to /open-vek with file path: /x.vek\n"_s))
        << log().toStdString();
}

TEST_F(InstanceCommunicationTest, NoOrSignInScreenLeaveTheRouteAlone) {
    struct Case {
        QString location;
        bool answer;
        bool logsCancel;
    };
    for (const Case& c : {Case{u"/dashboard"_s, false, true}, Case{u"/login"_s, true, false}}) {
        QFile::remove(core::logFilePath());
        FakeUiContext ui(c.location);
        ui.autoAnswer = c.answer;
        writeHandOff(R"({"timestamp":5,"arguments":["/z.vek"]})");
        receiver.poll();
        ASSERT_TRUE(waitUntil([&] { return !receiver.isProcessing(); }));
        EXPECT_EQ(ui.questions.size(), 1) << c.location.toStdString();
        EXPECT_TRUE(ui.visited.isEmpty()) << c.location.toStdString();
        EXPECT_EQ(handOffFile(), "{}");
        EXPECT_EQ(log().contains(u"User canceled opening file path: /z.vek\n"_s), c.logsCancel);
    }
}

TEST_F(InstanceCommunicationTest, EmptyListOrMissingTimestampIsConsumedWithoutAQuestion) {
    FakeUiContext ui;
    ui.autoAnswer = true;
    for (const QByteArray& text : {QByteArray(R"({"timestamp":5,"arguments":[]})"),
                                  QByteArray(R"({"arguments":["/a.vek"]})"), QByteArray(R"({"timestamp":5})")}) {
        writeHandOff(text);
        receiver.poll();
        EXPECT_EQ(handOffFile(), "{}") << text.toStdString();
    }
    EXPECT_TRUE(ui.questions.isEmpty());
}

TEST_F(InstanceCommunicationTest, MalformedFileIsLoggedAtEveryTickAndLeftInPlace) {
    FakeUiContext ui;
    ui.autoAnswer = true;
    for (const QByteArray& text : {QByteArray("not json"), QByteArray("[1,2]"),
                                  QByteArray(R"({"timestamp":"5","arguments":["/a.vek"]})"),
                                  QByteArray(R"({"timestamp":5,"arguments":"/a.vek"})")}) {
        writeHandOff(text);
        receiver.poll();
        receiver.poll();
        EXPECT_EQ(handOffFile(), text);
        EXPECT_EQ(log().count(u"Error reading communication file: "_s), 2) << text.toStdString();
        QFile::remove(core::logFilePath());
    }
    EXPECT_TRUE(ui.questions.isEmpty());
}

TEST_F(InstanceCommunicationTest, HandOffArrivingWhileAQuestionIsOpenIsQueuedNotLost) {
    FakeUiContext ui;
    writeHandOff(R"({"timestamp":1,"arguments":["/first.vek"]})");
    receiver.poll();
    ASSERT_TRUE(waitUntil([&] { return ui.openQuestions == 1; }));

    writeHandOff(R"({"timestamp":2,"arguments":["/second.vek"]})");
    receiver.poll();
    EXPECT_EQ(handOffFile(), "{}") << "taken into the queue at once";
    EXPECT_EQ(ui.questions.size(), 1) << "one question at a time";

    ui.answer(false);
    ASSERT_TRUE(waitUntil([&] { return ui.questions.size() == 2; }));
    ui.answer(true);
    ASSERT_TRUE(waitUntil([&] { return !receiver.isProcessing(); }));
    EXPECT_EQ(ui.questions, (QStringList{u"Would you like to to open: /first.vek?"_s,
                                         u"Would you like to to open: /second.vek?"_s}));
    EXPECT_EQ(ui.visited, QStringList{u"/open-vek"_s});
}

TEST_F(InstanceCommunicationTest, WithoutAScreenTheHandOffIsDroppedQuietly) {
    writeHandOff(R"({"timestamp":1,"arguments":["/x.vek"]})");
    receiver.poll();
    ASSERT_TRUE(waitUntil([&] { return !receiver.isProcessing(); }));
    EXPECT_EQ(handOffFile(), "{}");
    EXPECT_TRUE(log().contains(u"Processing file path: /x.vek\n"_s));
    EXPECT_FALSE(log().contains(u"Current route"_s));
}

} // namespace
