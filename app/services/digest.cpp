/*
 * Wraps one OpenSSL message-digest context, owned through a unique_ptr whose deleter is
 * EVP_MD_CTX_free. The copy constructor duplicates the running state, so a copy can take different
 * further input than the original. hex() finalises such a copy, which leaves the original open for
 * more updates.
 */
#include "services/digest.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace vouchly::services {

namespace {

evp_md_ctx_st* newContext() {
    evp_md_ctx_st* context = EVP_MD_CTX_new();
    if (context == nullptr) {
        // Turns OpenSSL's allocation failure into the standard out-of-memory exception.
        throw std::bad_alloc();
    }
    return context;
}

} // namespace

Digest::Digest(Algorithm algorithm) : _context(newContext(), EVP_MD_CTX_free) {
    // Any algorithm other than Sha256 selects SHA-1.
    const EVP_MD* md = algorithm == Algorithm::Sha256 ? EVP_sha256() : EVP_sha1();
    if (EVP_DigestInit_ex(_context.get(), md, nullptr) != 1) {
        throw std::runtime_error("Digest initialisation failed");
    }
}

Digest::Digest(const Digest& other) : _context(newContext(), EVP_MD_CTX_free) {
    if (EVP_MD_CTX_copy_ex(_context.get(), other._context.get()) != 1) {
        throw std::runtime_error("Digest copy failed");
    }
}

Digest::Digest(Digest&&) noexcept = default;
Digest::~Digest() = default;

void Digest::update(QByteArrayView bytes) {
    // Empty input is skipped without calling OpenSSL.
    if (!bytes.isEmpty() && EVP_DigestUpdate(_context.get(), bytes.data(), static_cast<size_t>(bytes.size())) != 1) {
        throw std::runtime_error("Digest update failed");
    }
}

QString Digest::hex() const {
    // Finalising a copy keeps this digest's state untouched, so hex() can be called at any point
    // in the stream.
    Digest finished(*this);
    unsigned char value[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(finished._context.get(), value, &length) != 1) {
        throw std::runtime_error("Digest finalisation failed");
    }
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(value), length).toHex());
}

} // namespace vouchly::services
