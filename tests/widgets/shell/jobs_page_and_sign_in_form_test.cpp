#include "screens/jobs/async_jobs_page.h"
#include "screens/login/login_form.h"
#include "services/async_processor.h"
#include "support/qt_test_helpers.h"

#include <QPointer>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace vouchly;
using vouchly::testing::waitUntil;

namespace {

TEST(AsyncJobsPageTest, MarksItsJobsSeenAndThenSettles) {
    services::AsyncProcessor processor;
    processor._addJob(u"VEK - Create"_s, u"One"_s);
    const auto done = processor._addJob(u"VEK - Download"_s, u"Two"_s);
    processor._updateJob(done, services::JobState::completed, 1.0);
    ASSERT_EQ(processor.unseenJobCount(), 2);

    QSignalSpy notifications(&processor, &services::AsyncProcessor::changed);
    screens::AsyncJobsPage page(processor);
    page.show();
    EXPECT_EQ(processor.unseenJobCount(), 0);
    // One notification for marking, one rebuild for it, and then nothing more.
    waitUntil([] { return false; }, 200);
    EXPECT_EQ(notifications.count(), 1);
    QPointer<QWidget> tile = page.findChild<QWidget*>(u"jobTile"_s);
    ASSERT_TRUE(tile);
    waitUntil([] { return false; }, 200);
    EXPECT_TRUE(tile) << "the page is not rebuilt while nothing changes";

    // Only a finished job can be dismissed; its button removes it from the processor.
    const QList<QPushButton*> dismissButtons = page.findChildren<QPushButton*>(u"jobDismiss"_s);
    ASSERT_EQ(dismissButtons.size(), 1);
    QTest::mouseClick(dismissButtons.first(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return page.findChildren<QWidget*>(u"jobTile"_s).size() == 1; }));
    EXPECT_EQ(processor.jobs().size(), 1);
}

TEST(AsyncJobsPageTest, AProgressStepKeepsTheListWhereItWasScrolled) {
    services::AsyncProcessor processor;
    QList<services::AsyncJobPtr> jobs;
    for (int i = 0; i < 12; ++i) {
        jobs.append(processor._addJob(u"VEK - Create"_s, u"Job %1"_s.arg(i)));
    }
    screens::AsyncJobsPage page(processor);
    page.resize(420, 300);
    page.show();
    waitUntil([] { return false; }, 100); // the notifications of marking seen are handled
    QPointer<QScrollArea> scroll = page.findChild<QScrollArea*>();
    ASSERT_TRUE(scroll);
    ASSERT_TRUE(waitUntil([&] { return scroll->verticalScrollBar()->maximum() > 200; }));
    const int bottom = scroll->verticalScrollBar()->maximum();
    scroll->verticalScrollBar()->setValue(bottom);

    processor._updateJob(jobs.last(), services::JobState::inProgress, 0.5);
    auto lastState = [&] {
        const QList<QLabel*> states = page.findChildren<QLabel*>(u"jobState"_s);
        return states.isEmpty() ? QString() : states.last()->text();
    };
    ASSERT_TRUE(waitUntil([&] { return lastState() == u"Processing..."_s; }));
    waitUntil([] { return false; }, 100);
    ASSERT_TRUE(scroll) << "the list stays";
    EXPECT_EQ(scroll->verticalScrollBar()->value(), bottom);
    EXPECT_EQ(page.findChildren<QWidget*>(u"jobTile"_s).size(), 12);

    processor._addJob(u"VEK - Create"_s, u"One more"_s); // another job: the whole list again
    EXPECT_TRUE(waitUntil([&] { return page.findChildren<QWidget*>(u"jobTile"_s).size() == 13; }));
}

TEST(LoginFormTest, EmailCheckIsTheLowerCasePattern) {
    struct Case {
        QString text;
        bool valid;
    };
    for (const Case& c : {Case{u"ana@demo.test"_s, true}, Case{u"a.b-c+d_e%f@sub.example.org"_s, true},
                          Case{u"Ana@demo.test"_s, false}, Case{u"ana@demo.t"_s, false}, Case{u"ana@demo"_s, false},
                          Case{u"ana demo@x.org"_s, false}, Case{u""_s, false}, Case{u"ana@demo.test "_s, false},
                          Case{u"ana@@demo.test"_s, false}}) {
        EXPECT_EQ(screens::LoginForm::isValidEmail(c.text), c.valid) << c.text.toStdString();
    }
}

} // namespace
