/*
 * Loads the built-in world outline from a Qt resource and decodes it. The data holds a four-byte
 * marker, then four little-endian doubles that scale and offset stored integers to degrees, then
 * the land rings and then the border lines. Each shape is a point count followed by pairs of
 * zigzag variable-length deltas, summed from zero for each shape. The sums are converted to
 * degrees, projected to the unit square and given bounds. Land rings have their longitudes
 * unwrapped before projection; borders do not.
 */
#include "tiles/world_outline.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <stdexcept>
#include <utility>

// Q_INIT_RESOURCE cannot be used inside a namespace, so it is wrapped here at global scope.
static void initialiseServiceData() { Q_INIT_RESOURCE(service_data); }

namespace vouchly::service::tiles {

namespace {

// Web Mercator stops short of the poles; outlines beyond are pinned to its edge.
constexpr double maximumLatitude = 85.0511287798;

class Reader {
public:
    explicit Reader(const QByteArray& data) : _data(data) {}

    void expectMagic(const char* magic) {
        need(4);
        if (std::memcmp(_data.constData() + _offset, magic, 4) != 0) {
            throw std::runtime_error("world outline: unknown file layout");
        }
        _offset += 4;
    }
    quint32 u32() {
        need(4);
        const auto value = qFromLittleEndian<quint32>(_data.constData() + _offset);
        _offset += 4;
        return value;
    }
    double f64() {
        need(8);
        const auto bits = qFromLittleEndian<quint64>(_data.constData() + _offset);
        _offset += 8;
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    // Reads seven bits per byte, low bits first, for as long as the high bit is set. Even results
    // map to non-negative numbers and odd ones to negative: 0, 1, 2 and 3 decode to 0, -1, 1 and
    // -2.
    qint64 zigzag() {
        quint64 value = 0;
        for (int shift = 0;; shift += 7) {
            need(1);
            const auto byte = static_cast<unsigned char>(_data[static_cast<qsizetype>(_offset++)]);
            value |= static_cast<quint64>(byte & 0x7f) << shift;
            if (!(byte & 0x80)) {
                break;
            }
            if (shift > 56) {
                throw std::runtime_error("world outline: malformed number");
            }
        }
        return (value & 1) ? -static_cast<qint64>((value + 1) / 2) : static_cast<qint64>(value / 2);
    }

private:
    // Every read checks its length first, so a truncated file throws instead of reading past the
    // buffer.
    void need(std::size_t count) const {
        if (_offset + count > static_cast<std::size_t>(_data.size())) {
            throw std::runtime_error("world outline: file ends early");
        }
    }
    const QByteArray& _data;
    std::size_t _offset = 0;
};

QPointF mercator(double longitude, double latitude) {
    const double clamped = std::clamp(latitude, -maximumLatitude, maximumLatitude) * std::numbers::pi / 180.0;
    // Longitude -180 to 180 maps to x from 0 to 1, and beyond that for unwrapped rings. The
    // equator lies at y 0.5, northern latitudes get smaller y, and clamped latitudes land on y 0
    // or 1.
    return {(longitude + 180.0) / 360.0, (1.0 - std::asinh(std::tan(clamped)) / std::numbers::pi) / 2.0};
}

// Rings that cross the antimeridian jump from one edge of the map to the other; their
// longitudes are made continuous (beyond +-180 where needed), and the renderer draws the
// world once more on each side. Rings that circle a pole end a whole turn away from where
// they began and stay as they are.
void unwrapLongitudes(std::vector<std::pair<double, double>>& ring) {
    std::vector<std::pair<double, double>> unwrapped = ring;
    double shift = 0.0;
    for (std::size_t i = 1; i < unwrapped.size(); ++i) {
        const double step = ring[i].first - ring[i - 1].first;
        // A step larger than half a turn is taken as a wrap; going from 179 to -179 adds 360,
        // which makes the second point 181.
        shift += step > 180.0 ? -360.0 : step < -180.0 ? 360.0 : 0.0;
        unwrapped[i].first = ring[i].first + shift;
    }
    // Only rings that end on the turn they started from keep the unwrapped longitudes. A net shift
    // of a whole turn marks a ring around a pole.
    if (shift == 0.0) {
        ring = std::move(unwrapped);
    }
}

std::vector<Shape> readShapes(Reader& reader, double scaleX, double scaleY, double translateX, double translateY,
                              bool closedRings) {
    std::vector<Shape> shapes(reader.u32());
    for (Shape& shape : shapes) {
        const quint32 count = reader.u32();
        std::vector<std::pair<double, double>> degrees;
        degrees.reserve(count);
        // Coordinates are deltas from the previous point and start again from zero for each shape.
        qint64 x = 0;
        qint64 y = 0;
        for (quint32 i = 0; i < count; ++i) {
            x += reader.zigzag();
            y += reader.zigzag();
            degrees.emplace_back(static_cast<double>(x) * scaleX + translateX, static_cast<double>(y) * scaleY + translateY);
        }
        if (closedRings) {
            unwrapLongitudes(degrees);
        }
        shape.points.reserve(count);
        double left = 2, top = 1, right = -1, bottom = 0;
        for (const auto& [longitude, latitude] : degrees) {
            const QPointF point = mercator(longitude, latitude);
            shape.points.push_back(point);
            left = std::min(left, point.x());
            right = std::max(right, point.x());
            top = std::min(top, point.y());
            bottom = std::max(bottom, point.y());
        }
        // The bounds use the same unit-square coordinates as the points, which is what the
        // renderer's overlap test compares against.
        shape.bounds = QRectF(QPointF(left, top), QPointF(right, bottom));
    }
    return shapes;
}

} // namespace

WorldOutline::WorldOutline(const QByteArray& data) {
    Reader reader(data);
    // The fields must be read in this order, and both shape lists share the one scale and offset.
    reader.expectMagic("VWO1");
    const double scaleX = reader.f64();
    const double scaleY = reader.f64();
    const double translateX = reader.f64();
    const double translateY = reader.f64();
    _land = readShapes(reader, scaleX, scaleY, translateX, translateY, true);
    _borders = readShapes(reader, scaleX, scaleY, translateX, translateY, false);
}

const WorldOutline& WorldOutline::builtIn() {
    // The static is initialised once, on first use; if loading throws, the next call tries again.
    static const WorldOutline outline = [] {
        initialiseServiceData();
        QFile file(QStringLiteral(":/service/world-50m.bin"));
        if (!file.open(QIODevice::ReadOnly)) {
            throw std::runtime_error("world outline: built-in data missing");
        }
        return WorldOutline(file.readAll());
    }();
    return outline;
}

} // namespace vouchly::service::tiles
