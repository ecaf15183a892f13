/*
 * Drives the whole app in-process against a real vouchly-service child process. The service starts
 * with its demo data, a temporary SQLite file and an OS-chosen port, and the platform layer is
 * replaced by fakes. SetUp reads the service's address from its first output line, stores it as
 * the server_url preference before the fakes are installed, and then builds the services and the
 * main window. Tests find widgets by object name among visible ones and poll with waitUntil,
 * because sign-in, routing and dialogs settle asynchronously. Stored results are checked by
 * reading the service's database directly.
 */
#include "core/app_registry.h"
#include "core/error_scope.h"
#include "platform/fakes/fake_platform.h"
#include "providers/home_screen_provider.h"
#include "screens/home/home_screen.h"
#include "services/api_service.h"
#include "services/async_processor.h"
#include "services/language_service.h"
#include "services/local_vek_index.h"
#include "services/theme_service.h"
#include "shell/my_app.h"
#include "support/coroutine_test_helpers.h"
#include "support/qt_test_helpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <memory>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/prctl.h>
#endif

using namespace Qt::StringLiterals;
using namespace vouchly;
using vouchly::testing::waitUntil;

namespace {

// Runs vouchly-service with its demo data and the app, offscreen, pointed at it.
class ShellEndToEndTest : public ::testing::Test {
protected:
    // Port 0 lets the OS pick a free port; the service reports the one it got on its first output
    // line, which is the only way the test learns the address.
    void SetUp() override {
        ASSERT_TRUE(directory.isValid());
        service.setProgram(QStringLiteral(VOUCHLY_BINARY_DIR "/service/vouchly-service"));
        service.setArguments({u"--demo"_s, u"--port"_s, u"0"_s, u"--db"_s, directory.filePath(u"service.sqlite"_s)});
#ifdef Q_OS_LINUX
        // A crashing test must not leave the service running.
        service.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
#endif
        service.start();
        ASSERT_TRUE(service.waitForStarted(5000));
        ASSERT_TRUE(waitUntil([&] { return service.canReadLine(); }, 20000)) << "the service prints its address";
        const QString first = QString::fromUtf8(service.readLine()).trimmed();
        ASSERT_TRUE(first.startsWith(u"listening on "_s)) << first.toStdString();
        // "listening on " is 13 characters, so mid(13) keeps only the URL: "listening on X" gives
        // X.
        serverUrl = first.mid(13);

        // Stored in the fake preferences before install and startApp, so the value is already
        // there when the app starts.
        fakes.preferences->setString(u"server_url"_s, serverUrl);
        fakes.install();
        // Unhandled errors show a dialog as they would in the app, so tests can see them; TearDown
        // resets the handler to empty.
        core::setUnhandledErrorHandler(core::showErrorDialog);
        startApp();
    }
    void TearDown() override {
        // Order: the app and its services go first, then the service is killed and reaped for up
        // to 3 s.
        stopApp();
        core::setUnhandledErrorHandler({});
        service.kill();
        service.waitForFinished(3000);
    }

    // A fresh services container each time; stopApp followed by startApp acts as a restart that
    // keeps the fake platform and its preferences.
    void startApp() {
        services = std::make_unique<core::AppServices>();
        core::declareAppServices(*services, {});
        app = new shell::MyApp(*services);
        app->resize(1180, 780);
        app->show();
    }
    void stopApp() {
        // Deletes dialogs and other windows first, then the main window, and only then the
        // services, so the services are destroyed last; app is a QPointer and reads null
        // afterwards.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget != app) {
                delete widget;
            }
        }
        delete app;
        services.reset();
    }

    // Returns the first visible match under any top-level window, or null; hidden widgets with the
    // same name are skipped, so a screen on its way out does not count.
    template <typename T = QWidget>
    T* find(const QString& name) const {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (T* found = widget->findChild<T*>(name); found && found->isVisible()) {
                return found;
            }
        }
        return nullptr;
    }
    QString location() const { return app->router().currentLocation(); }

    void typeSignIn(const QString& email, const QString& password) {
        ASSERT_TRUE(waitUntil([&] { return find<QLineEdit>(u"loginEmail"_s) != nullptr; }));
        find<QLineEdit>(u"loginEmail"_s)->setText(email);
        find<QLineEdit>(u"loginPassword"_s)->setText(password);
        QTest::mouseClick(find<QPushButton>(u"loginButton"_s), Qt::LeftButton);
    }
    // Sign-in counts as done only once the route is /dashboard and the drawer's logout button is
    // visible; a wrong password makes this fail after 20 s.
    void signIn(const QString& email, const QString& password) {
        typeSignIn(email, password);
        ASSERT_TRUE(waitUntil([&] { return location() == u"/dashboard"_s; }, 20000));
        ASSERT_TRUE(waitUntil([&] { return find(u"drawerLogout"_s) != nullptr; }));
    }
    void signInAna() { signIn(u"ana@demo.test"_s, u"demo-ana"_s); }

    // The feedback records the service stored, oldest first.
    std::vector<nlohmann::json> storedFeedback() const {
        std::vector<nlohmann::json> records;
        sqlite3* db = nullptr;
        const QByteArray path = directory.filePath(u"service.sqlite"_s).toUtf8();
        if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* statement = nullptr;
            // If preparing fails, the statement stays null, the loop does not run, and finalizing
            // a null statement does nothing.
            sqlite3_prepare_v2(db, "SELECT body FROM feedback ORDER BY sequence", -1, &statement, nullptr);
            while (statement && sqlite3_step(statement) == SQLITE_ROW) {
                records.push_back(
                    nlohmann::json::parse(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))));
            }
            sqlite3_finalize(statement);
        }
        sqlite3_close(db);
        return records;
    }

    // Wrapped in a QPointer, so a kept pointer turns null when the widget is deleted.
    QPointer<QWidget> visibleDialog(const QString& name) const { return find<QWidget>(name); }
    // Unlike find, this matches the top-level window itself by object name, since dialogs are
    // windows of their own.
    QWidget* openDialog(const QString& objectName) const {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && widget->objectName() == objectName) {
                return widget;
            }
        }
        return nullptr;
    }

    QTemporaryDir directory;
    QProcess service;
    QString serverUrl;
    platform::fakes::FakePlatform fakes;
    std::unique_ptr<core::AppServices> services;
    QPointer<shell::MyApp> app;
};

// A wrong password leaves the route at /login, keeps both fields' text, and brings the button back
// once the request has ended.
TEST_F(ShellEndToEndTest, WrongPasswordShowsTheLoginErrorAndStaysOnSignIn) {
    typeSignIn(u"ana@demo.test"_s, u"not-her-password"_s);
    ASSERT_TRUE(waitUntil([&] { return find<QLabel>(u"loginError"_s) != nullptr; }, 20000));
    EXPECT_EQ(find<QLabel>(u"loginError"_s)->text(), u"Login error. Please confirm your username/password"_s);
    EXPECT_EQ(location(), u"/login"_s);
    EXPECT_EQ(find<QLineEdit>(u"loginPassword"_s)->text(), u"not-her-password"_s) << "the fields keep their content";
    EXPECT_NE(find<QPushButton>(u"loginButton"_s), nullptr) << "not busy any more";
}

// Logout both returns to /login and removes the stored token.
TEST_F(ShellEndToEndTest, SignInGreetsByNameAndLogoutReturnsToSignIn) {
    signInAna();
    ASSERT_TRUE(waitUntil([&] { return find<QLabel>(u"dashboardGreeting"_s) != nullptr; }));
    EXPECT_EQ(find<QLabel>(u"dashboardGreeting"_s)->text(), u"Hello, Ana Kovacs. Welcome!"_s);
    EXPECT_EQ(find<QLabel>(u"userCardName"_s)->text(), u"Ana Kovacs"_s);
    EXPECT_EQ(find<QLabel>(u"userCardOrganisation"_s)->text(), u"Kelvarion Demo"_s);

    QTest::mouseClick(find<QPushButton>(u"drawerLogout"_s), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return location() == u"/login"_s; }));
    EXPECT_FALSE(vouchly::testing::await(services->get<services::ApiService>().getToken()).has_value());
}

// Runs once ticked and once unticked, each time followed by a restart: the field is refilled only
// when ticked, the box keeps its state, and the username preference is written either way.
TEST_F(ShellEndToEndTest, RememberUsernameRefillsTheFieldOnlyWhenTicked) {
    for (const bool remember : {true, false}) {
        SCOPED_TRACE(remember ? "ticked" : "unticked");
        ASSERT_TRUE(waitUntil([&] { return find<QCheckBox>(u"loginRememberUser"_s) != nullptr; }));
        find<QCheckBox>(u"loginRememberUser"_s)->setChecked(remember);
        signInAna();
        stopApp();
        startApp();
        ASSERT_TRUE(waitUntil([&] { return find<QLineEdit>(u"loginEmail"_s) != nullptr; }));
        EXPECT_EQ(find<QLineEdit>(u"loginEmail"_s)->text(), remember ? u"ana@demo.test"_s : QString());
        EXPECT_EQ(find<QCheckBox>(u"loginRememberUser"_s)->isChecked(), remember);
        EXPECT_EQ(fakes.preferences->getString(u"username"_s), u"ana@demo.test"_s) << "always written";
    }
}

// An upper-case letter shows the field error but leaves the button enabled; the test accepts
// either outcome of the request, and after a restart a lower-case address shows no error.
TEST_F(ShellEndToEndTest, CapitalLettersAreFlaggedButStillSent) {
    ASSERT_TRUE(waitUntil([&] { return find<QLineEdit>(u"loginEmail"_s) != nullptr; }));
    find<QLineEdit>(u"loginEmail"_s)->setText(u"Ana@demo.test"_s);
    ASSERT_NE(find<QLabel>(u"loginEmailError"_s), nullptr);
    EXPECT_EQ(find<QLabel>(u"loginEmailError"_s)->text(), u"Please fill the required fields"_s);
    EXPECT_TRUE(find<QPushButton>(u"loginButton"_s)->isEnabled());
    find<QLineEdit>(u"loginPassword"_s)->setText(u"demo-ana"_s);
    QTest::mouseClick(find<QPushButton>(u"loginButton"_s), Qt::LeftButton);
    // Sent as typed: the service decides whether it knows the address.
    ASSERT_TRUE(waitUntil([&] { return location() == u"/dashboard"_s || find(u"loginError"_s) != nullptr; }, 20000));

    stopApp();
    startApp();
    ASSERT_TRUE(waitUntil([&] { return find<QLineEdit>(u"loginEmail"_s) != nullptr; }));
    find<QLineEdit>(u"loginEmail"_s)->setText(u"ana@demo.test"_s);
    EXPECT_EQ(find<QLabel>(u"loginEmailError"_s), nullptr);
}

// The create entry follows the signed-in user's permission; the users entry stays hidden for both
// users and the open entry is always there. Each pass signs out so the next one starts on /login.
TEST_F(ShellEndToEndTest, DrawerOffersCreateOnlyWithThePermissionAndNeverUsers) {
    struct Case {
        QString email, password;
        bool createVek;
    };
    for (const Case& user : {Case{u"ana@demo.test"_s, u"demo-ana"_s, true}, Case{u"ben@demo.test"_s, u"demo-ben"_s, false}}) {
        SCOPED_TRACE(user.email.toStdString());
        signIn(user.email, user.password);
        EXPECT_EQ(find(u"drawerCreateVek"_s) != nullptr, user.createVek);
        EXPECT_EQ(find(u"drawerUsers"_s), nullptr) << "ana holds manage_users, the entry stays hidden";
        EXPECT_NE(find(u"drawerOpenVek"_s), nullptr);
        QTest::mouseClick(find<QPushButton>(u"drawerLogout"_s), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return location() == u"/login"_s; }));
    }
}

// The first click collapses the drawer to kCollapsedWidth and the second expands it to
// kExpandedWidth; each wait also needs the toggle to be found again, because the drawer is
// rebuilt.
TEST_F(ShellEndToEndTest, TheDrawerToggleCollapsesAndExpandsTheDrawer) {
    signInAna();
    for (const int width : {screens::HomeScreen::kCollapsedWidth, screens::HomeScreen::kExpandedWidth}) {
        // The toggle sits in the drawer it rebuilds: the click must survive its own button.
        QTest::mouseClick(find<QToolButton>(u"drawerToggle"_s), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return find(u"homeDrawer"_s)->width() == width && find(u"drawerToggle"_s); }));
    }
    EXPECT_NE(find(u"userCardName"_s), nullptr) << "expanded again, with the name";
}

// Seven containers one day apart, each at 10:00 UTC; only the five newest, 7 down to 3, are
// listed, newest first, and 10:00 UTC shows as 15:30 under the +5:30 offset.
TEST_F(ShellEndToEndTest, DashboardListsTheFiveNewestRecentContainersInLocalTime) {
    // Stored in UTC, shown in this machine's zone (set here to one with a half-hour offset).
    qputenv("TZ", "Asia/Kolkata");
    // tzset makes the C library read the new TZ right away; the same pair at the end restores the
    // machine's zone.
    tzset();
    QList<models::LocalVekModel> veks;
    for (int day = 1; day <= 7; ++day) {
        const auto time = models::Timestamp::parseIso8601(u"2025-03-0%1T10:00:00Z"_s.arg(day));
        veks.append({u"o.%1"_s.arg(day), u"Container %1"_s.arg(day), u"/tmp/%1.vek"_s.arg(day), *time});
    }
    // Swapping the first and last puts the newest in front and the oldest at the back, so the list
    // only comes out right if the dashboard sorts by time.
    std::swap(veks[0], veks[6]); // stored order is not time order
    signInAna();
    vouchly::testing::await(services->get<services::LocalVekIndex>().saveVeks(veks)); // kept per user
    // The index is saved after sign-in because it is kept per user; refreshing makes the dashboard
    // read it.
    app->router().refresh();

    ASSERT_TRUE(waitUntil([&] { return find(u"dashboardRecentCards"_s) != nullptr; }));
    const QList<QLabel*> names = find(u"dashboardRecentCards"_s)->findChildren<QLabel*>(u"recentVekName"_s);
    const QList<QLabel*> times = find(u"dashboardRecentCards"_s)->findChildren<QLabel*>(u"recentVekLastAccessed"_s);
    QStringList shown;
    for (QLabel* name : names) {
        shown.append(name->text());
    }
    EXPECT_EQ(shown, (QStringList{u"Container 7"_s, u"Container 6"_s, u"Container 5"_s, u"Container 4"_s,
                                  u"Container 3"_s}));
    ASSERT_FALSE(times.isEmpty());
    EXPECT_TRUE(times.first()->text().contains(u"2025-03-07 15:30"_s)) << times.first()->text().toStdString();
    qunsetenv("TZ");
    tzset();
}

// Submitting with no star and no comment sends experience 0 and empty strings, returns to the
// dashboard and shows the thank-you dialog; the service holds exactly one record.
TEST_F(ShellEndToEndTest, FeedbackWithoutStarsSendsZeroAndAnEmptyComment) {
    signInAna();
    app->router().go(u"/feedback"_s);
    ASSERT_TRUE(waitUntil([&] { return find(u"feedbackSubmit"_s) != nullptr; }));
    EXPECT_EQ(find<QLabel>(u"feedbackGreeting"_s)->text(), u"Hello, Ana Kovacs"_s);
    QTest::mouseClick(find<QPushButton>(u"feedbackSubmit"_s), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return location() == u"/dashboard"_s; }, 10000));
    ASSERT_TRUE(waitUntil([&] { return openDialog(u"okDialog"_s) != nullptr; }));
    EXPECT_EQ(openDialog(u"okDialog"_s)->windowTitle(), u"Thank you for your feedback."_s);

    const std::vector<nlohmann::json> stored = storedFeedback();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]["experience"], 0);
    EXPECT_EQ(stored[0]["comment"], "");
    EXPECT_EQ(stored[0]["flow"], "GeneralFeedback");
    EXPECT_EQ(stored[0]["context"], "");
    EXPECT_TRUE(stored[0]["session"].is_string()) << "the session of this sign-in";
}

// While the server is unreachable, submitting shows the error dialog, and once it is closed the
// page keeps its rating and text. After the real URL is restored, submitting again stores exactly
// one record, so the failed attempt stored nothing.
TEST_F(ShellEndToEndTest, FailedFeedbackKeepsThePageAndItsText) {
    signInAna();
    app->router().go(u"/feedback"_s);
    ASSERT_TRUE(waitUntil([&] { return find(u"feedbackSubmit"_s) != nullptr; }));
    QTest::mouseClick(find<QToolButton>(u"feedbackStar3"_s), Qt::LeftButton);
    find<QTextEdit>(u"feedbackComment"_s)->setPlainText(u"Lovely seal"_s);
    services->get<services::ApiService>().setServerUrl(u"http://127.0.0.1:1"_s); // nothing listens there
    QTest::mouseClick(find<QPushButton>(u"feedbackSubmit"_s), Qt::LeftButton);

    ASSERT_TRUE(waitUntil([&] { return openDialog(u"okDialog"_s) != nullptr; }, 10000));
    QWidget* dialog = openDialog(u"okDialog"_s);
    EXPECT_EQ(dialog->windowTitle(), u"Error"_s);
    EXPECT_NE(dialog->findChild<QLabel*>(u"dialogText"_s)->text().indexOf(u"We are very sorry. There was a problem"_s), -1);
    QTest::mouseClick(dialog->findChild<QPushButton*>(u"okDialogButton"_s), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return openDialog(u"okDialog"_s) == nullptr; }));

    EXPECT_EQ(location(), u"/feedback"_s);
    EXPECT_EQ(find<QTextEdit>(u"feedbackComment"_s)->toPlainText(), u"Lovely seal"_s);
    services->get<services::ApiService>().setServerUrl(serverUrl);
    QTest::mouseClick(find<QPushButton>(u"feedbackSubmit"_s), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return location() == u"/dashboard"_s; }, 10000));
    const std::vector<nlohmann::json> stored = storedFeedback();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]["experience"], 3) << "the rating survived the failure";
    EXPECT_EQ(stored[0]["comment"], "Lovely seal");
}

// Three unseen jobs show a badge reading 3; opening the jobs dialog lists three tiles and marks
// them seen, which removes the badge.
TEST_F(ShellEndToEndTest, ThreeUnseenJobsShowABadgeThatOpeningTheDialogClears) {
    signInAna();
    auto& processor = services->get<services::AsyncProcessor>();
    for (const QString& name : {u"One"_s, u"Two"_s, u"Three"_s}) {
        processor._addJob(u"VEK - Create"_s, name);
    }
    ASSERT_TRUE(waitUntil([&] { return find<QToolButton>(u"jobsBadge"_s) != nullptr; }));
    EXPECT_EQ(find<QToolButton>(u"jobsBadge"_s)->text(), u"3"_s);

    QTest::mouseClick(find<QToolButton>(u"jobsButton"_s), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return openDialog(u"okDialog"_s) != nullptr; }));
    EXPECT_EQ(openDialog(u"okDialog"_s)->findChildren<QWidget*>(u"jobTile"_s).size(), 3);
    EXPECT_TRUE(waitUntil([&] { return find(u"jobsBadge"_s) == nullptr; }));
    EXPECT_EQ(processor.unseenJobCount(), 0);
}

// Writes the shell's screens, light and dark, English and Spanish, for a person to look at.
TEST_F(ShellEndToEndTest, Screenshots) {
    // Images go into the build tree; mkpath succeeds if the folder already exists.
    const QString folder = QStringLiteral(VOUCHLY_BINARY_DIR "/screenshots/shell");
    QDir().mkpath(folder);
    // The condition is never true, so waitUntil just waits 450 ms for pending layout and painting
    // before a grab.
    auto settle = [] { waitUntil([] { return false; }, 450); };
    // Grabs the main window and paints every other visible top-level window over it at its offset
    // from the main window, so open dialogs appear in the image.
    auto save = [&](const QString& name) {
        settle();
        QPixmap shot = app->grab();
        QPainter painter(&shot);
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget != app && widget->isVisible() && widget->isWindow()) {
                painter.drawPixmap(widget->geometry().topLeft() - app->geometry().topLeft(), widget->grab());
            }
        }
        painter.end();
        EXPECT_TRUE(shot.save(folder + u'/' + name + u".png"_s));
    };
    auto& processor = services->get<services::AsyncProcessor>();
    // Four passes, light and dark by English and Spanish, each writing five images whose names end
    // in the mode and language.
    for (const bool dark : {false, true}) {
        for (const QString& language : {u"en"_s, u"es"_s}) {
            const QString suffix = (dark ? u"dark_"_s : u"light_"_s) + language;
            services->get<services::ThemeService>().setDarkMode(dark);
            services->get<services::LanguageService>().setLanguage(language);
            save(u"sign_in_"_s + suffix);
            signInAna();
            vouchly::testing::await(services->get<services::LocalVekIndex>().saveVeks(
                {{u"o.1"_s, u"Quarterly report"_s, u"/tmp/1.vek"_s, QDateTime::currentDateTime().addDays(-1)},
                 {u"o.2"_s, u"Holiday photos"_s, u"/tmp/2.vek"_s, QDateTime::currentDateTime()}}));
            app->router().refresh();
            auto drawerSettled = [&](int width) {
                return waitUntil([&] { return find(u"drawerLogout"_s) && find(u"homeDrawer"_s)->width() == width; });
            };
            ASSERT_TRUE(drawerSettled(screens::HomeScreen::kExpandedWidth));
            save(u"dashboard_drawer_open_"_s + suffix);
            services->get<providers::HomeScreenProvider>().toggleDrawer();
            ASSERT_TRUE(drawerSettled(screens::HomeScreen::kCollapsedWidth));
            save(u"dashboard_drawer_collapsed_"_s + suffix);
            services->get<providers::HomeScreenProvider>().toggleDrawer();
            ASSERT_TRUE(drawerSettled(screens::HomeScreen::kExpandedWidth));
            app->router().go(u"/feedback"_s);
            save(u"feedback_"_s + suffix);
            // Clears the previous pass's jobs so the dialog shows only these three: one at 42.5%,
            // one completed and one just added.
            processor.dismissAll();
            const auto running = processor._addJob(u"VEK - Create"_s, u"Holiday"_s);
            processor._updateJob(running, services::JobState::inProgress, 0.425);
            const auto done = processor._addJob(u"VEK - Download"_s, u"Quarterly report"_s);
            processor._updateJob(done, services::JobState::completed, 1.0);
            processor._addJob(u"VEK - Upload"_s, u"Contract"_s);
            QTest::mouseClick(find<QToolButton>(u"jobsButton"_s), Qt::LeftButton);
            save(u"jobs_dialog_"_s + suffix);
            // Closes the dialog and signs out, so the next pass starts again on the sign-in
            // screen.
            QTest::mouseClick(openDialog(u"okDialog"_s)->findChild<QPushButton*>(u"okDialogButton"_s), Qt::LeftButton);
            QTest::mouseClick(find<QPushButton>(u"drawerLogout"_s), Qt::LeftButton);
            ASSERT_TRUE(waitUntil([&] { return location() == u"/login"_s; }));
        }
    }
}

} // namespace
