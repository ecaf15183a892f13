#pragma once

#include <string>

namespace vouchly::service {

class Database;

// What one user may do with one container.
struct VekAccess {
    std::string vekId;
    std::string orgId;
    bool owner = false;
    bool sharee = false;

    // Owners and the people it is shared with see the whole container; others see only
    // what is public.
    bool full() const { return owner || sharee; }
    // 403 unless the user owns the container.
    void requireOwner(const char* action) const;
    // 403 unless the user owns the container or it is shared with them.
    void requireFull(const char* action) const;

    // 404 for an unknown container.
    static VekAccess of(Database& database, const std::string& vekId, const std::string& userId);
};

} // namespace vouchly::service
