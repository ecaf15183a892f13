#pragma once

#include <stdexcept>
#include <string>

namespace vouchly::service {

// A refusal with its HTTP status; the server turns it into a JSON error body.
class HttpError : public std::runtime_error {
public:
    HttpError(int status, const std::string& message) : std::runtime_error(message), _status(status) {}
    int status() const { return _status; }

private:
    int _status;
};

} // namespace vouchly::service
