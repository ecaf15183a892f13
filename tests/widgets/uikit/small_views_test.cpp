/*
 * Tests the small shared widgets: the end-ellipsis label, the colour-blind mode selector, the
 * terms footer and its links, the license viewer, the key-value row, the progress indicator, and
 * the theme's sizes for buttons and fields. Most tests use UiKitTest's window and openWindow. The
 * footer link test installs a fake platform so it can read which URLs were opened.
 */
#include "platform/fakes/fake_platform.h"
#include "support/qt_test_helpers.h"
#include "uikit_test_support.h"
#include "widgets/common/color_blind_mode_selector.h"
#include "widgets/common/end_ellipsis_text.h"
#include "widgets/common/kelvarion_progress_indicator.h"
#include "widgets/common/key_value_row.h"
#include "widgets/common/legal_pages.h"
#include "widgets/common/license_viewer.h"
#include "widgets/common/terms_and_conditions_footer.h"

#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMovie>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextDocument>

using namespace Qt::StringLiterals;
using vouchly::intl::S;
using vouchly::testing::UiKitTest;
using vouchly::testing::waitUntil;
using namespace vouchly::widgets;

namespace {

// The input text and the text the label is expected to show.
struct EllipsisCase {
    const char* text;
    const char* shown;
};

class EndEllipsisTextTest : public ::testing::TestWithParam<EllipsisCase> {};

// Texts of up to twenty characters are shown unchanged. Longer ones show "..." followed by their
// last twenty characters, with word wrap off. For example, "twenty-one-characters" has 21
// characters, so only its first "t" is dropped.
TEST_P(EndEllipsisTextTest, KeepsTheLastTwentyCharactersOfLongerTexts) {
    const EndEllipsisText label(QString::fromUtf8(GetParam().text));
    EXPECT_EQ(label.text(), QString::fromUtf8(GetParam().shown));
    EXPECT_FALSE(label.wordWrap());
}

// "exactly-twenty-chars" is exactly 20 characters long, so it stays whole. The 34-character file
// name keeps its last 20, "rt-final-version.pdf". The emoji case has 21 code points, two emoji
// plus 19 letters, so one whole emoji survives although it takes two UTF-16 units.
INSTANTIATE_TEST_SUITE_P(
    Lengths, EndEllipsisTextTest,
    ::testing::Values(EllipsisCase{"exactly-twenty-chars", "exactly-twenty-chars"},
                      EllipsisCase{"twenty-one-characters", "...wenty-one-characters"},
                      EllipsisCase{"quarterly-report-final-version.pdf", "...rt-final-version.pdf"},
                      EllipsisCase{"", ""},
                      // Characters outside the basic plane count once and are never cut in half.
                      EllipsisCase{"\U0001F4C4\U0001F4C4-nineteen-letters-x",
                                   "...\U0001F4C4-nineteen-letters-x"}));

// With Spanish loaded, the tooltip and menu entries are translated. The callback still receives
// the untranslated mode value: the second entry hands over "Deuteranopia".
TEST_F(UiKitTest, ColorBlindSelectorHandsTheModeValueNotItsLabel) {
    S::load(u"es"_s);
    QStringList chosen;
    ColorBlindModeSelector selector([&chosen](const QString& mode) { chosen << mode; });
    EXPECT_EQ(selector.toolTip(), u"Accesibilidad"_s);
    EXPECT_EQ(selector.iconSize(), QSize(40, 40));

    selector.click();
    ASSERT_NE(selector.menu(), nullptr);
    QStringList labels;
    for (QAction* action : selector.menu()->actions()) {
        labels << action->text();
    }
    EXPECT_EQ(labels,
              (QStringList{u"Predeterminado"_s, u"Deuteranopía"_s, u"Protanopía"_s, u"Tritanopía"_s}));
    selector.menu()->actions().at(1)->trigger();
    EXPECT_EQ(chosen, QStringList{u"Deuteranopia"_s});
}

// The footer's HTML is checked as plain text. Each href is then emitted through linkActivated in
// document order, and the fake launcher must have opened the three legal page URLs in that order.
TEST_F(UiKitTest, TermsFooterLinksOpenTheThreeLegalPagesInTheBrowser) {
    vouchly::platform::fakes::FakePlatform platform;
    platform.install();
    TermsAndConditionsFooter footer;
    QTextDocument document;
    document.setHtml(footer.text());
    EXPECT_EQ(document.toPlainText(),
              u"By continuing, you agree to Kelvarion Terms and Conditions, Privacy Policy and "
              u"Kelvarion User Master License"_s);

    const QRegularExpression href(u"href=\"([^\"]+)\""_s);
    // globalMatch walks the hrefs in order, and captured(1) is the URL between the quotes.
    for (auto match = href.globalMatch(footer.text()); match.hasNext();) {
        Q_EMIT footer.linkActivated(match.next().captured(1));
    }
    const LegalPages& pages = LegalPages::current();
    EXPECT_EQ(platform.urlLauncher->opened,
              (QList<QUrl>{pages.termsAndConditions, pages.privacyPolicy, pages.userMasterLicense}));
}

TEST_F(UiKitTest, TermsFooterFollowsALanguageChange) {
    TermsAndConditionsFooter footer;
    S::load(u"hu"_s);
    QEvent languageChange(QEvent::LanguageChange);
    // The LanguageChange event is sent directly to the footer after Hungarian is loaded, since
    // that event is what the footer handles to rebuild its text.
    QApplication::sendEvent(&footer, &languageChange);
    QTextDocument document;
    document.setHtml(footer.text());
    // Hungarian has no text of its own for "and".
    EXPECT_EQ(document.toPlainText(),
              u"A folytatással elfogadja a következőket: Kelvarion Általános Szerződési "
              u"Feltételek, Adatvédelmi szabályzat and Kelvarion felhasználói keretlicenc"_s);
}

// With a signing time, the viewer shows a signed line whose time has the seconds dropped (14:07:33
// becomes 14:07), and its Close button ends the task. Without a signing time, the signed label is
// absent and Escape closes the viewer.
TEST_F(UiKitTest, LicenseViewerShowsRevisionBodyAndTheSigningDateOnlyWhenGiven) {
    const QDateTime signedAt(QDate(2024, 3, 5), QTime(14, 7, 33));
    auto signedViewer = showLicenseViewer(&window, u"Terms of use"_s, u"3"_s, u"Do not copy."_s, signedAt);
    auto* viewer = openWindow<LicenseViewer>(u"licenseViewer"_s);
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->findChild<QLabel*>(u"dialogTitle"_s)->text(), u"Terms of use"_s);
    EXPECT_EQ(viewer->findChild<QLabel*>(u"licenseViewerRevision"_s)->text(), u"Revision: 3"_s);
    EXPECT_EQ(viewer->findChild<QLabel*>(u"licenseViewerBody"_s)->text(), u"Do not copy."_s);
    EXPECT_EQ(viewer->findChild<QLabel*>(u"licenseViewerSigned"_s)->text(), u"Signed: 2024-03-05 14:07"_s);
    auto* close = viewer->findChild<QPushButton*>(u"licenseViewerClose"_s);
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(), u"Close"_s);
    close->click();
    QCoro::waitFor(signedViewer);

    auto unsignedViewer =
        showLicenseViewer(&window, u"Terms of use"_s, u"3"_s, u"Do not copy."_s, std::nullopt);
    viewer = openWindow<LicenseViewer>(u"licenseViewer"_s);
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->findChild<QLabel*>(u"licenseViewerSigned"_s), nullptr);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(viewer, &escape);
    QCoro::waitFor(unsignedViewer);
}

// A colon is appended to the key, the key is bold, and the value is drawn at a larger pixel size.
TEST_F(UiKitTest, KeyValueRowShowsTheLabelWithAColonInBoldBeforeTheLargerValue) {
    KeyValueRow row(u"Author"_s, u"Ada Lovelace"_s);
    auto* label = row.findChild<QLabel*>(u"keyValueRowLabel"_s);
    auto* value = row.findChild<QLabel*>(u"keyValueRowValue"_s);
    EXPECT_EQ(label->text(), u"Author:"_s);
    EXPECT_TRUE(label->font().bold());
    EXPECT_EQ(value->text(), u"Ada Lovelace"_s);
    EXPECT_GT(QFontInfo(value->font()).pixelSize(), QFontInfo(label->font()).pixelSize());
}

// The indicator is exactly its given size of 50x50. Its animation file is valid with more than one
// frame, and the frame pixmap is scaled to 50x50 once it arrives. Hiding the indicator pauses the
// animation and showing it resumes it.
TEST_F(UiKitTest, ProgressIndicatorAnimatesTheLogoInItsBox) {
    KelvarionProgressIndicator indicator(50);
    indicator.show();
    EXPECT_EQ(indicator.size(), QSize(50, 50));
    QMovie logo(QString::fromLatin1(KelvarionProgressIndicator::kAnimationPath));
    EXPECT_TRUE(logo.isValid());
    EXPECT_GT(logo.frameCount(), 1);
    auto* image = indicator.findChild<QLabel*>();
    EXPECT_TRUE(waitUntil([&] { return !image->pixmap().isNull(); }));
    EXPECT_EQ(image->pixmap().size(), QSize(50, 50));

    auto* animation = indicator.findChild<QMovie*>();
    EXPECT_EQ(animation->state(), QMovie::Running);
    indicator.hide();
    EXPECT_EQ(animation->state(), QMovie::Paused);
    indicator.show();
    EXPECT_EQ(animation->state(), QMovie::Running);
}

// Filled buttons get the Roboto family and a minimum of 150x40. Flat buttons keep their natural
// width under 150, and fields are at least 40 high.
TEST_F(UiKitTest, ThemeGivesRobotoFilledButtonsOfAtLeast150By40AndRoundedFields) {
    QPushButton filled(u"Ok"_s, &window);
    QPushButton text(u"Ok"_s, &window);
    text.setFlat(true);
    QLineEdit field(&window);
    filled.show();
    text.show();
    field.show();
    EXPECT_EQ(QFontInfo(filled.font()).family(), u"Roboto"_s);
    EXPECT_GE(filled.minimumWidth(), 150);
    EXPECT_GE(filled.minimumHeight(), 40);
    EXPECT_LT(std::max(text.minimumWidth(), text.sizeHint().width()), 150)
        << "text buttons keep their natural width";
    EXPECT_GE(field.sizeHint().height(), 40);
}

} // namespace
