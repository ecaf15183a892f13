#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vouchly::service {

// Small wrappers over OpenSSL for the digests, codes and random values the service needs.
std::string sha256Hex(std::string_view data);
std::string hmacSha256(std::string_view key, std::string_view data);
std::string pbkdf2Sha256(std::string_view password, std::string_view salt, int iterations, std::size_t length);
std::string randomBytes(std::size_t count);
std::string randomHex(std::size_t byteCount);
// A random version-4 UUID as 32 lower-case hex digits without dashes.
std::string uuidHex();
std::string hexEncode(std::string_view bytes);
std::string base64UrlEncode(std::string_view bytes);
// Returns false when the text is not unpadded Base64url.
bool base64UrlDecode(std::string_view text, std::string& bytes);
std::string base64Encode(std::string_view bytes);
bool base64Decode(std::string_view text, std::string& bytes);
// Compares without leaking through timing where the first difference lies.
bool constantTimeEquals(std::string_view left, std::string_view right);

// SHA-1 and MD5 of a stream fed in pieces, so uploads never sit whole in memory.
class StreamDigests {
public:
    StreamDigests();
    ~StreamDigests();
    StreamDigests(const StreamDigests&) = delete;
    StreamDigests& operator=(const StreamDigests&) = delete;

    void update(const char* data, std::size_t length);
    // Finishes both digests; call once.
    void finish(std::string& sha1Hex, std::string& md5Hex);

private:
    struct Contexts;
    Contexts* _contexts;
};

} // namespace vouchly::service
