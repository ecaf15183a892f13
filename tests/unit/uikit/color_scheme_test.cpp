#include "services/theme_service.h"
#include "widgets/common/color_scheme.h"

#include <gtest/gtest.h>

#include <cmath>

using vouchly::widgets::ColorScheme;
using vouchly::widgets::TonalPalette;

namespace {

double relativeLuminance(const QColor& color) {
    auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// CIE L* of a colour, the palette's "tone".
double lightness(const QColor& color) {
    const double y = relativeLuminance(color);
    return y > 216.0 / 24389.0 ? 116.0 * std::cbrt(y) - 16.0 : y * 24389.0 / 27.0;
}

TEST(TonalPaletteTest, EveryToneHasItsLightnessEvenWhereChromaMustBeReduced) {
    // A strongly saturated palette: most tones lie outside sRGB at this chroma.
    const TonalPalette vivid(265.0, 120.0);
    for (int tone = 0; tone <= 100; tone += 5) {
        EXPECT_NEAR(lightness(vivid.tone(tone)), tone, 0.6) << "tone " << tone;
    }
}

TEST(TonalPaletteTest, KeepsTheHueOfTheColourItWasTakenFrom) {
    const QColor seed = vouchly::services::ThemeService::seedColr();
    const TonalPalette palette = TonalPalette::of(seed);
    const QColor again = palette.tone(lightness(seed));
    EXPECT_NEAR(again.red(), seed.red(), 1);
    EXPECT_NEAR(again.green(), seed.green(), 1);
    EXPECT_NEAR(again.blue(), seed.blue(), 1);
}

class ColorSchemeTest : public ::testing::TestWithParam<bool> {};

TEST_P(ColorSchemeTest, TextColoursAreReadableOnTheirBackgrounds) {
    const ColorScheme c = ColorScheme::fromSeed(vouchly::services::ThemeService::seedColr(), GetParam());
    const std::pair<QColor, QColor> pairs[] = {
        {c.onPrimary, c.primary},
        {c.onSecondary, c.secondary},
        {c.onTertiary, c.tertiary},
        {c.onError, c.error},
        {c.onPrimaryContainer, c.primaryContainer},
        {c.onSecondaryContainer, c.secondaryContainer},
        {c.onSurface, c.surface},
        {c.onSurface, c.surfaceContainerHigh},
        {c.onSurfaceVariant, c.surfaceVariant},
        {c.onInverseSurface, c.inverseSurface},
    };
    for (const auto& [text, background] : pairs) {
        EXPECT_GE(contrast(text, background), 4.5)
            << text.name().toStdString() << " on " << background.name().toStdString();
    }
}

TEST_P(ColorSchemeTest, SurfacesAreLightInTheLightSchemeAndDarkInTheDarkOne) {
    const bool dark = GetParam();
    const ColorScheme c = ColorScheme::fromSeed(vouchly::services::ThemeService::seedColr(), dark);
    EXPECT_EQ(lightness(c.surface) < 50.0, dark);
    EXPECT_EQ(lightness(c.primary) < 50.0, !dark);
}

INSTANTIATE_TEST_SUITE_P(LightAndDark, ColorSchemeTest, ::testing::Bool());

} // namespace
