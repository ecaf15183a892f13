/*
 * Writes support log entries by reopening the file in append mode for each entry, under one
 * process-wide mutex, and creates the support folder when it is missing. logMessage adds a
 * newline, and logException formats one "Error:… Exception:… Stacktrace:…" line. Each failure
 * throws std::runtime_error.
 */
#include "core/diagnostic_log.h"

#include "platform/platform.h"

#include <QDir>
#include <QFile>
#include <QMutex>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace vouchly::core {

namespace {
const QString kLogFileName = QStringLiteral("kelvarionlogs.txt");

void appendEntry(const QString& entry) {
    // Toolkit messages may arrive from worker threads; keep entries whole.
    static QMutex mutex;
    QMutexLocker locker(&mutex);
    // The folder is looked up on every write, not cached.
    const QString directory = platform::current().directories->applicationSupport();
    if (!QDir().mkpath(directory)) {
        throw std::runtime_error("Cannot create log directory " + directory.toStdString());
    }
    QFile file(QDir(directory).filePath(kLogFileName));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        throw std::runtime_error("Cannot open " + file.fileName().toStdString() + ": " +
                                 file.errorString().toStdString());
    }
    const QByteArray bytes = entry.toUtf8();
    // A short write counts as a failure and throws too.
    if (file.write(bytes) != bytes.size()) {
        throw std::runtime_error("Cannot write " + file.fileName().toStdString() + ": " +
                                 file.errorString().toStdString());
    }
}
} // namespace

QString logFilePath() {
    return QDir(platform::current().directories->applicationSupport()).filePath(kLogFileName);
}

void logMessage(const QString& message) { appendEntry(message + u'\n'); }

// Context "upload", text "timeout" and trace "t" give "Error: upload. Exception: timeout
// Stacktrace: t" and a newline.
void logException(const QString& context, const QString& exceptionText, const QString& stackTrace) {
    appendEntry(u"Error: "_s + context + u". Exception: "_s + exceptionText + u" Stacktrace: "_s + stackTrace +
                u'\n');
}

} // namespace vouchly::core
