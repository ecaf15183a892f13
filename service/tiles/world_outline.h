#pragma once

#include <QByteArray>
#include <QPointF>
#include <QRectF>

#include <vector>

namespace vouchly::service::tiles {

// One land ring or border line in Web Mercator units: x and y from 0 to 1, y growing south.
struct Shape {
    std::vector<QPointF> points;
    QRectF bounds;
};

// Natural Earth's 1:50m land and country borders, read from the compact file made by
// service/tools/convert-world-atlas.mjs and compiled in as a resource.
class WorldOutline {
public:
    // Throws std::runtime_error when the data is not in the expected layout.
    explicit WorldOutline(const QByteArray& data);
    // The copy compiled into the program.
    static const WorldOutline& builtIn();

    const std::vector<Shape>& land() const { return _land; }
    const std::vector<Shape>& borders() const { return _borders; }

private:
    std::vector<Shape> _land;
    std::vector<Shape> _borders;
};

} // namespace vouchly::service::tiles
