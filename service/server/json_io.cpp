/*
 * Validates JSON request input and formats JSON answers for the HTTP handlers. Each read helper
 * either returns the typed value or throws HttpError 400 with a message naming the field, so a
 * handler can call them in sequence and the first bad field ends the request. sendError wraps a
 * message with its status and a reason phrase through sendJson. parsePaging and pagingEnvelope
 * give every list endpoint one shape: skip, limit, the count of this page, the total count and the
 * data.
 */
#include "server/json_io.h"

#include "server/http_error.h"

#include <httplib.h>

#include <algorithm>
#include <charconv>

namespace vouchly::service {

namespace {

// A requested limit above this is lowered to it; for example, 100000 becomes 5000.
constexpr std::int64_t maximumPageSize = 5000;

// One message covers both absent and wrong-typed fields, for example: Field "experience" is
// missing or is not an integer.
[[noreturn]] void badField(const char* key, const char* expected) {
    throw HttpError(400, std::string("Field \"") + key + "\" is missing or is not " + expected);
}

// Unlisted 4xx codes get the generic word Error, and any status of 500 or above gets the
// server-error phrase.
const char* reasonPhrase(int status) {
    switch (status) {
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 409: return "Conflict";
    case 410: return "Gone";
    default: return status >= 500 ? "Internal Server Error" : "Error";
    }
}

// Returns null when the key is absent; find on a non-object JSON value returns end, so a
// non-object also reads as absent.
const Json* field(const Json& object, const char* key) {
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// Accepts only a whole decimal string. A trailing character as in 10x, an empty value, a plus
// sign, or a number beyond int64 all fail the from_chars or end checks, and a parsed negative is
// refused afterwards.
std::int64_t queryNumber(const httplib::Request& request, const char* key, std::int64_t fallback) {
    if (!request.has_param(key)) {
        return fallback;
    }
    const std::string text = request.get_param_value(key);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) {
        throw HttpError(400, std::string("Query parameter \"") + key + "\" must be a non-negative integer");
    }
    return value;
}

} // namespace

Json parseJsonText(const std::string& text) {
    // With exceptions turned off, bad input yields a discarded value instead of a thrown parse
    // error, so it can become a 400.
    Json body = Json::parse(text, nullptr, false);
    if (body.is_discarded()) {
        throw HttpError(400, "Request body is not valid JSON");
    }
    return body;
}

Json parseJsonBody(const httplib::Request& request) { return parseJsonText(request.body); }

const Json& requireObject(const Json& value, const char* what) {
    if (!value.is_object()) {
        throw HttpError(400, std::string(what) + " must be a JSON object");
    }
    return value;
}

std::string requireString(const Json& object, const char* key) {
    const Json* value = field(object, key);
    if (!value || !value->is_string()) {
        badField(key, "a string");
    }
    return value->get<std::string>();
}

// An absent key and an explicit null both give nullopt; only a present value that is not a string
// is an error.
std::optional<std::string> optionalString(const Json& object, const char* key) {
    const Json* value = field(object, key);
    if (!value || value->is_null()) {
        return std::nullopt;
    }
    if (!value->is_string()) {
        badField(key, "a string");
    }
    return value->get<std::string>();
}

bool requireBool(const Json& object, const char* key) {
    const Json* value = field(object, key);
    if (!value || !value->is_boolean()) {
        badField(key, "a boolean");
    }
    return value->get<bool>();
}

// Signed and unsigned integers pass, but a JSON float such as 3.0 is refused.
std::int64_t requireInteger(const Json& object, const char* key) {
    const Json* value = field(object, key);
    if (!value || !(value->is_number_integer() || value->is_number_unsigned())) {
        badField(key, "an integer");
    }
    return value->get<std::int64_t>();
}

// Any numeric kind passes, integers included, and the value is read as a double.
double requireNumber(const Json& object, const char* key) {
    const Json* value = field(object, key);
    if (!value || !value->is_number()) {
        badField(key, "a number");
    }
    return value->get<double>();
}

// A single non-string item fails the whole list with the same message; an empty array is accepted
// and gives an empty vector.
std::vector<std::string> requireStringList(const Json& object, const char* key) {
    const Json* value = field(object, key);
    if (!value || !value->is_array()) {
        badField(key, "a list of strings");
    }
    std::vector<std::string> items;
    for (const Json& item : *value) {
        if (!item.is_string()) {
            badField(key, "a list of strings");
        }
        items.push_back(item.get<std::string>());
    }
    return items;
}

void sendJson(httplib::Response& response, const Json& body, int status) {
    response.status = status;
    // The replace handler puts U+FFFD in place of invalid UTF-8 instead of throwing, so a bad byte
    // in stored text does not stop the answer.
    response.set_content(body.dump(-1, ' ', false, Json::error_handler_t::replace), "application/json; charset=utf-8");
}

void sendError(httplib::Response& response, int status, const std::string& message) {
    sendJson(response, Json{{"status", status}, {"error", reasonPhrase(status)}, {"message", message}},
             status);
}

Paging parsePaging(const httplib::Request& request) {
    Paging paging;
    paging.skip = queryNumber(request, "skip", 0);
    // The defaults are skip 0 and limit 50. A limit of 0 is allowed and gives an empty page while
    // the total is still counted.
    paging.limit = std::min(queryNumber(request, "limit", 50), maximumPageSize);
    return paging;
}

Json pagingEnvelope(const Paging& paging, Json data, std::int64_t totalCount) {
    // count is this page's length and total_count is the full count, so a client can stop once
    // skip plus count reaches total_count.
    const auto count = static_cast<std::int64_t>(data.size());
    return Json{{"skip", paging.skip},
                {"limit", paging.limit},
                {"count", count},
                {"total_count", totalCount},
                {"data", std::move(data)}};
}

} // namespace vouchly::service
