#pragma once

#include <QString>

namespace vouchly::core {

// Append-only support log "kelvarionlogs.txt" in the app's support folder. Each call
// opens, appends one entry and closes, so lines survive a crash. A failed write
// throws std::runtime_error naming the file.
void logMessage(const QString& message);
void logException(const QString& context, const QString& exceptionText, const QString& stackTrace);

// The file the entries go to.
QString logFilePath();

} // namespace vouchly::core
