/*
 * Tests the app window with routes given by the test: only /login, mapped to TypingPage. The tests
 * check that a language switch retranslates in place without rebuilding the screen or losing typed
 * text, that a theme switch runs a cross-fade overlay without rebuilding, and that the UiContext
 * from navigatorKey asks through the shared confirmation dialog. SetUp declares the language and
 * theme services, builds and shows MyApp and keeps a QPointer to the page. TearDown restores
 * English and the light theme.
 */
#include "core/app_services.h"
#include "core/navigator_key.h"
#include "generated/intl/s.h"
#include "services/language_service.h"
#include "services/theme_service.h"
#include "shell/my_app.h"
#include "support/qt_test_helpers.h"
#include "widgets/common/app_dialogs.h"
#include "widgets/common/app_theme.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace vouchly;
using vouchly::testing::waitUntil;

namespace {

// A sign-in-like page: a field the user types into and a label in the UI language.
class TypingPage : public QWidget {
public:
    // The label reads its text from the catalogue loaded at construction time.
    TypingPage() {
        auto* layout = new QVBoxLayout(this);
        field = new QLineEdit(this);
        label = new QLabel(intl::S::of().labelPassword(), this);
        layout->addWidget(field);
        layout->addWidget(label);
    }
    // Only the label is set again on LanguageChange. The field is left alone, so typed text
    // survives a switch. The base handler still runs afterwards.
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::LanguageChange) {
            label->setText(intl::S::of().labelPassword());
        }
        QWidget::changeEvent(event);
    }
    QLineEdit* field;
    QLabel* label;
};

class MyAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Only the two services these tests use are declared.
        services.declare<services::LanguageService>(
            core::RegistryEntry::LanguageService,
            [](core::AppServices&) { return std::make_unique<services::LanguageService>(); });
        services.declare<services::ThemeService>(core::RegistryEntry::ThemeService, [](core::AppServices&) {
            return std::make_unique<services::ThemeService>();
        });
        app = std::make_unique<shell::MyApp>(
            services, std::vector<shell::Route>{{u"/login"_s, false, [](core::AppServices&) { return new TypingPage; }}});
        app->resize(1000, 700);
        app->show();
        // dynamic_cast gives null if the first screen is not a TypingPage, and the ASSERT then
        // stops the test before it starts.
        page = dynamic_cast<TypingPage*>(app->router().currentScreen());
        ASSERT_NE(page, nullptr);
    }
    void TearDown() override {
        app.reset();
        intl::S::load(u"en"_s);
        widgets::applyAppTheme(false);
    }

    core::AppServices services;
    std::unique_ptr<shell::MyApp> app;
    // This is a QPointer, so the waits can check page first and fail cleanly if a rebuild deleted
    // it.
    QPointer<TypingPage> page;
};

TEST_F(MyAppTest, LanguageSwitchRetranslatesInPlaceKeepingRouteAndTypedText) {
    page->field->setText(u"ada@example.com"_s);
    services.get<services::LanguageService>().setLanguage(u"hu"_s);
    EXPECT_TRUE(waitUntil([&] { return page && page->label->text() == u"Jelszó"_s; }));
    EXPECT_EQ(intl::S::currentLocaleName(), u"hu"_s);
    // The same pointer as before proves the screen was translated, not rebuilt.
    EXPECT_EQ(app->router().currentScreen(), page.data());
    EXPECT_EQ(page->field->text(), u"ada@example.com"_s);
    EXPECT_EQ(app->currentLocation(), u"/login"_s);

    // A language without a catalogue shows English.
    services.get<services::LanguageService>().setLanguage(u"fr"_s);
    // "fr" has no catalogue, so the label is expected to fall back to its English text.
    EXPECT_TRUE(waitUntil([&] { return page && page->label->text() == u"Password"_s; }));
}

TEST_F(MyAppTest, ThemeSwitchCrossFadesWithoutRebuildingTheScreen) {
    page->field->setText(u"typed"_s);
    const QColor lightWindow = app->palette().color(QPalette::Window);
    services.get<services::ThemeService>().toggleTheme();
    // The overlay exists right after the toggle, while the application palette has already changed
    // beneath it. The test then waits up to 2000 ms for the overlay to be removed.
    EXPECT_NE(app->findChild<QWidget*>(u"themeCrossFade"_s), nullptr);
    EXPECT_NE(QApplication::palette().color(QPalette::Window), lightWindow);
    EXPECT_TRUE(waitUntil([&] { return app->findChild<QWidget*>(u"themeCrossFade"_s) == nullptr; }, 2000));
    EXPECT_EQ(app->router().currentScreen(), page.data());
    EXPECT_EQ(page->field->text(), u"typed"_s);
}

TEST_F(MyAppTest, UiContextAsksWithTheSharedConfirmationDialog) {
    core::UiContext* context = core::navigatorKey().currentContext();
    // The navigator's current context is the app window itself.
    ASSERT_EQ(context, app.get());
    auto answer = context->askConfirmation(u"Confirmation"_s, u"Would you like to to open: a.vek?"_s,
                                           u"Yes"_s, u"No"_s);
    widgets::AppDialog* dialog = nullptr;
    // If more than one visible dialog matches, the last one in the list is kept.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == u"confirmationDialog" && widget->isVisible()) {
            dialog = qobject_cast<widgets::AppDialog*>(widget);
        }
    }
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QPushButton*>(u"confirmationDialogConfirm"_s)->click();
    // Clicking confirm completes the answer task with true.
    EXPECT_TRUE(QCoro::waitFor(answer));
}

} // namespace
