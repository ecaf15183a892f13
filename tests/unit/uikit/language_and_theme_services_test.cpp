#include "services/language_service.h"
#include "services/theme_service.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using vouchly::services::LanguageService;
using vouchly::services::ThemeService;

namespace {

TEST(LanguageServiceTest, StartsInEnglishAndKeepsOnlyTheLanguageOfACode) {
    LanguageService service;
    EXPECT_EQ(service.language(), u"en"_s);
    service.setLanguage(u"es_AR"_s);
    EXPECT_EQ(service.language(), u"es"_s);
    service.setLanguage(u"HU"_s);
    EXPECT_EQ(service.language(), u"hu"_s);
}

TEST(LanguageServiceTest, NotifiesEvenWhenTheLanguageIsAlreadyCurrent) {
    LanguageService service;
    int changed = 0;
    QObject::connect(&service, &LanguageService::changed, [&changed] { ++changed; });
    service.setLanguage(u"en"_s);
    service.setLanguage(u"en"_s);
    EXPECT_EQ(changed, 2);
}

TEST(ThemeServiceTest, StartsLightAndToggleFlipsAndNotifies) {
    ThemeService service;
    int changed = 0;
    QObject::connect(&service, &ThemeService::changed, [&changed] { ++changed; });
    EXPECT_FALSE(service.isDarkMode());
    service.toggleTheme();
    EXPECT_TRUE(service.isDarkMode());
    service.toggleTheme();
    EXPECT_FALSE(service.isDarkMode());
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(ThemeService::seedColr(), QColor(0x2d, 0x56, 0x7a));
}

} // namespace
