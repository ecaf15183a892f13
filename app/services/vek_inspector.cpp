/*
 * Opens the container and parses the first VekFileHeader::Size bytes into a header.
 */
#include "services/vek_inspector.h"

#include <QFile>

#include <stdexcept>

namespace vouchly::services {

models::VekFileHeader VekInspector::fromFile(const QString& path) const {
    try {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            throw std::runtime_error("Cannot open file: " + path.toStdString() + ": " + file.errorString().toStdString());
        }
        return models::VekFileHeader::parse(file.read(models::VekFileHeader::Size));
    } catch (const std::exception& error) {
        throw std::runtime_error(std::string("Error reading VEK header file: ") + error.what());
    }
}

} // namespace vouchly::services
