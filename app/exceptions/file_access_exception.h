#pragma once

#include <stdexcept>
#include <string>

namespace vouchly::exceptions {

// A file could not be opened, read or written (as opposed to holding bad data).
class FileAccessException : public std::runtime_error {
public:
    enum class Kind { Read, Write };

    FileAccessException(Kind kind, const std::string& message) : std::runtime_error(message), _kind(kind) {}

    Kind kind() const { return _kind; }

private:
    Kind _kind;
};

} // namespace vouchly::exceptions
