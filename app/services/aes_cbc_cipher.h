#pragma once

#include <QByteArrayView>

#include <memory>

struct evp_cipher_ctx_st;

namespace vouchly::services {

// AES-256 in CBC mode without cipher padding, as one continuous chain: each call carries
// on from the last ciphertext block of the previous one, which is exactly the format's
// rule of seeding every chunk with the previous chunk's last 16 bytes.
class AesCbcCipher {
public:
    enum class Direction { Encrypt, Decrypt };

    // Throws std::invalid_argument unless the key is 32 bytes and the IV 16.
    AesCbcCipher(Direction direction, QByteArrayView key, QByteArrayView iv);
    ~AesCbcCipher();

    // `length` must be a multiple of 16; `out` may equal `in`.
    void process(const char* in, char* out, qsizetype length);

private:
    std::unique_ptr<evp_cipher_ctx_st, void (*)(evp_cipher_ctx_st*)> _context;
};

} // namespace vouchly::services
