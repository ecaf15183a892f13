// Writes pictures of every shared dialog and small view, in the light and dark themes and
// in English and Hungarian, to <build>/gallery/uikit/, for people to look at.
#include "generated/intl/s.h"
#include "platform/fakes/fake_platform.h"
#include "screens/kelvarion_ai/kelvarion_lumo_ai_content.h"
#include "support/qt_test_helpers.h"
#include "widgets/common/app_dialogs.h"
#include "widgets/common/app_theme.h"
#include "widgets/common/color_blind_mode_selector.h"
#include "widgets/common/end_ellipsis_text.h"
#include "widgets/common/kelvarion_progress_indicator.h"
#include "widgets/common/key_value_row.h"
#include "widgets/common/license_viewer.h"
#include "widgets/common/terms_and_conditions_footer.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace vouchly;
using vouchly::intl::S;
using vouchly::testing::waitUntil;

namespace {

// Uses VOUCHLY_BINARY_DIR, or the system temp directory when it is unset. mkpath creates any
// missing levels and also succeeds when the directory already exists, so every call can make sure
// it is there.
QString galleryDir() {
    const QString build = qEnvironmentVariable("VOUCHLY_BINARY_DIR", QDir::tempPath());
    const QString dir = build + u"/gallery/uikit"_s;
    QDir().mkpath(dir);
    return dir;
}

// Runs the event loop for the full ms milliseconds in slices of at most 10 ms, even when no work
// is pending. This gives layouts, animations and deferred paints time to finish before a grab. For
// example, settle(20) is about two slices.
void settle(int ms = 120) {
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

// The window with the given top-level pop-ups (dialogs, menus) drawn where they are.
QImage composite(QWidget* window, const QList<QWidget*>& popups) {
    // grab() renders only the window, while dialogs and menus are separate top-levels. They are
    // painted on at their offset from the window: a pop-up at (400, 300) over a window at (100,
    // 50) is drawn at (300, 250).
    QImage picture = window->grab().toImage();
    QPainter painter(&picture);
    for (QWidget* popup : popups) {
        painter.drawPixmap(popup->geometry().topLeft() - window->geometry().topLeft(), popup->grab());
    }
    return picture;
}

// Returns the first visible top-level with that name. A hidden widget with the same name is
// skipped.
QWidget* openTopLevel(const QString& objectName) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == objectName && widget->isVisible()) {
            return widget;
        }
    }
    return nullptr;
}

// A page of the small views, also the backdrop of the dialogs.
QWidget* smallViewsPage() {
    // S::of() is read once, so every text on the page comes from the language loaded before the
    // page is built.
    const S s = S::of();
    auto* page = new QWidget;
    // The background is filled so the grab shows the theme's window colour instead of
    // transparency.
    page->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(40, 32, 40, 32);
    layout->setSpacing(12);

    auto* top = new QHBoxLayout;
    top->addWidget(new widgets::KelvarionProgressIndicator(50));
    auto* name = new QLabel(s.appNameTM());
    name->setFont(widgets::appFont(22, QFont::Bold));
    top->addWidget(name);
    top->addStretch();
    // The callback is empty because the picture needs only the button and its menu.
    auto* selector = new widgets::ColorBlindModeSelector([](const QString&) {});
    top->addWidget(selector);
    layout->addLayout(top);

    auto* info = new QLabel(s.vekInfoTitle());
    info->setFont(widgets::appFont(18, QFont::Medium));
    layout->addWidget(info);
    layout->addWidget(new widgets::KeyValueRow(s.labelTitle(), u"Quarterly results 2024"_s));
    layout->addWidget(new widgets::KeyValueRow(s.labelAuthor(), u"Ada Lovelace"_s));
    layout->addWidget(
        new widgets::KeyValueRow(s.labelDescription(), u"Board pack with the audited figures"_s));
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(new QLabel(s.labelFilePath() + u':'));
    fileRow->addWidget(new widgets::EndEllipsisText(u"quarterly-report-final-version.pdf"_s));
    fileRow->addWidget(new widgets::EndEllipsisText(u"notes.txt"_s));
    fileRow->addStretch();
    layout->addLayout(fileRow);

    auto* field = new QLineEdit;
    field->setPlaceholderText(s.labelEnterEmail());
    layout->addWidget(field);
    // One empty field with its placeholder and one filled field show both states.
    auto* typed = new QLineEdit(u"ada@example.com"_s);
    layout->addWidget(typed);

    // Default, secondary, outlined, flat and disabled buttons side by side cover each button look
    // of the theme.
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(new QPushButton(s.labelSave()));
    auto* secondary = new QPushButton(s.labelOk());
    secondary->setProperty("variant", u"secondary"_s);
    buttons->addWidget(secondary);
    auto* outlined = new QPushButton(s.labelAddFiles());
    outlined->setProperty("variant", u"outlined"_s);
    buttons->addWidget(outlined);
    auto* flat = new QPushButton(s.labelCancel());
    flat->setFlat(true);
    buttons->addWidget(flat);
    auto* disabled = new QPushButton(s.labelNext());
    disabled->setEnabled(false);
    buttons->addWidget(disabled);
    buttons->addStretch();
    layout->addLayout(buttons);

    layout->addStretch();
    // The stretch above pushes the footer to the bottom of the page.
    layout->addWidget(new widgets::TermsAndConditionsFooter);
    return page;
}

// The page shown inside the page-kind ok dialog, with one row for each of the three job states.
QWidget* jobListLikePage() {
    const S s = S::of();
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    for (const QString& state : {s.labelJobInProgress(), s.labelJobScheduled(), s.labelJobCompleted()}) {
        auto* row = new QHBoxLayout;
        row->addWidget(new widgets::KelvarionProgressIndicator(50));
        // A stretch factor of 1 lets the row take the width left beside the indicator.
        row->addWidget(new widgets::KeyValueRow(s.labelTask(), s.listItemCreateVEK() + u" - "_s + state), 1);
        layout->addLayout(row);
    }
    layout->addStretch();
    return page;
}

// One theme and language combination. language is the code passed to S::load.
struct Variant {
    bool dark;
    const char* language;
};

class GalleryTest : public ::testing::TestWithParam<Variant> {
protected:
    // Installs the platform, loads the language and applies the theme before building the page.
    // This way the page's texts and palette come from this variant, and settle lets the first
    // paint finish.
    void SetUp() override {
        platform.install();
        S::load(QString::fromUtf8(GetParam().language));
        widgets::applyAppTheme(GetParam().dark);
        window.reset(smallViewsPage());
        window->resize(1200, 800);
        window->show();
        settle();
    }
    // The window is destroyed first. English and the light theme are then restored, so later
    // suites start from the defaults.
    void TearDown() override {
        window.reset();
        S::load(u"en"_s);
        widgets::applyAppTheme(false);
        settle(20);
    }

    // For example, view "ok_dialog_text" in the dark Hungarian variant gives
    // <dir>/ok_dialog_text_dark_hu.png.
    QString fileName(const QString& view) const {
        return galleryDir() + u'/' + view + u'_' + (GetParam().dark ? u"dark"_s : u"light"_s) + u'_' +
               QString::fromUtf8(GetParam().language) + u".png"_s;
    }

    void save(const QImage& picture, const QString& view) const {
        // An ASSERT inside a helper ends only the helper, so the test goes on with the next
        // picture. The failure message carries the path.
        ASSERT_TRUE(picture.save(fileName(view))) << fileName(view).toStdString();
    }

    // Opens a dialog through `open`, pictures it over the window, and closes it with its last button.
    template <typename Open> void pictureDialog(const QString& view, const QString& objectName, Open open) {
        // open must show the dialog synchronously and return a task that completes when it closes.
        // The task is kept so it can be awaited after the click.
        auto task = open();
        QWidget* dialog = openTopLevel(objectName);
        ASSERT_NE(dialog, nullptr) << objectName.toStdString();
        settle();
        save(composite(window.get(), {dialog}), view);
        dialog->findChildren<QPushButton*>().constLast()->click();
        // Waiting for the task means the next dialog opens only after this one has closed. The two
        // ok dialogs share the name "okDialog", and openTopLevel returns the first visible match.
        QCoro::waitFor(task);
    }

    platform::fakes::FakePlatform platform;
    // The unique_ptr owns the page that serves as the window and as the backdrop of every dialog
    // picture.
    std::unique_ptr<QWidget> window;
};

TEST_P(GalleryTest, WritesEveryDialogAndView) {
    const S s = S::of();
    // The first picture is the bare page, before any pop-up is opened.
    save(window->grab().toImage(), u"small_views"_s);

    auto* selector = window->findChild<widgets::ColorBlindModeSelector*>();
    // Clicking opens the selector's menu, which is a top-level window, so it is composited over
    // the page.
    selector->click();
    settle();
    save(composite(window.get(), {selector->menu()}), u"color_blind_menu"_s);
    // The menu is closed so it does not appear in the dialog pictures that follow.
    selector->menu()->close();

    pictureDialog(u"confirmation_dialog"_s, u"confirmationDialog"_s, [&] {
        return widgets::showConfirmationDialog(window.get(), s.labelconfirmDeleteVekMessage(),
                                               s.labelconfirmDeleteTitle(), s.labelYes(), s.labelNo());
    });
    pictureDialog(u"ok_dialog_text"_s, u"okDialog"_s, [&] {
        return widgets::showOkDialog(window.get(), s.labelThankYouForFeedback(), s.labelSuccess(),
                                     s.labelOk());
    });
    pictureDialog(u"ok_dialog_page"_s, u"okDialog"_s, [&] {
        return widgets::showOkDialog(window.get(), jobListLikePage(), s.labelAsyncJobs(), s.labelOk());
    });
    pictureDialog(u"license_viewer"_s, u"licenseViewer"_s, [&] {
        QString body;
        // Twelve numbered copies of a clause give the viewer a long body. trimmed() removes the
        // trailing blank lines.
        for (int clause = 1; clause <= 12; ++clause) {
            body +=
                u"%1. The recipient may view the content of this VEK for the purpose agreed with the owner, "
                u"and may not copy, share or alter it without written permission.\n\n"_s.arg(clause);
        }
        // A fixed signing time makes the signed line appear and keeps the pictures alike between
        // runs.
        return widgets::showLicenseViewer(window.get(), u"Kelvarion Evaluation License"_s, u"2"_s,
                                          body.trimmed(), QDateTime(QDate(2024, 3, 5), QTime(14, 7)));
    });

    // This view is shown as its own top-level window at 1000x700 and pictured alone, not over the
    // page.
    screens::KelvarionLumoAIContent lumo;
    lumo.setAutoFillBackground(true);
    lumo.resize(1000, 700);
    lumo.show();
    settle(20);
    save(lumo.grab().toImage(), u"kelvarion_lumo_ai"_s);
}

// The name generator turns each variant into a readable suffix, for example {true, "hu"} into
// "Dark_hu".
INSTANTIATE_TEST_SUITE_P(ThemesAndLanguages, GalleryTest,
                         ::testing::Values(Variant{false, "en"}, Variant{true, "en"}, Variant{false, "hu"},
                                           Variant{true, "hu"}),
                         [](const auto& info) {
                             return std::string(info.param.dark ? "Dark" : "Light") + "_" +
                                    info.param.language;
                         });

} // namespace
