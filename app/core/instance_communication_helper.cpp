/*
 * Runs both ends of the single-instance hand-off over one JSON file in the private runtime folder.
 * A further instance calls sendArgsToOpenInstance, which takes the lock file beside it, waits up
 * to kSenderPatienceMs for the file to be idle and then writes a timestamp and arguments. The
 * running instance calls listenForIncomingMessages, and from then on the timer calls poll every
 * second. poll moves a decoded hand-off into _queue and resets the file to "{}". _processQueue
 * then handles queued entries one at a time, asking the user before navigating, and _isProcessing
 * keeps a second runner from starting.
 */
#include "core/instance_communication_helper.h"

#include "core/diagnostic_log.h"
#include "core/error_scope.h"
#include "platform/platform.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSaveFile>
#include <QThread>

#include <optional>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace vouchly::core {

namespace {
const QString kFileName = u"instance_comm.json"_s;
const QByteArray kIdle = "{}";

// QSaveFile writes to a temporary file and replaces the target only on commit, so a reader never
// sees half a hand-off.
void writeFile(const QString& path, const QByteArray& content) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit()) {
        throw std::runtime_error(file.errorString().toStdString());
    }
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error(file.errorString().toStdString());
    }
    return file.readAll();
}

// Only an empty file or exactly "{}" counts as idle; any other text is decoded as a hand-off.
bool isIdle(const QByteArray& text) { return text.isEmpty() || text == kIdle; }

QString bracketed(const QStringList& items) { return u'[' + items.join(u", "_s) + u']'; }

struct HandOff {
    QStringList arguments;
    std::optional<qint64> timestamp;
};

HandOff decode(const QByteArray& text) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError) {
        throw std::runtime_error("FormatException: " + error.errorString().toStdString() + " at offset " +
                                 std::to_string(error.offset));
    }
    if (!document.isObject()) {
        throw std::runtime_error("The hand-off is not a JSON object");
    }
    const QJsonObject object = document.object();
    HandOff handOff;
    const QJsonValue arguments = object.value(u"arguments"_s);
    // A missing or null key leaves the list empty, and poll treats that as nothing to open.
    if (!arguments.isUndefined() && !arguments.isNull()) {
        if (!arguments.isArray()) {
            throw std::runtime_error("\"arguments\" is not a list");
        }
        for (const QJsonValue& argument : arguments.toArray()) {
            if (!argument.isString()) {
                throw std::runtime_error("\"arguments\" holds a value that is not a text");
            }
            handOff.arguments.append(argument.toString());
        }
    }
    const QJsonValue timestamp = object.value(u"timestamp"_s);
    if (!timestamp.isUndefined() && !timestamp.isNull()) {
        const double number = timestamp.toDouble();
        // The timestamp must be a JSON number without a fraction: 42 passes, while 42.5 or "42"
        // throws.
        if (!timestamp.isDouble() || number != static_cast<double>(static_cast<qint64>(number))) {
            throw std::runtime_error("\"timestamp\" is not an integer");
        }
        handOff.timestamp = static_cast<qint64>(number);
    }
    return handOff;
}

QByteArray encode(qint64 timestamp, const QStringList& arguments) {
    // QJsonObject sorts its keys, and "arguments" would come first; write by hand.
    const QByteArray argumentsJson = QJsonDocument(QJsonArray::fromStringList(arguments)).toJson(QJsonDocument::Compact);
    // encode(5, {"a.vek"}) gives {"timestamp":5,"arguments":["a.vek"]}.
    return "{\"timestamp\":" + QByteArray::number(timestamp) + ",\"arguments\":" + argumentsJson + '}';
}
} // namespace

InstanceCommunicationHelper::InstanceCommunicationHelper(NavigatorKey& navigatorKey, QObject* parent)
    : QObject(parent), _navigatorKey(navigatorKey) {
    _timer.setInterval(kPollIntervalMs);
    connect(&_timer, &QTimer::timeout, this, &InstanceCommunicationHelper::poll);
}

void InstanceCommunicationHelper::_initFile() {
    const QString directory = platform::current().directories->privateRuntime();
    // Owner-only permissions are set only when the folder is created here; an existing folder
    // keeps its own.
    if (!QDir(directory).exists()) {
        QDir().mkpath(directory);
        QFile::setPermissions(directory, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    _filePath = QDir(directory).filePath(kFileName);
    // An existing file is left as it is, so a pending hand-off survives for the poller.
    if (!QFile::exists(_filePath)) {
        writeFile(_filePath, kIdle);
    }
}

void InstanceCommunicationHelper::listenForIncomingMessages() {
    _initFile();
    // The running instance throws away any hand-off left from before it started listening.
    writeFile(_filePath, kIdle);
    _timer.start();
}

void InstanceCommunicationHelper::sendArgsToOpenInstance(const QStringList& arguments) {
    try {
        _initFile();
        const qint64 timestamp = QDateTime::currentMSecsSinceEpoch();
        QLockFile lock(_filePath + u".lock"_s);
        QDeadlineTimer patience(kSenderPatienceMs);
        // Each round tries the lock for 100 ms. If the sender gets it, it writes when the file is
        // idle or its patience has run out; otherwise it releases the lock so the poller can take
        // the pending hand-off, sleeps 100 ms and tries again. If it cannot get the lock, it still
        // writes once the 1500 ms are up.
        for (;;) {
            if (lock.tryLock(100)) {
                if (patience.hasExpired() || isIdle(readFile(_filePath))) {
                    writeFile(_filePath, encode(timestamp, arguments));
                    break;
                }
                lock.unlock();
            } else if (patience.hasExpired()) {
                writeFile(_filePath, encode(timestamp, arguments));
                break;
            }
            QThread::msleep(100);
        }
        logMessage(u"Arguments written to file: {timestamp: "_s + QString::number(timestamp) + u", arguments: "_s +
                   bracketed(arguments) + u'}');
    } catch (...) {
        // Errors raised in the try block become a log line instead of reaching the caller.
        logMessage(u"Failed to write arguments to file: "_s + currentExceptionText());
    }
}

void InstanceCommunicationHelper::poll() {
    try {
        // This return leaves poll entirely, so the queue check at the end is skipped too.
        if (_filePath.isEmpty() || !QFile::exists(_filePath)) {
            return;
        }
        QLockFile lock(_filePath + u".lock"_s);
        // If a sender holds the lock, this tick gives up and also skips the queue check; the next
        // tick tries again.
        if (!lock.tryLock(100)) {
            return;
        }
        const QByteArray text = readFile(_filePath);
        if (!isIdle(text)) {
            const HandOff handOff = decode(text);
            // A hand-off missing its arguments or its timestamp is dropped, but the file is still
            // reset below.
            if (!handOff.arguments.isEmpty() && handOff.timestamp) {
                logMessage(u"Received arguments from file: "_s + bracketed(handOff.arguments) + u" at "_s +
                           QString::number(*handOff.timestamp));
                _queue.push_back(handOff.arguments);
            }
            writeFile(_filePath, kIdle);
        }
    } catch (...) {
        logMessage(u"Error reading communication file: "_s + currentExceptionText());
    }
    if (!_isProcessing && !_queue.empty()) {
        // The coroutine uses this, so the helper has to stay alive until the queue is empty.
        fireAndForget([this] { return _processQueue(); });
    }
}

QCoro::Task<> InstanceCommunicationHelper::_processQueue() {
    // The flag stays set across each await. Ticks in the meantime only add to _queue, and this
    // same loop picks up those entries.
    _isProcessing = true;
    while (!_queue.empty()) {
        QStringList paths = std::move(_queue.front());
        _queue.pop_front();
        try {
            // A failure on one hand-off is logged and the loop goes on to the next.
            co_await _handleReceivedArguments(std::move(paths));
        } catch (...) {
            logMessage(u"Error reading communication file: "_s + currentExceptionText());
        }
    }
    _isProcessing = false;
}

QCoro::Task<> InstanceCommunicationHelper::_handleReceivedArguments(QStringList paths) {
    if (paths.isEmpty()) {
        co_return;
    }
    // Only the first argument of a hand-off is offered to the user.
    const QString path = paths.first();
    logMessage(u"Processing file path: "_s + path);
    UiContext* context = _navigatorKey.currentContext();
    // With no screen attached, the hand-off is dropped without asking.
    if (!context) {
        co_return;
    }
    // The location is read before the dialog, so the /login check uses the screen the question was
    // asked from.
    const QString location = context->currentLocation();
    logMessage(u"Current route: "_s + location);
    const bool confirmed = co_await context->askConfirmation(
        u"Confirmation"_s, u"Would you like to to open"_s + u": "_s + path + u'?', u"Yes"_s, u"No"_s);
    if (!confirmed) {
        logMessage(u"User canceled opening file path: "_s + path);
        co_return;
    }
    if (location == u"/login"_s) {
        co_return; // nobody is signed in to open it for
    }
    logMessage(u"Navigating to /open-vek with file path: "_s + path);
    // The dialog may have outlived the screen it was asked from.
    if (UiContext* current = _navigatorKey.currentContext()) {
        current->go(u"/open-vek"_s);
    }
}

} // namespace vouchly::core
