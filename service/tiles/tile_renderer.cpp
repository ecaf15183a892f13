/*
 * Draws one map tile as a PNG. The world outline, held in unit-square coordinates, is scaled to
 * pixels for the requested zoom and tile and clipped to a box just past the tile's edges. Land is
 * filled over a water background and border lines are drawn on top. isValidTile bounds the zoom
 * and the tile numbers, and renderPng throws for anything outside them or for another scale.
 * overlaps skips shapes whose bounds miss the visible area before any of their points are
 * transformed.
 */
#include "tiles/tile_renderer.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <stdexcept>

namespace vouchly::service::tiles {

namespace {

struct Palette {
    QColor water;
    QColor land;
    QColor border;
};

// Both palettes are function-local statics built once; any theme other than Dark gets the light
// one.
const Palette& paletteOf(TileTheme theme) {
    static const Palette light{QColor(0xAA, 0xD3, 0xDF), QColor(0xF2, 0xEF, 0xE9), QColor(0xA9, 0x8E, 0xB0)};
    static const Palette dark{QColor(0x1B, 0x1D, 0x22), QColor(0x2E, 0x30, 0x35), QColor(0x55, 0x58, 0x5E)};
    return theme == TileTheme::Dark ? dark : light;
}

// Points far outside the tile would overflow the rasteriser's fixed-point range at deep
// zoom levels, so every shape is cut to a box slightly larger than the tile first.
class ClipBox {
public:
    ClipBox(double low, double high) : _low(low), _high(high) {}

    // Sutherland-Hodgman against the four edges.
    QPolygonF clipRing(const QPolygonF& ring) const {
        // Each pass keeps the part of the ring on the inner side of one edge and hands it to the
        // next pass. An empty result ends the loop early.
        QPolygonF result = ring;
        for (int edge = 0; edge < 4 && !result.isEmpty(); ++edge) {
            QPolygonF input = result;
            result.clear();
            for (qsizetype i = 0; i < input.size(); ++i) {
                const QPointF current = input[i];
                // For i equal to 0 the previous point is the last one, so the ring is treated as
                // closed without repeating its first point.
                const QPointF previous = input[(i + input.size() - 1) % input.size()];
                const bool currentIn = inside(current, edge);
                // Crossing the edge in either direction adds the crossing point; a point itself is
                // kept only when it is on the inner side.
                if (currentIn != inside(previous, edge)) {
                    result.append(intersection(previous, current, edge));
                }
                if (currentIn) {
                    result.append(current);
                }
            }
        }
        return result;
    }

    // Liang-Barsky: the part of the segment inside the box, if any.
    bool clipSegment(QPointF& from, QPointF& to) const {
        const double dx = to.x() - from.x();
        const double dy = to.y() - from.y();
        double enter = 0.0;
        double leave = 1.0;
        const double p[4] = {-dx, dx, -dy, dy};
        const double q[4] = {from.x() - _low, _high - from.x(), from.y() - _low, _high - from.y()};
        // Each edge narrows the range [enter, leave] of t in from + t * (to - from). Example with
        // the box from -4 to 260, from x = -10 and to x = 10 at one height: for the left edge p is
        // -20 and q is -6, so enter becomes 0.3 and from moves to x = -4.
        for (int i = 0; i < 4; ++i) {
            // A segment parallel to this edge is either wholly outside it, when q is negative, or
            // not limited by it at all.
            if (p[i] == 0.0) {
                if (q[i] < 0.0) {
                    return false;
                }
                continue;
            }
            const double t = q[i] / p[i];
            if (p[i] < 0.0) {
                enter = std::max(enter, t);
            } else {
                leave = std::min(leave, t);
            }
        }
        if (enter > leave) {
            return false;
        }
        const QPointF start = from;
        from = start + QPointF(dx * enter, dy * enter);
        to = start + QPointF(dx * leave, dy * leave);
        return true;
    }

private:
    bool inside(const QPointF& point, int edge) const {
        switch (edge) {
        case 0: return point.x() >= _low;
        case 1: return point.x() <= _high;
        case 2: return point.y() >= _low;
        default: return point.y() <= _high;
        }
    }
    QPointF intersection(const QPointF& a, const QPointF& b, int edge) const {
        const double bound = (edge == 0 || edge == 2) ? _low : _high;
        if (edge < 2) {
            // This is called only for points on opposite sides of the edge, so the divisor is not
            // zero.
            const double t = (bound - a.x()) / (b.x() - a.x());
            return {bound, a.y() + t * (b.y() - a.y())};
        }
        const double t = (bound - a.y()) / (b.y() - a.y());
        return {a.x() + t * (b.x() - a.x()), bound};
    }

    double _low;
    double _high;
};

// Unlike QRectF::intersects, also true for the flat boxes of straight border lines.
bool overlaps(const QRectF& a, const QRectF& b) {
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom();
}

} // namespace

// Tile numbers run from 0 to 2^z - 1 on each axis; at z = 2, x and y must be 0 to 3. The zoom cap
// keeps 1 << z within int.
bool TileRenderer::isValidTile(int z, int x, int y) {
    if (z < 0 || z > maximumZoom) {
        return false;
    }
    const int tiles = 1 << z;
    return x >= 0 && y >= 0 && x < tiles && y < tiles;
}

QByteArray TileRenderer::renderPng(TileTheme theme, int z, int x, int y, int scale) const {
    if (!isValidTile(z, x, y) || (scale != 1 && scale != 2)) {
        throw std::out_of_range("no such tile");
    }
    const Palette& palette = paletteOf(theme);
    const int size = 256 * scale;
    // This is the number of pixels across the whole world at this zoom. Outline points lie in 0 to
    // 1 units, so toPixels multiplies by this and subtracts the tile's origin. Example with z 1, x
    // 1, y 0 and scale 1: worldSize is 512, origin is (256, 0), and the point (0.75, 0.25) lands
    // at (128, 128).
    const double worldSize = static_cast<double>(size) * static_cast<double>(1 << z);
    const QPointF origin(static_cast<double>(x) * size, static_cast<double>(y) * size);
    // The tile in world units, widened a little so strokes on its edge are drawn whole.
    const double margin = 4.0 * scale;
    const QRectF visible((origin.x() - margin) / worldSize, (origin.y() - margin) / worldSize,
                         (size + 2 * margin) / worldSize, (size + 2 * margin) / worldSize);
    const ClipBox box(-margin, size + margin);
    auto toPixels = [&](const QPointF& point) { return point * worldSize - origin; };

    QImage image(size, size, QImage::Format_RGB32);
    image.fill(palette.water);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    QPainterPath land;
    // Odd-even filling makes a ring lying inside another cut a hole instead of adding area.
    land.setFillRule(Qt::OddEvenFill);
    // Rings made continuous across the antimeridian reach past the map's edge; drawing each
    // ring also one world to the left and right fills in the parts that wrap around.
    for (const double wrap : {-1.0, 0.0, 1.0}) {
        // Moving the visible box by -wrap, rather than every ring by +wrap, lets the stored bounds
        // be tested unchanged.
        const QRectF shifted = visible.translated(-wrap, 0.0);
        for (const Shape& ring : _outline.land()) {
            if (!overlaps(ring.bounds, shifted)) {
                continue;
            }
            QPolygonF pixels;
            pixels.reserve(static_cast<qsizetype>(ring.points.size()));
            for (const QPointF& point : ring.points) {
                pixels.append(toPixels(point + QPointF(wrap, 0.0)));
            }
            const QPolygonF clipped = box.clipRing(pixels);
            // A ring clipped to fewer than three points encloses no area and is left out.
            if (clipped.size() >= 3) {
                land.addPolygon(clipped);
                land.closeSubpath();
            }
        }
    }
    painter.fillPath(land, palette.land);

    QPainterPath borders;
    for (const Shape& line : _outline.borders()) {
        if (!overlaps(line.bounds, visible)) {
            continue;
        }
        for (std::size_t i = 1; i < line.points.size(); ++i) {
            QPointF from = toPixels(line.points[i - 1]);
            QPointF to = toPixels(line.points[i]);
            if (box.clipSegment(from, to)) {
                // Each kept segment is its own subpath, so clipped pieces are never joined across
                // the parts cut away.
                borders.moveTo(from);
                borders.lineTo(to);
            }
        }
    }
    // Hair-thin at world scale, where borders crowd, and firmer as the map zooms in.
    painter.setPen(QPen(palette.border, scale * (0.4 + 0.15 * std::min(z, 6)), Qt::SolidLine, Qt::RoundCap));
    // With the pen above, the width per scale unit is 0.4 at z 0 and 1.3 from z 6 upward.
    painter.drawPath(borders);
    // The painter is ended before the image is encoded.
    painter.end();

    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

} // namespace vouchly::service::tiles
