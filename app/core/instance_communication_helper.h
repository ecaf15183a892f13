#pragma once

#include "core/navigator_key.h"

#include <QCoroTask>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <deque>

namespace vouchly::core {

// Hands the command-line arguments of a further instance to the running one through
// "instance_comm.json" in the user's private runtime folder. The file holds "{}" when
// idle or one pending hand-off {"timestamp":<ms>,"arguments":[...]}.
//
// Hand-offs are queued rather than overwritten: the running instance moves each one
// from the file into a queue as soon as it reads it, and a sender waits briefly for a
// pending hand-off to be taken before writing its own. A lock beside the file keeps
// one reader or writer at a time.
class InstanceCommunicationHelper : public QObject {
    Q_OBJECT
public:
    static constexpr int kPollIntervalMs = 1000;
    // How long a sender waits for an unread hand-off to be taken before replacing it.
    static constexpr int kSenderPatienceMs = 1500;

    explicit InstanceCommunicationHelper(NavigatorKey& navigatorKey, QObject* parent = nullptr);

    // Running instance: resets the file and polls it once a second.
    void listenForIncomingMessages();
    // Further instance: writes one hand-off. Failures are logged, never thrown.
    void sendArgsToOpenInstance(const QStringList& arguments);

    // One polling tick; the timer calls it, tests may too.
    void poll();

    bool isProcessing() const { return _isProcessing; }
    bool isListening() const { return _timer.isActive(); }
    QString filePath() const { return _filePath; }

private:
    void _initFile();
    QCoro::Task<> _processQueue();
    QCoro::Task<> _handleReceivedArguments(QStringList paths);

    NavigatorKey& _navigatorKey;
    QString _filePath;
    bool _isProcessing = false;
    std::deque<QStringList> _queue;
    QTimer _timer;
};

} // namespace vouchly::core
