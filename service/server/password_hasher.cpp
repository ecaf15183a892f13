/*
 * Hashes passwords with PBKDF2-SHA256 under a random 16-byte salt and checks them against stored
 * text of the form scheme$iterations$salt$hash, with salt and hash in base64. verify reads the
 * iteration count and the hash length from the stored text, so a hash made with another iteration
 * count still verifies.
 */
#include "server/password_hasher.h"

#include "server/crypto.h"

#include <charconv>
#include <vector>

namespace vouchly::service {

namespace {

constexpr std::string_view scheme = "pbkdf2-sha256";
constexpr std::size_t saltLength = 16;
constexpr std::size_t hashLength = 32;

// Keeps empty fields and returns one more part than there are separators; for example, a$$b gives
// a, an empty part, and b.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(separator, start)) != std::string_view::npos; start = end + 1) {
        parts.push_back(text.substr(start, end - start));
    }
    parts.push_back(text.substr(start));
    return parts;
}

} // namespace

std::string PasswordHasher::hash(std::string_view password) const {
    const std::string salt = randomBytes(saltLength);
    return std::string(scheme) + "$" + std::to_string(_iterations) + "$" + base64Encode(salt) + "$" +
           base64Encode(pbkdf2Sha256(password, salt, _iterations, hashLength));
}

bool PasswordHasher::verify(std::string_view password, std::string_view stored) {
    const auto parts = split(stored, '$');
    // Stored text that is not in this four-part form is treated as a mismatch, never as an error.
    if (parts.size() != 4 || parts[0] != scheme) {
        return false;
    }
    int iterations = 0;
    const auto [end, error] = std::from_chars(parts[1].data(), parts[1].data() + parts[1].size(), iterations);
    std::string salt;
    std::string expected;
    // The count must be a whole positive int. A bad salt or hash encoding, or an empty hash, also
    // means no match.
    if (error != std::errc() || end != parts[1].data() + parts[1].size() || iterations < 1 ||
        !base64Decode(parts[2], salt) || !base64Decode(parts[3], expected) || expected.empty()) {
        return false;
    }
    // Recomputes the hash with the stored salt, count and length, then compares it through
    // constantTimeEquals.
    return constantTimeEquals(pbkdf2Sha256(password, salt, iterations, expected.size()), expected);
}

} // namespace vouchly::service
