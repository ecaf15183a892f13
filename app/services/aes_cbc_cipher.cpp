/*
 * Wraps one OpenSSL EVP context configured for AES-256-CBC with padding turned off. The
 * constructor checks the key and IV sizes and sets the direction. process then feeds whole blocks
 * through the same context, so the CBC chain runs on across calls, and it throws on misaligned
 * input or on any OpenSSL failure.
 */
#include "services/aes_cbc_cipher.h"

#include "exceptions/container_data_exception.h"

#include <openssl/evp.h>

#include <limits>
#include <stdexcept>

namespace vouchly::services {

AesCbcCipher::AesCbcCipher(Direction direction, QByteArrayView key, QByteArrayView iv)
    : _context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free) {
    if (key.size() != 32) {
        throw std::invalid_argument("The AES-256 key must be 32 bytes long");
    }
    if (iv.size() != 16) {
        throw std::invalid_argument("The initialisation vector must be 16 bytes long");
    }
    // EVP_CIPHER_CTX_new returns null when allocation fails.
    if (!_context) {
        throw std::bad_alloc();
    }
    const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.data());
    const auto* ivBytes = reinterpret_cast<const unsigned char*>(iv.data());
    if (EVP_CipherInit_ex(_context.get(), EVP_aes_256_cbc(), nullptr, keyBytes, ivBytes,
                          direction == Direction::Encrypt ? 1 : 0) != 1) {
        throw std::runtime_error("Cipher initialisation failed");
    }
    // With padding off, every update emits exactly the blocks it was given and no final block is
    // needed, which is why process only accepts lengths that are multiples of 16.
    EVP_CIPHER_CTX_set_padding(_context.get(), 0);
}

AesCbcCipher::~AesCbcCipher() = default;

void AesCbcCipher::process(const char* in, char* out, qsizetype length) {
    if (length % 16 != 0) {
        throw exceptions::ContainerDataException(exceptions::ContainerDataException::Kind::Cipher,
                                                 "Input data length must be a multiple of the cipher's block size");
    }
    // EVP_CipherUpdate takes an int length, so large inputs are fed in steps of at most 2147483632
    // bytes, the largest multiple of 16 that fits in a 32-bit int, which keeps each step
    // block-aligned.
    constexpr qsizetype maxStep = std::numeric_limits<int>::max() / 16 * 16;
    while (length > 0) {
        const qsizetype step = std::min(length, maxStep);
        int written = 0;
        // For block-aligned input with padding off, the output length must equal the input length;
        // any other count is treated as a failure.
        if (EVP_CipherUpdate(_context.get(), reinterpret_cast<unsigned char*>(out), &written,
                             reinterpret_cast<const unsigned char*>(in), static_cast<int>(step)) != 1 ||
            written != step) {
            throw std::runtime_error("Cipher operation failed");
        }
        in += step;
        out += step;
        length -= step;
    }
}

} // namespace vouchly::services
