#pragma once

#include "server/json_io.h"

namespace vouchly::service {

class ServiceContext;

// Loads organisations, users, licences and places from the seed format (see README):
// {"orgs": [...], "users": [...], "licenses": [...], "places": [...]} where "places" may be
// left out. All or nothing: a malformed seed changes nothing and throws (HttpError for a
// missing or mistyped key, std::runtime_error for duplicates and unknown organisations).
class SeedLoader {
public:
    explicit SeedLoader(ServiceContext& context) : _context(context) {}

    // True when the database holds no organisation, user or container yet.
    bool databaseIsEmpty();
    void load(const Json& seed);

private:
    ServiceContext& _context;
};

} // namespace vouchly::service
