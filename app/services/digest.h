#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <memory>

struct evp_md_ctx_st;

namespace vouchly::services {

// Incremental SHA-256 or SHA-1 over OpenSSL's EVP interface (hardware accelerated).
class Digest {
public:
    enum class Algorithm { Sha256, Sha1 };

    explicit Digest(Algorithm algorithm);
    Digest(const Digest& other);
    Digest& operator=(const Digest&) = delete;
    Digest(Digest&&) noexcept;
    ~Digest();

    void update(QByteArrayView bytes);
    // Lower-case hexadecimal of the digest of everything so far; the digest stays usable.
    QString hex() const;

private:
    std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> _context;
};

} // namespace vouchly::services
