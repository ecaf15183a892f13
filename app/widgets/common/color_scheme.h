#pragma once

#include <QColor>

namespace vouchly::widgets {

// A family of colours of one hue and chroma that differ only in tone (CIE L*, 0 = black,
// 100 = white). Where a tone cannot be shown at full chroma in sRGB, the chroma is
// reduced until it can, so the hue and the tone stay true.
class TonalPalette {
public:
    TonalPalette(double hue, double chroma) : _hue(hue), _chroma(chroma) {}
    // The hue and chroma of a colour (CIE LCh).
    static TonalPalette of(const QColor& color);

    double hue() const { return _hue; }
    double chroma() const { return _chroma; }
    QColor tone(double tone) const;

private:
    double _hue;
    double _chroma;
};

// The roles of a Material-style colour scheme: each accent with its "on" colour (for text
// and icons on it) and its container tones, plus the surfaces and outlines.
struct ColorScheme {
    QColor primary, onPrimary, primaryContainer, onPrimaryContainer;
    QColor secondary, onSecondary, secondaryContainer, onSecondaryContainer;
    QColor tertiary, onTertiary, tertiaryContainer, onTertiaryContainer;
    QColor error, onError, errorContainer, onErrorContainer;
    QColor surface, onSurface, surfaceVariant, onSurfaceVariant;
    QColor surfaceContainerLowest, surfaceContainerLow, surfaceContainer, surfaceContainerHigh,
        surfaceContainerHighest;
    QColor outline, outlineVariant;
    QColor inverseSurface, onInverseSurface, inversePrimary;
    QColor shadow, scrim;

    // The scheme of a seed colour: the primary palette keeps the seed's hue, the secondary
    // is a muted version of it, the tertiary turns the hue by 60 degrees, the surfaces are
    // near-neutral greys tinted with the hue.
    static ColorScheme fromSeed(const QColor& seed, bool dark);
};

} // namespace vouchly::widgets
