#pragma once

#include <stdexcept>
#include <string>

namespace vouchly::exceptions {

// An object's stored bytes could not be turned back into its plaintext, or the plaintext
// does not match its registered digest: a wrong key, a tampered or truncated container.
class ContainerDataException : public std::runtime_error {
public:
    enum class Kind {
        Cipher,         // the cipher refused the bytes (length not a multiple of the block size)
        Gzip,           // the decrypted bytes are not a valid gzip stream
        DigestMismatch, // the plaintext differs from what was registered
    };

    ContainerDataException(Kind kind, const std::string& message) : std::runtime_error(message), _kind(kind) {}

    Kind kind() const { return _kind; }

private:
    Kind _kind;
};

} // namespace vouchly::exceptions
