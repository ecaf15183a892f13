/*
 * Tests the map tile endpoint. tile() fetches a path and decodes the PNG. The tests check tile
 * sizes for both themes and the @2x variant, check that land and water get different colours on
 * the zoom-0 world tile, and check which paths fall outside the served pyramid and give 404.
 */
#include "service_fixture.h"

#include <QImage>

#include <cmath>
#include <numbers>

namespace vouchly::service::testing {
namespace {

class TilesTest : public ServiceFixture {
protected:
    QImage tile(const std::string& path) {
        auto result = client().Get(path);
        EXPECT_TRUE(result);
        if (!result) {
            return {};
        }
        EXPECT_EQ(result->status, 200) << path;
        EXPECT_EQ(result->get_header_value("Content-Type"), "image/png");
        return QImage::fromData(QByteArray::fromStdString(result->body), "PNG");
    }
};

// The pixel of the single zoom-0 tile where a place lies (Web Mercator).
QPoint pixelOf(double longitude, double latitude, int size) {
    // Web Mercator: x maps longitude linearly onto 0..1, and y runs from 0 at the top to 1 at the
    // bottom through asinh(tan(latitude)). For example, longitude -140 gives x = 40/360 ≈ 0.111,
    // which is pixel 28 of 256, and latitude 0 gives y = 0.5, which is pixel 128.
    const double radians = latitude * std::numbers::pi / 180.0;
    const double x = (longitude + 180.0) / 360.0;
    const double y = (1.0 - std::asinh(std::tan(radians)) / std::numbers::pi) / 2.0;
    return {static_cast<int>(x * size), static_cast<int>(y * size)};
}

TEST_F(TilesTest, LightAndDarkTilesHaveTheirSizes) {
    // At zoom 3, x and y run from 0 to 7, so 4/2 is inside. @2x doubles the side to 512.
    EXPECT_EQ(tile("/tiles/light/3/4/2.png").size(), QSize(256, 256));
    EXPECT_EQ(tile("/tiles/dark/3/4/2.png").size(), QSize(256, 256));
    EXPECT_EQ(tile("/tiles/dark/3/4/2@2x.png").size(), QSize(512, 512));
    // Zoom 19 is still served.
    EXPECT_EQ(tile("/tiles/light/19/0/0.png").size(), QSize(256, 256));
}

TEST_F(TilesTest, TheWorldTileShowsLandWhereContinentsAreAndWaterElsewhere) {
    for (const char* theme : {"light", "dark"}) {
        const QImage world = tile(std::string("/tiles/") + theme + "/0/0/0.png");
        ASSERT_FALSE(world.isNull());
        const QRgb australia = world.pixel(pixelOf(134.0, -25.0, 256));
        const QRgb siberia = world.pixel(pixelOf(100.0, 62.0, 256));
        const QRgb brazil = world.pixel(pixelOf(-55.0, -10.0, 256));
        const QRgb pacific = world.pixel(pixelOf(-140.0, 0.0, 256));
        const QRgb atlantic = world.pixel(pixelOf(-35.0, 30.0, 256));
        // Pixels are compared only with each other, so the checks hold whatever exact colours a
        // theme uses.
        EXPECT_EQ(australia, siberia) << theme;
        EXPECT_EQ(australia, brazil) << theme;
        EXPECT_EQ(pacific, atlantic) << theme;
        EXPECT_NE(australia, pacific) << theme;
    }
}

TEST_F(TilesTest, TilesOutsideThePyramidAre404) {
    // Expected 404s: x=2 at zoom 1, zoom 20, y=1 at zoom 0, the unknown theme sepia, and a zoom
    // number too large for an int. The test also expects 404 for light 0/0/0@2x, while dark
    // 3/4/2@2x is served above.
    for (const char* path : {"/tiles/light/1/2/0.png", "/tiles/light/20/0/0.png", "/tiles/dark/0/0/1@2x.png",
                             "/tiles/light/0/0/0@2x.png", "/tiles/sepia/0/0/0.png", "/tiles/light/99999999999/0/0.png"}) {
        auto result = client().Get(path);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 404) << path;
    }
}

} // namespace
} // namespace vouchly::service::testing
