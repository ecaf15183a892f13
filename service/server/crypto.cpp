/*
 * Wraps OpenSSL digests, HMAC, PBKDF2 and the secure random source, turning every OpenSSL failure
 * into a runtime_error. `sha256Hex` returns hex text, while `hmacSha256`, `pbkdf2Sha256` and
 * `randomBytes` return raw bytes that callers can pass through `hexEncode` or the Base64 helpers.
 * Base64url is derived from standard Base64 by swapping two characters and dropping or restoring
 * the padding. `StreamDigests` keeps a SHA-1 and an MD5 context side by side, fed the same pieces
 * and finished together.
 */
#include "server/crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace vouchly::service {

namespace {

constexpr char hexDigits[] = "0123456789abcdef";

std::string digestHex(const EVP_MD* type, std::string_view data) {
    // The buffer is sized for the largest digest; `length` receives the real size, for SHA-256 32
    // bytes, which become 64 hex digits.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(data.data(), data.size(), digest, &length, type, nullptr) != 1) {
        throw std::runtime_error("digest failed");
    }
    return hexEncode(std::string_view(reinterpret_cast<const char*>(digest), length));
}

} // namespace

std::string sha256Hex(std::string_view data) { return digestHex(EVP_sha256(), data); }

std::string hmacSha256(std::string_view key, std::string_view data) {
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(data.data()), data.size(), mac, &length)) {
        throw std::runtime_error("HMAC failed");
    }
    // Raw MAC bytes, 32 for SHA-256, not hex.
    return std::string(reinterpret_cast<const char*>(mac), length);
}

std::string pbkdf2Sha256(std::string_view password, std::string_view salt, int iterations, std::size_t length) {
    // The result holds exactly `length` raw derived bytes.
    std::string derived(length, '\0');
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                          iterations, EVP_sha256(), static_cast<int>(length),
                          reinterpret_cast<unsigned char*>(derived.data())) != 1) {
        throw std::runtime_error("PBKDF2 failed");
    }
    return derived;
}

std::string randomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) {
        throw std::runtime_error("secure random source failed");
    }
    return bytes;
}

std::string randomHex(std::size_t byteCount) { return hexEncode(randomBytes(byteCount)); }

std::string uuidHex() {
    std::string bytes = randomBytes(16);
    // Sets the version nibble to 4 and the top two bits of byte 8 to binary 10, as a version-4
    // UUID requires; every other bit stays random.
    bytes[6] = static_cast<char>((bytes[6] & 0x0f) | 0x40);
    bytes[8] = static_cast<char>((bytes[8] & 0x3f) | 0x80);
    return hexEncode(bytes);
}

std::string hexEncode(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size() * 2);
    for (unsigned char byte : bytes) {
        // The high nibble comes first: byte 0xa5 becomes "a5".
        text.push_back(hexDigits[byte >> 4]);
        text.push_back(hexDigits[byte & 0x0f]);
    }
    return text;
}

std::string base64Encode(std::string_view bytes) {
    // Four characters for every started group of three bytes: 4 bytes need 8 characters, including
    // padding.
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                        reinterpret_cast<const unsigned char*>(bytes.data()),
                                        static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

bool base64Decode(std::string_view text, std::string& bytes) {
    // Standard Base64 always comes in whole groups of four characters, so any other length is
    // refused at once.
    if (text.size() % 4 != 0) {
        return false;
    }
    // Three bytes per group of four characters: "QQ==" decodes to 3 bytes, and its two '=' reduce
    // the length to 1.
    std::string decoded(text.size() / 4 * 3, '\0');
    const int written = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(decoded.data()),
                                        reinterpret_cast<const unsigned char*>(text.data()),
                                        static_cast<int>(text.size()));
    if (written < 0) {
        return false;
    }
    // EVP_DecodeBlock counts padding as zero bytes; drop them.
    std::size_t length = static_cast<std::size_t>(written);
    for (auto it = text.rbegin(); it != text.rend() && *it == '='; ++it) {
        --length;
    }
    decoded.resize(length);
    bytes = std::move(decoded);
    return true;
}

std::string base64UrlEncode(std::string_view bytes) {
    std::string text = base64Encode(bytes);
    // Padding is stripped and '+' and '/' become '-' and '_', so a text "+/8=" turns into "-_8".
    while (!text.empty() && text.back() == '=') {
        text.pop_back();
    }
    for (char& c : text) {
        c = c == '+' ? '-' : c == '/' ? '_' : c;
    }
    return text;
}

bool base64UrlDecode(std::string_view text, std::string& bytes) {
    std::string standard;
    standard.reserve(text.size() + 3);
    for (char c : text) {
        // Standard-alphabet characters and padding are refused, so only the unpadded URL form is
        // accepted.
        if (c == '+' || c == '/' || c == '=') {
            return false;
        }
        standard.push_back(c == '-' ? '+' : c == '_' ? '/' : c);
    }
    // A leftover of one character cannot encode a whole byte; leftovers of two or three are padded
    // with "==" or "=" before standard decoding.
    if (standard.size() % 4 == 1) {
        return false;
    }
    while (standard.size() % 4 != 0) {
        standard.push_back('=');
    }
    return base64Decode(standard, bytes);
}

bool constantTimeEquals(std::string_view left, std::string_view right) {
    // Unequal lengths return false at once, so only the length can show through timing, never the
    // content.
    return left.size() == right.size() && CRYPTO_memcmp(left.data(), right.data(), left.size()) == 0;
}

struct StreamDigests::Contexts {
    // Both contexts may come back null from allocation; the constructor checks them before use.
    EVP_MD_CTX* sha1 = EVP_MD_CTX_new();
    EVP_MD_CTX* md5 = EVP_MD_CTX_new();
};

StreamDigests::StreamDigests() : _contexts(new Contexts) {
    // A throwing constructor never runs the destructor, so both contexts and the holder are freed
    // here before the throw.
    if (!_contexts->sha1 || !_contexts->md5 || EVP_DigestInit_ex(_contexts->sha1, EVP_sha1(), nullptr) != 1 ||
        EVP_DigestInit_ex(_contexts->md5, EVP_md5(), nullptr) != 1) {
        EVP_MD_CTX_free(_contexts->sha1);
        EVP_MD_CTX_free(_contexts->md5);
        delete _contexts;
        throw std::runtime_error("digest set-up failed");
    }
}

StreamDigests::~StreamDigests() {
    EVP_MD_CTX_free(_contexts->sha1);
    EVP_MD_CTX_free(_contexts->md5);
    delete _contexts;
}

void StreamDigests::update(const char* data, std::size_t length) {
    // Both digests receive the same bytes, so they always describe the same stream.
    if (EVP_DigestUpdate(_contexts->sha1, data, length) != 1 || EVP_DigestUpdate(_contexts->md5, data, length) != 1) {
        throw std::runtime_error("digest update failed");
    }
}

void StreamDigests::finish(std::string& sha1Hex, std::string& md5Hex) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(_contexts->sha1, digest, &length);
    // SHA-1 gives 40 hex digits and MD5 gives 32.
    sha1Hex = hexEncode(std::string_view(reinterpret_cast<const char*>(digest), length));
    EVP_DigestFinal_ex(_contexts->md5, digest, &length);
    md5Hex = hexEncode(std::string_view(reinterpret_cast<const char*>(digest), length));
}

} // namespace vouchly::service
