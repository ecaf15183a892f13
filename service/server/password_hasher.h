#pragma once

#include <string>
#include <string_view>

namespace vouchly::service {

// Salted PBKDF2-HMAC-SHA256 hashes, stored as "pbkdf2-sha256$<iterations>$<salt>$<hash>"
// (Base64). The iteration count travels with each hash, so it can be raised later.
class PasswordHasher {
public:
    explicit PasswordHasher(int iterations) : _iterations(iterations) {}

    std::string hash(std::string_view password) const;
    static bool verify(std::string_view password, std::string_view stored);

private:
    int _iterations;
};

} // namespace vouchly::service
