/*
 * Checks the generated message catalogue for English, Spanish and Hungarian. Every key must
 * resolve to text, and English must be the source text. Exactly the listed keys may fall back to
 * English, and placeholders must take their argument. S::load sets the current locale that S::text
 * and S::of read, and the fixture resets it to English around each test. The last two tests check
 * name normalisation and which names AppLocalizationDelegate supports.
 */
#include "generated/intl/app_localization_delegate.h"
#include "generated/intl/locale_name.h"
#include "generated/intl/message_lookup.h"
#include "generated/intl/s.h"
#include "support/qt_test_helpers.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace Qt::StringLiterals;
using vouchly::intl::AppLocalizationDelegate;
using vouchly::intl::MessageLookup;
using vouchly::intl::S;

namespace {

// The locale is process-wide: every test starts and ends in English.
class CatalogueTest : public ::testing::Test {
protected:
    void SetUp() override { S::load(u"en"_s); }
    void TearDown() override { S::load(u"en"_s); }
};

// Collects the keys for which the language's catalogue answers a null string when given the key
// and its English text.
std::set<std::string> keysWithoutEntry(const QString& language) {
    const MessageLookup* catalogue = MessageLookup::find(language);
    std::set<std::string> missing;
    for (const auto& message : S::messages()) {
        if (catalogue->lookup(message.key, message.englishText).isNull()) {
            missing.insert(message.key);
        }
    }
    return missing;
}

// Trimming first means a text made only of spaces also fails.
TEST_F(CatalogueTest, EveryKeyResolvesToANonEmptyTextInEachLanguage) {
    for (const QString& language : {u"en"_s, u"es"_s, u"hu"_s}) {
        S::load(language);
        for (const auto& message : S::messages()) {
            EXPECT_FALSE(S::text(message).trimmed().isEmpty())
                << language.toStdString() << " " << message.key;
        }
    }
}

TEST_F(CatalogueTest, EnglishIsTheSourceTextOfEveryKey) {
    for (const auto& message : S::messages()) {
        EXPECT_EQ(S::text(message), QString::fromUtf8(message.englishText)) << message.key;
    }
}

// The gap sets are compared exactly, so a new missing translation and a newly added one both break
// the test. The getters below show that a gap yields the English text.
TEST_F(CatalogueTest, ExactlyTheUntranslatedKeysFallBackToEnglish) {
    const std::set<std::string> spanishGaps{"labelCompletedSucessfully", "labelDownload",
                                            "labelDownloadProcessStarted", "labelView", "labelWhoCanSee"};
    const std::set<std::string> hungarianGaps{"labelAnd",
                                              "labelFeedbackRateYourExperience",
                                              "labelFeedbackYourThoughts",
                                              "labelGiveUsYourOpinion",
                                              "labelSignLicense",
                                              "labelSize",
                                              "labelconfirmDeleteTitle"};
    // An entry whose English source text drifted from the catalogue's would show up here
    // as an extra gap.
    EXPECT_EQ(keysWithoutEntry(u"es"_s), spanishGaps);
    EXPECT_EQ(keysWithoutEntry(u"hu"_s), hungarianGaps);

    S::load(u"es"_s);
    EXPECT_EQ(S::of().labelDownload(), u"Download"_s);
    EXPECT_EQ(S::of().labelWhoCanSee(), u"Who can see"_s);
    S::load(u"hu"_s);
    EXPECT_EQ(S::of().labelAnd(), u"and"_s);
    EXPECT_EQ(S::of().labelconfirmDeleteTitle(), u"Confirmation"_s);
}

TEST_F(CatalogueTest, GettersReadTheirOwnKey) {
    S::load(u"es"_s);
    EXPECT_EQ(S::of().labelCancel(), u"Cancelar"_s);
    EXPECT_EQ(S::of().labelDeuteranopia(), u"Deuteranopía"_s);
    EXPECT_EQ(S::of().listItemMyVeks(), u"Mi bóveda de VEK"_s);
    S::load(u"hu"_s);
    EXPECT_EQ(S::of().labelYes(), u"Igen"_s);
    EXPECT_EQ(S::of().zoomOut(), u"Kicsinyítés"_s);
    S::load(u"en"_s);
    EXPECT_EQ(S::of().labelAgreeTo(), u"By continuing, you agree to "_s);
    EXPECT_EQ(
        S::of().labelLumoComingSoon(),
        u"Your personal AI representative for clear ownership and enforcement of your terms and conditions.  Coming soon!"_s);
}

// One row per language, holding the expected output of two getters for fixed arguments.
struct ParameterisedCase {
    const char* locale;
    const char* eventsForType;
    const char* showingEventsUpTo;
};

class ParameterisedTextTest : public CatalogueTest,
                              public ::testing::WithParamInterface<ParameterisedCase> {};

// The argument itself contains "%2", which must come out unchanged. The argument is inserted once
// and is not scanned again for placeholders. Only the lead-in before the argument changes with the
// language.
TEST_P(ParameterisedTextTest, InsertsTheArgumentAfterTheLanguagesLeadIn) {
    S::load(QString::fromUtf8(GetParam().locale));
    EXPECT_EQ(S::of().labelEventsForType(u"VEK Opened"_s), QString::fromUtf8(GetParam().eventsForType));
    EXPECT_EQ(S::of().showingEventsUpTo(u"2024-05-01 %2"_s), QString::fromUtf8(GetParam().showingEventsUpTo));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, ParameterisedTextTest,
    ::testing::Values(ParameterisedCase{"en", "Events for VEK Opened", "Showing events up to: 2024-05-01 %2"},
                      ParameterisedCase{"es", "Eventos para VEK Opened",
                                        "Mostrando eventos hasta: 2024-05-01 %2"},
                      ParameterisedCase{"hu", "Események ehhez: VEK Opened",
                                        "Események megjelenítése eddig: 2024-05-01 %2"}));

struct LocaleCase {
    const char* requested;
    const char* canonical;
    const char* cancelText;
};

class LocaleLoadingTest : public CatalogueTest, public ::testing::WithParamInterface<LocaleCase> {};

// The reported name has a lowercase language and an uppercase country joined by an underscore, so
// "es-ar" gives "es_AR" and "HU_hu" gives "hu_HU". French and German have no catalogue of their
// own: they keep their name but show the English text.
TEST_P(LocaleLoadingTest, UsesTheCatalogueOfTheLanguageWhateverTheCountry) {
    S::load(QString::fromUtf8(GetParam().requested));
    EXPECT_EQ(S::currentLocaleName(), QString::fromUtf8(GetParam().canonical));
    EXPECT_EQ(S::of().labelCancel(), QString::fromUtf8(GetParam().cancelText));
}

INSTANTIATE_TEST_SUITE_P(
    Locales, LocaleLoadingTest,
    ::testing::Values(LocaleCase{"en_GB", "en_GB", "Cancel"}, LocaleCase{"es-ar", "es_AR", "Cancelar"},
                      LocaleCase{"HU_hu", "hu_HU", "Mégse"}, LocaleCase{"es", "es", "Cancelar"},
                      LocaleCase{"fr", "fr", "Cancel"}, LocaleCase{"de_DE", "de_DE", "Cancel"}));

// Language "iw" becomes "he", country "DD" becomes "DE", and anything after the country, such as
// "_Latn", is dropped.
TEST(LocaleNameTest, ReplacesDeprecatedCodesAndDropsWhatFollowsTheCountry) {
    EXPECT_EQ(vouchly::intl::canonicalLocaleName(u"iw_il"_s), u"he_IL"_s);
    EXPECT_EQ(vouchly::intl::canonicalLocaleName(u"de_DD"_s), u"de_DE"_s);
    EXPECT_EQ(vouchly::intl::canonicalLocaleName(u"sr_RS_Latn"_s), u"sr_RS"_s);
}

// Only the language part decides support, so "es_MX" and "hu-HU" pass, while an empty name fails.
// resolve returns a supported name unchanged and returns "en" for anything else.
TEST(AppLocalizationDelegateTest, SupportsEnglishSpanishAndHungarianOnly) {
    EXPECT_TRUE(AppLocalizationDelegate::isSupported(u"en"_s));
    EXPECT_TRUE(AppLocalizationDelegate::isSupported(u"es_MX"_s));
    EXPECT_TRUE(AppLocalizationDelegate::isSupported(u"hu-HU"_s));
    EXPECT_FALSE(AppLocalizationDelegate::isSupported(u"fr"_s));
    EXPECT_FALSE(AppLocalizationDelegate::isSupported(QString()));
    EXPECT_EQ(AppLocalizationDelegate::resolve(u"fr"_s), u"en"_s);
    EXPECT_EQ(AppLocalizationDelegate::resolve(u"es_MX"_s), u"es_MX"_s);
}

} // namespace
