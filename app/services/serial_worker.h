#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace vouchly::services {

// A thread that runs posted tasks one after another, in order. The queue is bounded, so a
// fast producer waits for a slow stage instead of piling up chunks in memory. A task's
// exception is kept and rethrown to the producer by the next post() or by drain(); the
// tasks after it are skipped. Destroying the worker drops the tasks not yet started and
// waits for the running one, so declare it after the state its tasks use.
class SerialWorker {
public:
    explicit SerialWorker(int capacity = 3);
    ~SerialWorker();
    SerialWorker(const SerialWorker&) = delete;
    SerialWorker& operator=(const SerialWorker&) = delete;

    void post(std::function<void()> task);
    // Waits until every posted task has run; rethrows the first failure.
    void drain();

private:
    void run();
    void rethrowFailure();

    const std::size_t _capacity;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<std::function<void()>> _tasks;
    bool _busy = false;
    bool _stopping = false;
    std::exception_ptr _failure;
    std::thread _thread;
};

} // namespace vouchly::services
