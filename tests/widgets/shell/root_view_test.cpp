/*
 * Tests the shell's top-level window and its router: the location shown at start, the home frame
 * that wraps frame routes, the not-found page, rebuilding on refresh and theme changes, and how an
 * error thrown from an unawaited task reaches the error dialog. SetUp installs the fake platform,
 * declares the app services and sets showErrorDialog as the unhandled-error handler. Each test
 * then builds the window on demand through showApp. TearDown deletes the window, clears the
 * handler and deletes every remaining top-level widget, so dialogs left by one test are not found
 * by the next.
 */
#include "core/app_registry.h"
#include "core/error_scope.h"
#include "core/refresh_notifier.h"
#include "platform/fakes/fake_platform.h"
#include "services/theme_service.h"
#include "shell/my_app.h"
#include "support/qt_test_helpers.h"
#include "widgets/common/not_found_page.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <qcorotimer.h>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace vouchly;
using vouchly::testing::waitUntil;

namespace {

class RootViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        fakes.install();
        core::declareAppServices(services, {});
        // The error tests depend on this handler to turn an unhandled task error into a visible
        // message box.
        core::setUnhandledErrorHandler(core::showErrorDialog);
    }
    void TearDown() override {
        // app is a QPointer, so if the window is already gone this deletes null, which does
        // nothing.
        delete app;
        core::setUnhandledErrorHandler({});
        // This removes error dialogs and other pop-ups, so errorDialogs in the next test sees only
        // its own.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            delete widget;
        }
    }

    // The window is created only on demand, so ErrorBeforeTheFirstScreenShowsNothing can run with
    // no window at all.
    shell::MyApp& showApp() {
        app = new shell::MyApp(services);
        app->resize(1024, 700);
        app->show();
        return *app;
    }

    // Only visible boxes with the error title count, so a box that was closed but not yet deleted
    // is not reported.
    static QList<QMessageBox*> errorDialogs() {
        QList<QMessageBox*> found;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible() &&
                                                               box->windowTitle() == u"An Error Occurred"_s) {
                found.append(box);
            }
        }
        return found;
    }

    platform::fakes::FakePlatform fakes;
    core::AppServices services;
    QPointer<shell::MyApp> app;
};

TEST_F(RootViewTest, StartsOnSignInWithoutTheHomeFrame) {
    // The start location is /login, which is shown without the home frame.
    shell::AppRouter& router = showApp().router();
    EXPECT_EQ(router.currentLocation(), u"/login"_s);
    EXPECT_EQ(router.homeFrame(), nullptr);
}

TEST_F(RootViewTest, FrameStaysBetweenFrameRoutesAndGoesWithSignIn) {
    shell::AppRouter& router = showApp().router();
    // A frame route builds the home frame and sets the dashboard as its content.
    router.go(u"/dashboard"_s);
    QPointer<screens::HomeScreen> frame = router.homeFrame();
    QPointer<QWidget> dashboard = router.currentScreen();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->content(), dashboard);

    router.go(u"/my-veks"_s);
    EXPECT_EQ(router.homeFrame(), frame) << "the frame is kept";
    EXPECT_EQ(frame->content(), router.currentScreen());
    EXPECT_NE(router.currentScreen(), dashboard.data());
    // The old content is not destroyed inside go, so the test polls until the QPointer turns null.
    ASSERT_TRUE(waitUntil([&] { return dashboard.isNull(); })) << "the replaced content is released";

    router.go(u"/login"_s);
    // Leaving the frame routes for /login releases the frame as well, again after go has returned.
    ASSERT_TRUE(waitUntil([&] { return frame.isNull(); }));
    EXPECT_EQ(router.homeFrame(), nullptr);
}

TEST_F(RootViewTest, UnknownLocationShowsTheNotFoundPage) {
    shell::AppRouter& router = showApp().router();
    router.go(u"/no-such-page"_s);
    EXPECT_NE(qobject_cast<widgets::NotFoundPage*>(router.currentScreen()), nullptr);
    EXPECT_EQ(router.homeFrame(), nullptr);
}

TEST_F(RootViewTest, RefreshAndThemeChangesKeepTheLocation) {
    shell::AppRouter& router = showApp().router();
    router.go(u"/my-veks"_s);
    QPointer<QWidget> before = router.currentScreen();
    QPointer<screens::HomeScreen> frame = router.homeFrame();

    // Raising the refresh counter by one rebuilds the current screen but keeps the location and
    // the frame.
    core::refreshNotifier().setValue(core::refreshNotifier().value() + 1);
    EXPECT_EQ(router.currentLocation(), u"/my-veks"_s);
    EXPECT_NE(router.currentScreen(), before.data()) << "the screen is built again";
    EXPECT_EQ(router.homeFrame(), frame);

    services.get<services::ThemeService>().setDarkMode(true);
    EXPECT_EQ(router.currentLocation(), u"/my-veks"_s);
    // Lightness runs from 0 to 255, so a window colour below 128 means the dark palette is in use.
    EXPECT_EQ(QApplication::palette().color(QPalette::Window).lightness() < 128, true);
    // This fixture does not reset the theme in TearDown, so the test switches it back itself.
    services.get<services::ThemeService>().setDarkMode(false);
}

TEST_F(RootViewTest, ErrorInAnUnawaitedTaskOpensTheErrorDialogWithItsText) {
    showApp();
    // The timer makes the throw happen after fireAndForget has returned, from the event loop,
    // while the window is shown.
    core::fireAndForget([]() -> QCoro::Task<> {
        QTimer timer;
        timer.start(10ms);
        co_await timer;
        throw std::runtime_error("Upload failed: quota exceeded");
    });
    ASSERT_TRUE(waitUntil([] { return !errorDialogs().isEmpty(); }));
    EXPECT_EQ(errorDialogs().first()->text(), u"Upload failed: quota exceeded"_s);
}

TEST_F(RootViewTest, ErrorBeforeTheFirstScreenShowsNothing) {
    bool ran = false;
    // No window exists yet. The body runs synchronously up to its throw, so ran is already true
    // when fireAndForget returns. Even after pending events are processed, no error dialog
    // appears.
    core::fireAndForget([&ran]() -> QCoro::Task<> {
        ran = true;
        throw std::runtime_error("too early");
        // The unreachable co_return is what makes this lambda a coroutine.
        co_return;
    });
    EXPECT_TRUE(ran);
    QCoreApplication::processEvents();
    EXPECT_TRUE(errorDialogs().isEmpty());
}

} // namespace
