/*
 * Exercises AsyncProcessor's job list through its underscore-prefixed members. _addJob creates a
 * job and returns a shared handle to it, and _updateJob changes that job's state and progress.
 * _showCompletionNotification formats a message for the installed callback. The changed signal is
 * counted to see when the list reports a change, and the seen flags drive unseenJobCount.
 */
#include "services/async_processor.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using vouchly::services::AsyncProcessor;
using vouchly::services::JobState;

namespace {

// Each added job emits changed once and starts unseen. The first setSeenJobs emits once more, and
// a second call with nothing unseen emits nothing.
TEST(AsyncProcessorJobsTest, SeenMarksNotifyOnlyWhenSomethingChanged) {
    AsyncProcessor processor;
    QSignalSpy changed(&processor, &AsyncProcessor::changed);
    processor._addJob(u"VEK - Create"_s, u"Holiday"_s);
    processor._addJob(u"VEK - Download"_s, u"Taxes"_s);
    processor._addJob(u"VEK - Extract"_s, u"a.pdf"_s);
    EXPECT_EQ(processor.unseenJobCount(), 3);
    EXPECT_EQ(changed.count(), 3);

    processor.setSeenJobs();
    EXPECT_EQ(processor.unseenJobCount(), 0);
    EXPECT_EQ(changed.count(), 4);
    // A page that marks jobs seen after every build must not wake itself up again.
    processor.setSeenJobs();
    EXPECT_EQ(changed.count(), 4);
}

// The title joins the kind and the name with " - ". Dismissing removes a job from jobs() only. The
// handle the caller holds still takes updates, and an update does not put the job back in the
// list.
TEST(AsyncProcessorJobsTest, DismissedJobsLeaveTheListButStayUsableByTheirWork) {
    AsyncProcessor processor;
    auto first = processor._addJob(u"VEK - Create"_s, u"One"_s);
    auto second = processor._addJob(u"VEK - Create"_s, u"Two"_s);
    EXPECT_EQ(first->title, u"VEK - Create - One"_s);
    EXPECT_EQ(first->state, JobState::scheduled);
    EXPECT_FALSE(first->seen);

    processor.dismissJob(first);
    ASSERT_EQ(processor.jobs().size(), 1);
    EXPECT_EQ(processor.jobs().first(), second);

    processor.dismissAll();
    EXPECT_TRUE(processor.jobs().isEmpty());
    processor._updateJob(second, JobState::completed, 1.0);
    EXPECT_EQ(second->state, JobState::completed);
    EXPECT_TRUE(processor.jobs().isEmpty());
}

// The message is the first label, the job title in single quotes, the second label, a space and
// then the path. With no path it therefore ends in a blank.
TEST(AsyncProcessorJobsTest, CompletionMessageUsesTheInstalledLabelsAndKeepsTheTrailingBlank) {
    AsyncProcessor processor;
    auto job = processor._addJob(u"VEK - Create"_s, u"Holiday"_s);
    processor._showCompletionNotification(job); // no callback yet: nothing happens

    QStringList shown;
    processor.setNotificationCallback([&shown](const QString& text) { shown.append(text); });
    processor.setLabels(u"Task"_s, u"completed successfully!"_s);
    processor._showCompletionNotification(job);
    processor._showCompletionNotification(job, u"/home/ana/Documents/x.vek"_s);
    EXPECT_EQ(shown, (QStringList{u"Task 'VEK - Create - Holiday' completed successfully! "_s,
                                  u"Task 'VEK - Create - Holiday' completed successfully! /home/ana/Documents/x.vek"_s}));
}

} // namespace
