/*
 * Starts the host program as separate processes and checks how a second start behaves while a
 * first one is running. Each process gets its own temporary home, XDG directories inside it and
 * the offscreen platform. The first instance counts as ready only once instance_comm.json appears
 * in its runtime directory. A later start then either hands its arguments over by file, logs that
 * and exits with code 0, or, given "multiple", keeps running. The checks read the single log file
 * under the home's data directory, and TearDown kills every started process whatever the outcome.
 */
#include "support/qt_test_helpers.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using vouchly::testing::waitUntil;

namespace {

// Runs the real host program in a home of its own, offscreen.
class SingleInstanceTest : public ::testing::Test {
protected:
    // Makes the runtime directory owner-only (read, write, search) before any process starts, and
    // points HOME and every XDG location into the temporary home so no process touches the real
    // user's files.
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        QDir(home.path()).mkpath(u"run"_s);
        QFile::setPermissions(runtimeDir(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        environment.insert(u"HOME"_s, home.path());
        environment.insert(u"XDG_RUNTIME_DIR"_s, runtimeDir());
        environment.insert(u"XDG_DATA_HOME"_s, home.filePath(u"data"_s));
        environment.insert(u"XDG_CONFIG_HOME"_s, home.filePath(u"config"_s));
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    }
    // Kills each started process, finished or not, and waits up to 3 s, so neither a forwarding
    // nor an independent instance outlives the test.
    void TearDown() override {
        for (auto& process : processes) {
            process->kill();
            process->waitForFinished(3000);
        }
    }

    QString runtimeDir() const { return home.filePath(u"run"_s); }
    // Returns an empty string while the log file does not exist yet, so a poll on it just keeps
    // waiting.
    QString log() const {
        QFile file(home.filePath(u"data/Kelvarion/Kelvarion Vouchly Plus/kelvarionlogs.txt"_s));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // Processes are held by unique_ptr so the returned reference stays valid when a later start
    // grows the vector; a failed start is only an EXPECT, so the test goes on and its later checks
    // fail instead.
    QProcess& start(const QStringList& arguments) {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(environment);
        process->setProgram(QStringLiteral(VOUCHLY_BINARY_DIR "/host/KelvarionVouchlyPlus"));
        process->setArguments(arguments);
        process->start();
        EXPECT_TRUE(process->waitForStarted(5000));
        processes.push_back(std::move(process));
        return *processes.back();
    }

    QProcess& startFirstInstance() {
        QProcess& first = start({});
        // Listening begins once the idle hand-off file is in place.
        EXPECT_TRUE(waitUntil([&] { return QFile::exists(runtimeDir() + u"/instance_comm.json"_s); }, 10000));
        return first;
    }

    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    std::vector<std::unique_ptr<QProcess>> processes;
};

// The path contains a space and is passed as one argument; the log must show it unchanged both
// where the second instance writes it and where the first one processes it.
TEST_F(SingleInstanceTest, SecondStartHandsItsPathOverAndExitsAtOnce) {
    QProcess& first = startFirstInstance();
    const QString path = home.filePath(u"to open.vek"_s);

    QProcess& second = start({path});
    ASSERT_TRUE(second.waitForFinished(2000)) << "a forwarding instance exits within 2 s";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    // The forwarding lines open the log, so the first instance has written nothing to it by then.
    EXPECT_TRUE(log().startsWith(u"Opened another instance, sending args\nArg "_s + path +
                                 u"\nArguments written to file: {timestamp: "_s))
        << log().toStdString();
    EXPECT_TRUE(log().contains(u"]}\nClosing another instance\n"_s));

    // The running instance picks it up on its next tick and asks on the sign-in screen.
    ASSERT_TRUE(waitUntil([&] { return log().contains(u"Current route: /login\n"_s); }, 3000)) << log().toStdString();
    EXPECT_TRUE(log().contains(u"Processing file path: "_s + path + u'\n'));
    EXPECT_EQ(first.state(), QProcess::Running);
}

TEST_F(SingleInstanceTest, SecondStartWithoutArgumentsHandsOverAnEmptyList) {
    startFirstInstance();
    QProcess& second = start({});
    ASSERT_TRUE(second.waitForFinished(2000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(log().startsWith(u"Opened another instance, sending args\n"
                                 "Arguments written to file: {timestamp: "_s))
        << log().toStdString();
    // Without arguments there are no Arg lines and the list written to the hand-off file is empty.
    EXPECT_TRUE(log().endsWith(u", arguments: []}\nClosing another instance\n"_s));
}

TEST_F(SingleInstanceTest, MultipleRunsOnAsAnIndependentInstance) {
    startFirstInstance();
    QProcess& independent = start({u"multiple"_s});
    // The 1.5 s timeout is meant to expire: still running then is the expected result, and the
    // whole log is the one line saying so.
    EXPECT_FALSE(independent.waitForFinished(1500)) << "keeps running with its own window";
    EXPECT_EQ(log(), u"Opened another instance, allowing multiinnstance\n"_s);
}

} // namespace
