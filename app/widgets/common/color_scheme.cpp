/*
 * Converts colours between sRGB and CIE LCh, going through linear RGB, XYZ and Lab, so palettes
 * can be built by hue and chroma and sampled at any tone. TonalPalette::of reads a colour's hue
 * and chroma. tone converts back, and when the result falls outside sRGB it bisects the chroma
 * down to the largest value that fits. ColorScheme::fromSeed derives six palettes from the seed's
 * hue and reads each role at a fixed tone, from one table for light and another for dark.
 */
#include "widgets/common/color_scheme.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace vouchly::widgets {

namespace {
using Vector = std::array<double, 3>;

// CIE XYZ of the D65 white point (sRGB's), with Y = 100.
constexpr Vector kWhite{95.047, 100.0, 108.883};

double linearise(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double delinearise(double channel) {
    return channel <= 0.0031308 ? channel * 12.92 : 1.055 * std::pow(channel, 1.0 / 2.4) - 0.055;
}

// The CIE Lab companding: a cube root above epsilon, and a straight line below it so that
// near-black values stay well behaved.
double labF(double t) {
    constexpr double epsilon = 216.0 / 24389.0;
    constexpr double kappa = 24389.0 / 27.0;
    return t > epsilon ? std::cbrt(t) : (kappa * t + 16.0) / 116.0;
}

// The inverse of labF, choosing the branch by comparing the cube against the same epsilon.
double labFInverse(double f) {
    constexpr double epsilon = 216.0 / 24389.0;
    constexpr double kappa = 24389.0 / 27.0;
    const double cube = f * f * f;
    return cube > epsilon ? cube : (116.0 * f - 16.0) / kappa;
}

// Lightness, hue in degrees and chroma of an sRGB colour.
Vector lchOf(const QColor& color) {
    const double r = linearise(color.redF());
    const double g = linearise(color.greenF());
    const double b = linearise(color.blueF());
    // The linear sRGB to XYZ matrix, scaled by 100 so that white has Y = 100 like kWhite.
    const Vector xyz{(0.4124 * r + 0.3576 * g + 0.1805 * b) * 100.0,
                     (0.2126 * r + 0.7152 * g + 0.0722 * b) * 100.0,
                     (0.0193 * r + 0.1192 * g + 0.9505 * b) * 100.0};
    const double fx = labF(xyz[0] / kWhite[0]);
    const double fy = labF(xyz[1] / kWhite[1]);
    const double fz = labF(xyz[2] / kWhite[2]);
    const double lightness = 116.0 * fy - 16.0;
    const double a = 500.0 * (fx - fy);
    const double bb = 200.0 * (fy - fz);
    // atan2 gives degrees in (-180, 180], and the step below moves them into [0, 360). For
    // example, -90 becomes 270.
    double hue = std::atan2(bb, a) * 180.0 / std::numbers::pi;
    if (hue < 0) {
        hue += 360.0;
    }
    // Chroma is the distance from the grey axis. For a pure grey it is 0, and the hue is then
    // atan2(0, 0) = 0.
    return {lightness, hue, std::hypot(a, bb)};
}

// Linear sRGB of a CIE LCh colour; channels outside [0, 1] mean out of gamut.
Vector linearRgbOf(double lightness, double hue, double chroma) {
    const double radians = hue * std::numbers::pi / 180.0;
    const double fy = (lightness + 16.0) / 116.0;
    const double fx = fy + chroma * std::cos(radians) / 500.0;
    const double fz = fy - chroma * std::sin(radians) / 200.0;
    const double x = labFInverse(fx) * kWhite[0] / 100.0;
    const double y = labFInverse(fy) * kWhite[1] / 100.0;
    const double z = labFInverse(fz) * kWhite[2] / 100.0;
    // The XYZ to linear sRGB matrix, the inverse of the one in lchOf.
    return {3.2406 * x - 1.5372 * y - 0.4986 * z, -0.9689 * x + 1.8758 * y + 0.0415 * z,
            0.0557 * x - 0.2040 * y + 1.0570 * z};
}

bool inGamut(const Vector& rgb) {
    // The tolerance lets colours that sit right on the gamut edge pass despite rounding in the
    // matrices.
    constexpr double tolerance = 1e-4;
    return std::all_of(rgb.begin(), rgb.end(),
                       [](double c) { return c >= -tolerance && c <= 1.0 + tolerance; });
}

QColor toColor(const Vector& rgb) {
    // Clamped before delinearise because the tolerance lets values slightly outside [0, 1]
    // through. Clamped again after so that rounding cannot leave [0, 1].
    auto channel = [](double c) { return std::clamp(delinearise(std::clamp(c, 0.0, 1.0)), 0.0, 1.0); };
    return QColor::fromRgbF(float(channel(rgb[0])), float(channel(rgb[1])), float(channel(rgb[2])));
}
} // namespace

TonalPalette TonalPalette::of(const QColor& color) {
    const Vector lch = lchOf(color);
    return {lch[1], lch[2]};
}

QColor TonalPalette::tone(double tone) const {
    if (const Vector full = linearRgbOf(tone, _hue, _chroma); inGamut(full)) {
        return toColor(full);
    }
    // The largest chroma that still fits, found by bisection.
    double low = 0.0;
    double high = _chroma;
    // Each step halves the interval, so 24 steps narrow it to chroma / 2^24; a chroma of 48 ends
    // within about 3e-6. low only takes midpoints that passed the gamut test.
    for (int step = 0; step < 24; ++step) {
        const double middle = (low + high) / 2.0;
        (inGamut(linearRgbOf(tone, _hue, middle)) ? low : high) = middle;
    }
    return toColor(linearRgbOf(tone, _hue, low));
}

ColorScheme ColorScheme::fromSeed(const QColor& seed, bool dark) {
    const TonalPalette seedPalette = TonalPalette::of(seed);
    const double hue = seedPalette.hue();
    // The primary chroma is at least 36, so a greyish seed still gives a coloured primary. A seed
    // chroma of 10, for example, becomes 36.
    const TonalPalette primary{hue, std::max(seedPalette.chroma(), 36.0)};
    const TonalPalette secondary{hue, 16.0};
    // fmod wraps the turned hue back into [0, 360). For example, 330 + 60 becomes 30.
    const TonalPalette tertiary{std::fmod(hue + 60.0, 360.0), 24.0};
    const TonalPalette neutral{hue, 4.0};
    const TonalPalette neutralVariant{hue, 8.0};
    // A warm red that reads as "error" next to any seed.
    const TonalPalette error = TonalPalette::of(QColor(0xba, 0x1a, 0x1a));

    // Tones of the accents: {accent, on accent, container, on container}.
    const std::array<double, 4> accent =
        dark ? std::array<double, 4>{80, 20, 30, 90} : std::array<double, 4>{40, 100, 90, 10};
    auto roles = [&accent](const TonalPalette& palette, QColor& main, QColor& on, QColor& container,
                           QColor& onContainer) {
        main = palette.tone(accent[0]);
        on = palette.tone(accent[1]);
        container = palette.tone(accent[2]);
        onContainer = palette.tone(accent[3]);
    };

    ColorScheme scheme;
    roles(primary, scheme.primary, scheme.onPrimary, scheme.primaryContainer, scheme.onPrimaryContainer);
    roles(secondary, scheme.secondary, scheme.onSecondary, scheme.secondaryContainer,
          scheme.onSecondaryContainer);
    roles(tertiary, scheme.tertiary, scheme.onTertiary, scheme.tertiaryContainer, scheme.onTertiaryContainer);
    roles(error, scheme.error, scheme.onError, scheme.errorContainer, scheme.onErrorContainer);

    scheme.surface = neutral.tone(dark ? 6 : 98);
    scheme.onSurface = neutral.tone(dark ? 90 : 10);
    scheme.surfaceVariant = neutralVariant.tone(dark ? 30 : 90);
    scheme.onSurfaceVariant = neutralVariant.tone(dark ? 80 : 30);
    scheme.surfaceContainerLowest = neutral.tone(dark ? 4 : 100);
    scheme.surfaceContainerLow = neutral.tone(dark ? 10 : 96);
    scheme.surfaceContainer = neutral.tone(dark ? 12 : 94);
    scheme.surfaceContainerHigh = neutral.tone(dark ? 17 : 92);
    scheme.surfaceContainerHighest = neutral.tone(dark ? 22 : 90);
    scheme.outline = neutralVariant.tone(dark ? 60 : 50);
    scheme.outlineVariant = neutralVariant.tone(dark ? 30 : 80);
    scheme.inverseSurface = neutral.tone(dark ? 90 : 20);
    scheme.onInverseSurface = neutral.tone(dark ? 20 : 95);
    scheme.inversePrimary = primary.tone(dark ? 40 : 80);
    // Tone 0 is black, whatever the hue and chroma.
    scheme.shadow = neutral.tone(0);
    scheme.scrim = neutral.tone(0);
    return scheme;
}

} // namespace vouchly::widgets
