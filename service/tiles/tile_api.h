#pragma once

#include "tiles/tile_renderer.h"

#include <QByteArray>

#include <deque>
#include <map>
#include <mutex>
#include <string>

namespace httplib {
class Server;
}

namespace vouchly::service::tiles {

// Map tiles for the light and the dark theme, drawn on request and kept in a small cache:
// /tiles/light/{z}/{x}/{y}.png and /tiles/dark/{z}/{x}/{y}{r}.png with r empty or "@2x".
class TileApi {
public:
    TileApi() : _renderer(WorldOutline::builtIn()) {}
    void addRoutes(httplib::Server& server);

private:
    QByteArray tile(TileTheme theme, int z, int x, int y, int scale);

    static constexpr std::size_t cacheCapacity = 512;
    TileRenderer _renderer;
    std::mutex _cacheMutex;
    std::map<std::string, QByteArray> _cache;
    std::deque<std::string> _cacheOrder;
};

} // namespace vouchly::service::tiles
