#pragma once

#include "tiles/world_outline.h"

#include <QByteArray>

namespace vouchly::service::tiles {

enum class TileTheme { Light, Dark };

// Draws slippy-map tiles (Web Mercator, 256 pixels per tile times the scale) from the world
// outline: water, land and country borders in the colours of the light or the dark theme.
class TileRenderer {
public:
    static constexpr int maximumZoom = 19;

    explicit TileRenderer(const WorldOutline& outline) : _outline(outline) {}

    // Whether z/x/y names a tile of the pyramid.
    static bool isValidTile(int z, int x, int y);
    // The tile as PNG bytes; scale is 1, or 2 for high-density screens.
    QByteArray renderPng(TileTheme theme, int z, int x, int y, int scale) const;

private:
    const WorldOutline& _outline;
};

} // namespace vouchly::service::tiles
