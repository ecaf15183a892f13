#pragma once

namespace vouchly::service {

class Database;

// Creates the tables on first start; later starts find them in place.
void createSchema(Database& database);

} // namespace vouchly::service
