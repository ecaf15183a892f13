#pragma once

namespace vouchly::platform {

// Answers whether this process is the first running instance of the app for this user.
// The answer is settled on the first call and held for the life of the process.
class SingleInstanceLock {
public:
    virtual ~SingleInstanceLock() = default;
    virtual bool isFirstInstance() = 0;
};

} // namespace vouchly::platform
