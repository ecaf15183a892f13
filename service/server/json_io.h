#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace httplib {
struct Request;
struct Response;
} // namespace httplib

namespace vouchly::service {

using Json = nlohmann::ordered_json;

// Reading request bodies: every failure is a 400 HttpError naming what is wrong.
Json parseJsonBody(const httplib::Request& request);
Json parseJsonText(const std::string& text);
const Json& requireObject(const Json& value, const char* what);
std::string requireString(const Json& object, const char* key);
std::optional<std::string> optionalString(const Json& object, const char* key);
bool requireBool(const Json& object, const char* key);
std::int64_t requireInteger(const Json& object, const char* key);
double requireNumber(const Json& object, const char* key);
std::vector<std::string> requireStringList(const Json& object, const char* key);

// Writing answers: UTF-8 JSON that names its charset, as the client decodes by it.
void sendJson(httplib::Response& response, const Json& body, int status = 200);
void sendError(httplib::Response& response, int status, const std::string& message);

struct Paging {
    std::int64_t skip = 0;
    std::int64_t limit = 50;
};
// "skip" and "limit" from the query; absent values take the defaults, others must be
// non-negative integers. Very large limits are capped.
Paging parsePaging(const httplib::Request& request);
Json pagingEnvelope(const Paging& paging, Json data, std::int64_t totalCount);

} // namespace vouchly::service
