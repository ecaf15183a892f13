/*
 * Tests the shared app dialogs: how their size follows the window with limits per kind, that they
 * are centred over the window, that only their buttons dismiss them, what a confirmation answers,
 * and how an ok dialog looks. openDialog opens a dialog of one Kind over UiKitTest's window and
 * returns the object name that openWindow then uses to find it as a visible top-level. The
 * parameterised suites feed it kinds, window sizes and buttons.
 */
#include "support/qt_test_helpers.h"
#include "uikit_test_support.h"
#include "widgets/common/app_dialogs.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

using namespace Qt::StringLiterals;
using vouchly::testing::UiKitTest;
using vouchly::testing::waitUntil;
using namespace vouchly::widgets;

namespace {

// There are two text dialogs, an ok dialog around a QLabel, and an ok dialog around an arbitrary
// widget page. Page dialogs get the larger sizes in the table below.
enum class Kind { ConfirmationWithText, OkWithText, OkWithLabel, OkWithPage };

// One size check: the window size to set before opening and the exact dialog size expected.
struct SizeCase {
    Kind kind;
    QSize window;
    QSize expected;
};

class DialogSizeTest : public UiKitTest, public ::testing::WithParamInterface<SizeCase> {};

// Opens the dialog of the given kind over the test window; returns its object name.
QString openDialog(Kind kind, QWidget* context) {
    // Both ok kinds use the name "okDialog". The tasks these calls return are dropped here,
    // because the tests close the dialogs through their buttons.
    switch (kind) {
    case Kind::ConfirmationWithText:
        showConfirmationDialog(context, u"Delete it?"_s, u"Confirmation"_s, u"Yes"_s, u"No"_s);
        return u"confirmationDialog"_s;
    case Kind::OkWithText:
        showOkDialog(context, u"Saved."_s, u"Success"_s, u"Ok"_s);
        return u"okDialog"_s;
    case Kind::OkWithLabel:
        showOkDialog(context, new QLabel(u"Saved."_s), u"Success"_s, u"Ok"_s);
        return u"okDialog"_s;
    case Kind::OkWithPage:
        showOkDialog(context, new QWidget, u"Tasks in progress"_s, u"Ok"_s);
        return u"okDialog"_s;
    }
    // This is reached only for a value outside the enum.
    return {};
}

TEST_P(DialogSizeTest, FollowsTheWindowSizeWithTheCapsOfItsKind) {
    // The window is resized before the dialog opens, because the expected size depends on the
    // window size at opening.
    window.resize(GetParam().window);
    const QString name = openDialog(GetParam().kind, &window);
    auto* dialog = openWindow<AppDialog>(name);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->size(), GetParam().expected);
    // Centred over the window.
    EXPECT_LE((dialog->geometry().center() - window.geometry().center()).manhattanLength(), 2);
}

// For text dialogs over a 1200x900 window, the expected size is half the width and 30% of the
// height (600x270). In a 2000x2400 window it stops at 800x600, where those shares would give
// 1000x720. Page dialogs are 80% of the width by 60% of the height in both windows (960x540 and
// 1600x1440).
INSTANTIATE_TEST_SUITE_P(Kinds, DialogSizeTest,
                         ::testing::Values(SizeCase{Kind::ConfirmationWithText, {1200, 900}, {600, 270}},
                                           SizeCase{Kind::OkWithText, {1200, 900}, {600, 270}},
                                           SizeCase{Kind::OkWithLabel, {1200, 900}, {600, 270}},
                                           SizeCase{Kind::OkWithPage, {1200, 900}, {960, 540}},
                                           SizeCase{Kind::ConfirmationWithText, {2000, 2400}, {800, 600}},
                                           SizeCase{Kind::OkWithText, {2000, 2400}, {800, 600}},
                                           SizeCase{Kind::OkWithPage, {2000, 2400}, {1600, 1440}}));

class DialogDismissalTest : public UiKitTest, public ::testing::WithParamInterface<Kind> {};

// Escape, a direct close() and a click on the scrim must all leave the dialog open. Only a button
// click removes both the dialog and its scrim.
TEST_P(DialogDismissalTest, OnlyItsButtonsCloseIt) {
    const QString name = openDialog(GetParam(), &window);
    auto* dialog = openWindow<AppDialog>(name);
    ASSERT_NE(dialog, nullptr);

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(dialog, &escape);
    // The visibility check below expects the dialog to have refused this close() as well as the
    // Escape key.
    dialog->close();
    // A click on the dimmed window around the dialog.
    QWidget* scrim = window.findChild<QWidget*>(u"dialogScrim"_s);
    ASSERT_NE(scrim, nullptr);
    // The point (5, 5) is near the scrim's corner, which lies outside the centred dialog at the
    // window size used here.
    const QPointF corner(5, 5);
    QMouseEvent press(QEvent::MouseButtonPress, corner, scrim->mapToGlobal(corner), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, corner, scrim->mapToGlobal(corner), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(scrim, &press);
    QApplication::sendEvent(scrim, &release);
    // Processing events lets any deferred close take effect before visibility is checked.
    QApplication::processEvents();
    EXPECT_TRUE(dialog->isVisible());

    // This clicks the last QPushButton child in creation order. In the ok dialog that is its only
    // button.
    dialog->findChildren<QPushButton*>().constLast()->click();
    EXPECT_TRUE(waitUntil([&] { return openWindow(name) == nullptr; }));
    EXPECT_EQ(window.findChild<QWidget*>(u"dialogScrim"_s), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DialogDismissalTest,
                         ::testing::Values(Kind::ConfirmationWithText, Kind::OkWithPage));

// The object name of the button to click and the value the confirmation task should complete with.
struct AnswerCase {
    const char* button;
    bool answer;
};

class ConfirmationAnswerTest : public UiKitTest, public ::testing::WithParamInterface<AnswerCase> {};

// The confirm button sits left of cancel and both are flat. Clicking one completes the returned
// task, and QCoro::waitFor runs the event loop until it does.
TEST_P(ConfirmationAnswerTest, CompletesWithTheAnswerOfTheButtonUsed) {
    auto answer = showConfirmationDialog(&window, u"Would you like to to open: a.vek?"_s, u"Confirmation"_s,
                                         u"Yes"_s, u"No"_s);
    auto* dialog = openWindow<AppDialog>(u"confirmationDialog"_s);
    ASSERT_NE(dialog, nullptr);
    auto* confirm = dialog->findChild<QPushButton*>(u"confirmationDialogConfirm"_s);
    auto* cancel = dialog->findChild<QPushButton*>(u"confirmationDialogCancel"_s);
    ASSERT_TRUE(confirm && cancel);
    EXPECT_LT(confirm->x(), cancel->x()) << "the confirm button comes first";
    EXPECT_EQ(confirm->text(), u"Yes"_s);
    EXPECT_TRUE(confirm->isFlat() && cancel->isFlat());

    dialog->findChild<QPushButton*>(QString::fromUtf8(GetParam().button))->click();
    EXPECT_EQ(QCoro::waitFor(answer), GetParam().answer);
}

INSTANTIATE_TEST_SUITE_P(Buttons, ConfirmationAnswerTest,
                         ::testing::Values(AnswerCase{"confirmationDialogConfirm", true},
                                           AnswerCase{"confirmationDialogCancel", false}));

// The title is bold, the text has its own label, and there is exactly one non-flat button with
// variant "secondary". The returned task stays pending until that button is clicked.
TEST_F(UiKitTest, OkDialogShowsTitleTextAndOneFilledButtonAndCompletesWhenClosed) {
    auto closed = showOkDialog(&window, u"Thank you for your feedback."_s, u"Success"_s, u"Ok"_s);
    auto* dialog = openWindow<AppDialog>(u"okDialog"_s);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->findChild<QLabel*>(u"dialogTitle"_s)->text(), u"Success"_s);
    EXPECT_TRUE(dialog->findChild<QLabel*>(u"dialogTitle"_s)->font().bold());
    EXPECT_EQ(dialog->findChild<QLabel*>(u"dialogText"_s)->text(), u"Thank you for your feedback."_s);
    const QList<QPushButton*> buttons = dialog->findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_FALSE(buttons.first()->isFlat());
    EXPECT_EQ(buttons.first()->property("variant").toString(), u"secondary"_s);

    EXPECT_FALSE(closed.isReady());
    buttons.first()->click();
    QCoro::waitFor(closed);
    EXPECT_TRUE(waitUntil([&] { return openWindow(u"okDialog"_s) == nullptr; }));
}

} // namespace
