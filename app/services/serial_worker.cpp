/*
 * Runs queued tasks on one background thread with a bounded queue: post() blocks the producer
 * while the queue is full, run() takes tasks in order and marks itself busy while one executes,
 * and drain() waits for both an empty queue and an idle thread. All of them share one mutex and
 * one condition variable. The first task exception is kept and ends any later wait with a rethrow.
 */
#include "services/serial_worker.h"

namespace vouchly::services {

// _thread is the last member, so the thread starts only after the capacity, queue and flags it
// reads are initialised.
SerialWorker::SerialWorker(int capacity) : _capacity(static_cast<std::size_t>(capacity)), _thread([this] { run(); }) {}

SerialWorker::~SerialWorker() {
    {
        // Reached without drain() only when the producer failed: the rest is not wanted.
        std::lock_guard lock(_mutex);
        _stopping = true;
        // Clearing the queue while _stopping is set makes run() return once the current task ends,
        // instead of running what was left.
        _tasks.clear();
    }
    _changed.notify_all();
    _thread.join();
}

void SerialWorker::post(std::function<void()> task) {
    std::unique_lock lock(_mutex);
    // Only queued tasks count, so with capacity 3 up to four can be pending, counting the running
    // one; after a failure this stops blocking and throws instead of queueing.
    _changed.wait(lock, [this] { return _tasks.size() < _capacity || _failure; });
    rethrowFailure();
    _tasks.push_back(std::move(task));
    lock.unlock();
    _changed.notify_all();
}

void SerialWorker::drain() {
    std::unique_lock lock(_mutex);
    // Waiting for !_busy as well as an empty queue matters: the last task has already left the
    // queue while it still runs.
    _changed.wait(lock, [this] { return (_tasks.empty() && !_busy) || _failure; });
    rethrowFailure();
}

void SerialWorker::rethrowFailure() {
    if (_failure) {
        std::rethrow_exception(_failure);
    }
}

void SerialWorker::run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _changed.wait(lock, [this] { return !_tasks.empty() || _stopping; });
        if (_tasks.empty()) {
            return;
        }
        std::function<void()> task = std::move(_tasks.front());
        _tasks.pop_front();
        // Tasks after a failure are popped and dropped, so later work never runs on top of a
        // broken stage.
        if (_failure) {
            continue;
        }
        _busy = true;
        lock.unlock();
        // Wakes a producer blocked in post(), since popping freed a slot.
        _changed.notify_all();
        try {
            task();
        } catch (...) {
            lock.lock();
            _failure = std::current_exception();
            _busy = false;
            _changed.notify_all();
            continue;
        }
        lock.lock();
        _busy = false;
        _changed.notify_all();
    }
}

} // namespace vouchly::services
