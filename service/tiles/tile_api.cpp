#include "tiles/tile_api.h"

#include "server/http_error.h"

#include <httplib.h>

namespace vouchly::service::tiles {

QByteArray TileApi::tile(TileTheme theme, int z, int x, int y, int scale) {
    const std::string key = std::to_string(static_cast<int>(theme)) + "/" + std::to_string(z) + "/" +
                            std::to_string(x) + "/" + std::to_string(y) + "@" + std::to_string(scale);
    {
        std::lock_guard lock(_cacheMutex);
        if (const auto it = _cache.find(key); it != _cache.end()) {
            return it->second;
        }
    }
    // Drawn outside the lock: two requests for the same new tile may both draw it, which is
    // cheaper than making every tile request wait for one another.
    QByteArray png = _renderer.renderPng(theme, z, x, y, scale);
    std::lock_guard lock(_cacheMutex);
    if (_cache.emplace(key, png).second) {
        _cacheOrder.push_back(key);
        if (_cacheOrder.size() > cacheCapacity) {
            _cache.erase(_cacheOrder.front());
            _cacheOrder.pop_front();
        }
    }
    return png;
}

void TileApi::addRoutes(httplib::Server& server) {
    auto handler = [this](TileTheme theme) {
        return [this, theme](const httplib::Request& request, httplib::Response& response) {
            int numbers[3];
            for (int i = 0; i < 3; ++i) {
                const std::string text = request.matches[i + 1].str();
                // At most two digits for the zoom and eight for x and y keep the values in range.
                if (text.size() > (i == 0 ? 2u : 8u)) {
                    throw HttpError(404, "No such tile");
                }
                numbers[i] = std::stoi(text);
            }
            if (!TileRenderer::isValidTile(numbers[0], numbers[1], numbers[2])) {
                throw HttpError(404, "No such tile");
            }
            const int scale = request.matches.size() > 4 && request.matches[4].matched ? 2 : 1;
            const QByteArray png = tile(theme, numbers[0], numbers[1], numbers[2], scale);
            response.set_header("Cache-Control", "public, max-age=86400");
            response.set_content(png.constData(), static_cast<std::size_t>(png.size()), "image/png");
        };
    };
    server.Get(R"(/tiles/light/(\d+)/(\d+)/(\d+)\.png)", handler(TileTheme::Light));
    server.Get(R"(/tiles/dark/(\d+)/(\d+)/(\d+)(@2x)?\.png)", handler(TileTheme::Dark));
}

} // namespace vouchly::service::tiles
