#pragma once

#include "models/vek_file_header.h"

#include <QString>

namespace vouchly::services {

// Reads a container's header: the open flow learns the container's identifier and server
// from it before anything else.
class VekInspector {
public:
    // Reads the first 4096 bytes; any failure (no file, too short, bad JSON) throws
    // std::runtime_error "Error reading VEK header file: " + the underlying text. Reading
    // 4 KiB is quick, so this is synchronous: coroutines call it directly.
    models::VekFileHeader fromFile(const QString& path) const;
};

} // namespace vouchly::services
